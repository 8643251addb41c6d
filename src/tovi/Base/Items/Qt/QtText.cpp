#include <tovi/Base/Items/Qt/QtText.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Qt/TextDecorater.h>
#include <tovi/Base/Items/Qt/ViewVisibility.h>
#include <tovi/Base/TrashBin/QtDeferredDelete.h>

#include <QBoxLayout>
#include <QEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

namespace tovi {

namespace {

constexpr int kSuffixGap = 8;
constexpr int kSuffixBottom = 2;
constexpr int kRejectedTipMilliseconds = 5000;
constexpr int kBalloonAbove = 1;
constexpr int kBalloonBelow = 4;

}  // namespace

template<class T> void QtTextCell<T>::initialize(const std::wstring& suffix)
{
    auto* layout = new QHBoxLayout;
    layout->addStretch();
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, kSuffixGap, kSuffixBottom);
    m_suffix = new QLabel(QString::fromStdWString(suffix), this);
    m_suffix->setTextFormat(Qt::PlainText);
    layout->addWidget(m_suffix, 0);
    this->setLayout(layout);
    if constexpr (std::is_same_v<T, QLineEdit>) {
        const int width = this->fontMetrics().horizontalAdvance(QString::fromStdWString(suffix));
        m_suffix->setFixedWidth(width);
        this->setTextMargins(0, 0, width + kSuffixGap, 0);
    }
}

QtText::QtText(Text* item, QWidget* parent) : QtItemWith("tovi::QtText::QtText", item, parent)
{
    TOVI_CHECK(item, "text为空", return );
    auto* layout = new QHBoxLayout;
    layout->setSizeConstraint(QLayout::SetDefaultConstraint);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
    item->setQtItem(this);
    refreshImplementation();
    QtText::refresh(QtItem::eAbility);
    // A text hidden before its view was made starts hidden; a shown one is shown by its parent,
    // and showing it here would polish it early.
    if (!item->visible())
        setVisible(false);
}

QtText::~QtText()
{
    disconnect();
}

void QtText::refresh(QtItem::EWhatDirty what)
{
    Text* text = item();
    if (!text)
        return;
    switch (what) {
    case QtItem::eVisibility:
        followItemVisibility(*this, text->visible());
        break;
    case QtItem::eAbility:
        setEnabled(text->enabled());
        break;
    case QtItem::eAppearanceSetting:
    case QtItem::eReadonly:
        refreshImplementation();
        break;
    default:
        break;
    }
}

void QtText::refreshImplementation()
{
    Text* text = item();
    if (!text)
        return;
    const auto& appearance = text->appearanceSetting();
    TOVI_CHECK(appearance, "appearanceSetting为空", return );
    const TextAppearanceSetting* setting = static_cast<const AppearanceSetting&>(*appearance).textAppearanceSetting();
    TOVI_CHECK(setting, "textAppearanceSetting为空", return );

    // An edit in progress is finished before its cell goes, as any loss of focus finishes it. The
    // item reports it to its handler, which may rebuild this cell, or change the item, meanwhile:
    // the rebuild starts again from what is there afterwards.
    if (m_lineEdit && m_lineEdit->hasFocus()) {
        const QPointer<QtText> self(this);
        m_lineEdit->clearFocus();
        if (!self)
            return;
        // A handler that gave the focus straight back gets no second round.
        if (!m_lineEdit || !m_lineEdit->hasFocus()) {
            refreshImplementation();
            return;
        }
    }
    QWidget* old = m_label ? static_cast<QWidget*>(m_label) : m_lineEdit;
    m_label = nullptr;
    m_lineEdit = nullptr;
    if (old) {
        old->setParent(nullptr);
        deleteQtObjectLater(old);
    }

    const QString shown = QString::fromStdWString(text->text());
    // The cell takes its font before its text, which it would otherwise lay out twice.
    const auto giveFont = [&appearance](QWidget& cell) {
        QFont font = cell.font();
        font.setPixelSize(appearance->fontSize());
        cell.setFont(font);
    };
    QWidget* cell = nullptr;
    if (text->isReadOnly()) {
        m_label = new QtTextCell<QLabel>(this);
        if (!text->suffix().empty())
            m_label->initialize(text->suffix());
        giveFont(*m_label);
        m_label->setText(shown);
        cell = m_label;
    } else {
        m_lineEdit = new QtTextCell<QLineEdit>(this);
        if (!text->suffix().empty())
            m_lineEdit->initialize(text->suffix());
        giveFont(*m_lineEdit);
        m_lineEdit->setText(shown);
        connect(m_lineEdit, &QLineEdit::editingFinished, this, &QtText::onEditingFinished, Qt::UniqueConnection);
        connect(m_lineEdit, &QLineEdit::textChanged, this, &QtText::onTextChanged, Qt::UniqueConnection);
        m_lineEdit->setFocusPolicy(Qt::ClickFocus);
        cell = m_lineEdit;
    }
    if (setting->expanding)
        cell->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    cell->installEventFilter(this);
    setChildQtObjectName(cell, -1);
    layout()->addWidget(cell);
    // The style sheet is the costly part: a hidden text takes it when it is next shown.
    m_look.request(*this, [this] { decorateCell(); });
}

void QtText::decorateCell()
{
    QWidget* cell = m_label ? static_cast<QWidget*>(m_label) : m_lineEdit;
    if (!cell)
        return;
    if (auto decorater = TextDecorater::make(item()))
        decorater->decorate(cell);
    // The style gives the label its own least width and may change its font.
    wrapLabel();
}

bool QtText::event(QEvent* event)
{
    m_look.onEvent(*this, event, [this] { decorateCell(); });
    return QWidget::event(event);
}

void QtText::setText(const std::wstring& text)
{
    const QString shown = QString::fromStdWString(text);
    if (m_label) {
        if (m_label->text() != shown)
            m_label->setText(shown);
    } else if (m_lineEdit) {
        if (m_lineEdit->text() != shown)
            m_lineEdit->setText(shown);
    }
}

void QtText::takeBackEdit()
{
    if (const Text* text = item(); text && m_lineEdit)
        m_lineEdit->setText(QString::fromStdWString(text->text()));
}

std::wstring QtText::text() const
{
    if (m_label)
        return m_label->text().toStdWString();
    if (m_lineEdit)
        return m_lineEdit->text().toStdWString();
    return {};
}

void QtText::setTextAlignment(Qt::Alignment alignment)
{
    if (m_label)
        m_label->setAlignment(alignment);
    else if (m_lineEdit)
        m_lineEdit->setAlignment(alignment);
}

void QtText::showBalloonTip(const std::wstring* message)
{
    if (!message || message->empty())
        return;
    Balloon* balloon = Balloon::get();
    balloon->hide();
    balloon->setPlanet(*this);
    balloon->setCaption(*message);
    balloon->setShowArrow(true);
    balloon->setIcon(L":/images/Balloon/16x16.png");
    balloon->setPlacement(kBalloonAbove);
    balloon->setShowHowLong(kRejectedTipMilliseconds);
    balloon->setDelayToShow(0);
    balloon->show();
}

std::wstring QtText::elidedText(const QString& text, int width)
{
    if (!m_label)
        return {};
    const QFontMetrics metrics(m_label->font());
    m_elided = metrics.boundingRect(text).width() >= width;
    return metrics.elidedText(text, Qt::ElideRight, width).toStdWString();
}

void QtText::setFixedWidthToWrapText(int extra)
{
    if (!m_label) {
        if (m_lineEdit)
            TOVI_WARN("As present, the line edit doesn't need this!");
        return;
    }
    m_wrapExtra = extra;
    wrapLabel();
}

void QtText::wrapLabel()
{
    if (!m_wrapExtra || !m_label)
        return;
    const int width = *m_wrapExtra + m_label->fontMetrics().horizontalAdvance(m_label->text());
    setFixedWidth(width);
    m_label->setMinimumWidth(width);
    m_label->setAlignment(Qt::AlignCenter);
}

bool QtText::hoverBalloonApplies() const
{
    return item() && m_label && item()->isReadOnly() && m_elided;
}

void QtText::showFullTextBalloon()
{
    Balloon* balloon = Balloon::get();
    balloon->hide();
    const QPoint corner = mapToGlobal(m_label->pos());
    balloon->setPlanet(corner.x(), corner.y(), m_label->width(), m_label->height());
    balloon->setCaption(item()->text());
    balloon->setShowArrow(true);
    balloon->setPlacement(kBalloonBelow);
    balloon->show();
}

bool QtText::eventFilter(QObject* watched, QEvent* event)
{
    if (m_lineEdit && watched == m_lineEdit) {
        if (event->type() == QEvent::KeyPress && AppearanceSetting::s_isInReplay)
            return true;
        if (event->type() == QEvent::FocusIn)
            QTimer::singleShot(0, m_lineEdit, &QLineEdit::selectAll);
        // Escape takes the edit back: the field shows the item's text again, so that losing the
        // keyboard afterwards hands nothing in. The key goes on, to the pallet that gives the
        // keyboard back to the view.
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
            && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier)
            takeBackEdit();
        return false;
    }
    if (m_label && watched == m_label) {
        if (event->type() == QEvent::Enter) {
            if (hoverBalloonApplies())
                showFullTextBalloon();
            return true;
        }
        if (event->type() == QEvent::Leave) {
            if (hoverBalloonApplies())
                Balloon::get()->hide();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QtText::onEditingFinished()
{
    if (AppearanceSetting::s_isInReplay || !m_lineEdit)
        return;
    Text* text = item();
    // The line edit finishes an edit again when it loses the focus after Return: a text the item
    // already has, or took back after a rejection, is not handed in, nor validated, a second time.
    const std::wstring shown = m_lineEdit->text().toStdWString();
    if (!text || shown == text->text())
        return;
    // The item may reject the text and put the old one back, or its handler may rebuild the
    // panel that holds this view: nothing is used afterwards.
    text->setText(shown, true);
}

void QtText::onTextChanged(const QString& shown)
{
    if (!AppearanceSetting::s_isInReplay)
        return;
    if (Text* text = item())
        text->setText(shown.toStdWString(), true);
}

}  // namespace tovi
