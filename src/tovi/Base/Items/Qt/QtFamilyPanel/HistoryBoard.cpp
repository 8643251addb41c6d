#include <tovi/Base/Items/Qt/QtFamilyPanel/HistoryBoard.h>

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Qt/PlainToolTip.h>

#include <vop/VopClientUtil.h>

#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace tovi {

namespace {

constexpr int kRowHeight = 20;

QString hexOf(ColorCode code)
{
    return QString::fromStdString(Color::fromCode(code, false).hex(true));
}

/// The list's sheet in the theme's colours: framed in the line colour as the library's boards
/// are, rows of 20 pixels, the hovered and the current one marked.
QString listSheet()
{
    static const QString sheet = QStringLiteral("QTreeWidget{border:1px solid %5;background-color:%1;color:%2;}"
                                                "QTreeView::item{height:%3px;padding-left:4px;}"
                                                "QTreeView::item::selected{background-color:%4;color:%2;}"
                                                "QTreeView::item::hover{background-color:%4;}");
    return sheet.arg(hexOf(ColorCode::Panel01), hexOf(ColorCode::Text01), QString::number(kRowHeight),
        hexOf(ColorCode::Panel03), hexOf(ColorCode::Line01));
}

QTreeWidgetItem* termItem(const QString& term)
{
    auto* item = new QTreeWidgetItem(QStringList {term});
    // A tooltip guesses rich text: the typed term is shown as the text it is.
    item->setToolTip(0, plainToolTip(term));
    return item;
}

}  // namespace

std::wstring usageSearchTerm(const std::wstring& term)
{
    std::wstring spaced = term;
    std::replace(spaced.begin(), spaced.end(), L',', L' ');
    std::replace(spaced.begin(), spaced.end(), L'\uFF0C', L' ');
    return spaced;
}

HistoryBoard::HistoryBoard(QLineEdit* editor) : m_editor(editor)
{
    initialize();
}

HistoryBoard::~HistoryBoard()
{
    if (m_editor)
        m_editor->removeEventFilter(this);
    delete m_mainBoard;
}

void HistoryBoard::initialize()
{
    TOVI_CHECK(m_editor, "m_editor为空", return );
    m_editor->setFocusPolicy(Qt::ClickFocus);

    // A tool window that took the activation on a click would take the focus from the editor and
    // close itself under the click.
    m_mainBoard = new QFrame(m_editor, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
    m_mainBoard->setMinimumHeight(kRowHeight);
    m_mainBoard->setFocusPolicy(Qt::NoFocus);
    m_mainBoard->setAttribute(Qt::WA_TranslucentBackground);
    m_mainBoard->setAttribute(Qt::WA_ShowWithoutActivating);
    auto* layout = new QVBoxLayout(m_mainBoard);
    // The list fills its window: a shadow squeezed into a margin of a pixel drew a dark rim.
    layout->setContentsMargins(0, 0, 0, 0);

    m_popup = new QTreeWidget(m_mainBoard);
    m_popup->setObjectName(QStringLiteral("SearchBox/HistoryBoard"));
    m_popup->setFocusPolicy(Qt::NoFocus);
    m_popup->setMouseTracking(true);
    m_popup->setColumnCount(1);
    m_popup->setUniformRowHeights(true);
    m_popup->setRootIsDecorated(false);
    m_popup->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_popup->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_popup->setFrameStyle(QFrame::StyledPanel);
    m_popup->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_popup->setHeaderHidden(true);
    m_popup->setStyleSheet(listSheet());
    layout->addWidget(m_popup);

    m_editor->installEventFilter(this);
    connect(m_popup, &QTreeWidget::itemClicked, this, &HistoryBoard::onItemClicked);
    connect(m_editor, &QLineEdit::textChanged, this, &HistoryBoard::onTextEdited);
}

QStringList HistoryBoard::terms() const
{
    QStringList texts;
    for (int index = 0; m_popup && index < m_popup->topLevelItemCount(); ++index)
        texts.push_back(m_popup->topLevelItem(index)->text(0));
    return texts;
}

void HistoryBoard::popup()
{
    TOVI_CHECK(m_editor, "m_pEditor为空", return );
    TOVI_CHECK(m_mainBoard, "m_mainBoard为空", return );
    TOVI_CHECK(m_popup, "m_popup为空", return );
    if (!m_editor->text().isEmpty() || m_mainBoard->isVisible() || m_popup->topLevelItemCount() == 0)
        return;
    m_mainBoard->move(m_editor->mapToGlobal(QPoint(0, m_editor->height())));
    m_mainBoard->setFixedSize(m_editor->width(), kRowHeight * m_popup->topLevelItemCount() + 2);
    // The theme may have changed since the list last showed.
    const QString sheet = listSheet();
    if (m_popup->styleSheet() != sheet)
        m_popup->setStyleSheet(sheet);
    m_mainBoard->show();
}

void HistoryBoard::hide()
{
    if (!m_mainBoard || !m_mainBoard->isVisible())
        return;
    m_mainBoard->hide();
    m_popup->setCurrentItem(nullptr);
}

void HistoryBoard::select()
{
    if (!m_mainBoard || !m_mainBoard->isVisible())
        return;
    if (QTreeWidgetItem* current = m_popup->currentItem(); current && m_editor)
        m_editor->setText(current->text(0));
    hide();
}

void HistoryBoard::lostFocus()
{
    if (!m_editor || !m_editor->hasFocus())
        return;
    QLineEdit* editor = m_editor;
    QTimer::singleShot(0, editor, [editor] { editor->clearFocus(); });
}

bool HistoryBoard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editor) {
        switch (event->type()) {
        case QEvent::KeyPress:
            onKeyPress(static_cast<QKeyEvent*>(event)->key());
            break;
        case QEvent::FocusIn:
            onFocusIn();
            break;
        case QEvent::FocusOut:
            onFocusOut();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

void HistoryBoard::onKeyPress(int key)
{
    if (!m_popup)
        return;
    const int count = m_popup->topLevelItemCount();
    QTreeWidgetItem* current = m_popup->currentItem();
    const int index = current ? m_popup->indexOfTopLevelItem(current) : -1;
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        select();
        break;
    case Qt::Key_Escape:
        // Escape takes the list down and leaves the box as it was.
        hide();
        break;
    case Qt::Key_Up:
        if (index > 0)
            m_popup->setCurrentItem(m_popup->topLevelItem(index - 1));
        break;
    case Qt::Key_Down:
        if (index + 1 < count)
            m_popup->setCurrentItem(m_popup->topLevelItem(index + 1));
        break;
    default:
        break;
    }
}

void HistoryBoard::onFocusIn()
{
    m_editorFocused = true;
    if (m_selectOnFocus) {
        m_selectOnFocus = false;
        if (!m_editor->text().isEmpty()) {
            QLineEdit* editor = m_editor;
            QTimer::singleShot(0, editor, [editor] { editor->selectAll(); });
        }
    }
    popup();
}

void HistoryBoard::onFocusOut()
{
    m_editorFocused = false;
    m_selectOnFocus = true;
    const QString term = m_editor->text();
    // The usage event reaches the host, which may drop this board in its answer.
    const QPointer<HistoryBoard> self(this);
    if (!term.trimmed().isEmpty())
        file(term);
    if (self)
        hide();
}

void HistoryBoard::file(const QString& term)
{
    if (!m_popup)
        return;
    if (m_popup->topLevelItemCount() == 0) {
        m_popup->addTopLevelItem(termItem(term));
        return;
    }
    const QPointer<HistoryBoard> self(this);
    vop::VopClientUtil::InsertAnotherActionAndLog(L"droxLogEventTrackingSearchComponent", L"noGroup", true, {},
        {{L"searchterm", plix::Any(usageSearchTerm(term.toStdWString()))}});
    // The host's answer may have dropped the board, taken the editor and the list with it, or
    // emptied the list.
    if (!self || !m_popup)
        return;
    putOnTop(term);
    while (m_popup->topLevelItemCount() > kLimit)
        delete m_popup->takeTopLevelItem(kLimit);
}

void HistoryBoard::putOnTop(const QString& term)
{
    if (const QTreeWidgetItem* top = m_popup->topLevelItem(0); top && top->text(0) == term)
        return;
    for (int index = m_popup->topLevelItemCount() - 1; index >= 1; --index) {
        QTreeWidgetItem* item = m_popup->topLevelItem(index);
        TOVI_CHECK(item, "pItem为空", return );
        if (item->text(0) == term) {
            m_popup->insertTopLevelItem(0, m_popup->takeTopLevelItem(index));
            return;
        }
    }
    m_popup->insertTopLevelItem(0, termItem(term));
}

void HistoryBoard::onItemClicked(QTreeWidgetItem*, int)
{
    m_selectOnFocus = false;
    if (m_editor)
        m_editor->setFocus(Qt::OtherFocusReason);
    select();
}

void HistoryBoard::onTextEdited(const QString& text)
{
    if (!text.isEmpty())
        hide();
    else if (m_editorFocused || (m_editor && m_editor->hasFocus()))
        // A box emptied by the program while the user is elsewhere opens no list: nothing
        // would close it before the box is next entered and left.
        popup();
}

}  // namespace tovi
