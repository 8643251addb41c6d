/*
 * Turns typing, Return and icon clicks in a line edit into search calls on its item. The
 * constructor chooses the triggers once from isAutoSearch: either each text change, or Return and
 * the search icon. Emptying the text searches in both modes. Size and colours come from the item's
 * appearance through applyStyle, at construction and again on an appearance refresh.
 */
#include <tovi/Base/Items/Qt/QtSearchBox.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Check.h>

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QPointer>
#include <QToolButton>

namespace tovi {

QtSearchBox::QtSearchBox(SearchBox* item) : QtItemWith("tovi::QtSearchBox::QtSearchBox", item)
{
    // Without an item the box stays a bare line edit: it gets its focus policy but no icons, style
    // or connections.
    if (item)
        item->setQtItem(this);
    // Focus comes from a click, not from the Tab key.
    setFocusPolicy(Qt::ClickFocus);
    if (!item)
        return;
    setPlaceholderText(QString::fromStdWString(item->placeholder()));
    if (QAction* icon = addIcon(item->iconPath(), QLineEdit::LeadingPosition, "SearchBox/IconAction"))
        icon->setEnabled(false);
    QAction* search = addIcon(item->searchIconPath(), QLineEdit::TrailingPosition, "SearchBox/SearchAction");
    // With auto search the icon is still shown, but a click on it triggers nothing.
    if (search && !item->isAutoSearch())
        connect(search, &QAction::triggered, this, &QtSearchBox::onSearchToggled);
    if (item->hasDeleteAction()) {
        m_deleteAction = addIcon(item->deleteIconPath(), QLineEdit::TrailingPosition, "SearchBox/DeleteAction");
        if (m_deleteAction) {
            connect(m_deleteAction, &QAction::triggered, this, &QtSearchBox::onDeleteToggled);
            // The box starts empty, so the icon starts hidden; onTextChanged shows it with the
            // first character.
            m_deleteAction->setVisible(false);
        }
    }
    applyStyle();
    connect(this, &QLineEdit::textChanged, this, &QtSearchBox::onTextChanged);
    if (item->isAutoSearch())
        connect(this, &QLineEdit::textChanged, this, &QtSearchBox::onSearchTextChanged);
    else
        connect(this, &QLineEdit::returnPressed, this, &QtSearchBox::onReturnPressed);
}

QtSearchBox::~QtSearchBox()
{
    disconnectFromItem();
}

// Returns null for an empty path, so callers test the result before using it.
QAction* QtSearchBox::addIcon(const std::wstring& path, QLineEdit::ActionPosition position, const char* objectName)
{
    TOVI_CHECK(!path.empty(), "searchAction为空", return nullptr);
    auto* action = new QAction(QIcon(QString::fromStdWString(path)), QString(), this);
    addAction(action, position);
    // QLineEdit shows an action through a tool button that it makes itself. The action's widgets
    // also include the line edit, hence the cast to find the button and give it its object name.
    for (QWidget* widget : action->associatedWidgets()) {
        if (auto* button = qobject_cast<QToolButton*>(widget)) {
            button->setObjectName(QString::fromLatin1(objectName));
            break;
        }
    }
    return action;
}

bool QtSearchBox::ShouldIgnoreRecord() const
{
    // A property that was not set reads as 0 and ends in false. True needs both: the type equal to
    // FocusOut and IgnoreFocusOutEvent set to true.
    const int type = property("JournalShouldIgnoreEventType").toInt();
    if (type == 0 || type != QEvent::FocusOut)
        return false;
    const QVariant ignore = property("IgnoreFocusOutEvent");
    return ignore.isValid() && ignore.toBool();
}

void QtSearchBox::refresh(QtItem::EWhatDirty whatDirty)
{
    if (whatDirty == eAppearanceSetting)
        applyStyle();
}

const SearchBoxAppearanceSetting* QtSearchBox::appearanceSetting() const
{
    SearchBox* box = item();
    const AppearanceSetting* appearance = box ? box->appearanceSetting().get() : nullptr;
    TOVI_CHECK(appearance, "appearanceSetting is nullptr", return nullptr);
    return appearance->searchBoxAppearanceSetting();
}

void QtSearchBox::applyStyle()
{
    if (!item())
        return;
    const SearchBoxAppearanceSetting* setting = appearanceSetting();
    // The border colour is required: without it neither the sizes nor the other colours are
    // applied.
    if (!setting || !setting->borderColor())
        return;
    // A width of -1 means no limit, and a height of 0 or less leaves the height alone.
    if (setting->width() != -1)
        setMaximumWidth(setting->width());
    if (setting->height() > 0)
        setFixedHeight(setting->height());
    const QString border = QString::fromStdString(setting->borderColor()->rgba());
    // The border rule comes first and each optional colour adds a rule with only its own property,
    // so a missing colour does not disturb the others.
    QString sheet = item()->borderStyle() == SearchBox::eBottomLine
        ? QStringLiteral("QLineEdit{border:none; border-bottom: 1px solid %1;}").arg(border)
        : QStringLiteral("QLineEdit{border: 1px solid %1;}").arg(border);
    if (const Color* background = setting->backgroundColor())
        sheet += QStringLiteral("QLineEdit{background-color:%1;}").arg(QString::fromStdString(background->hex(true)));
    if (setting->textColor())
        sheet += QStringLiteral("QLineEdit{color:%1;}").arg(QString::fromStdString(setting->textColor()->rgba()));
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
}

void QtSearchBox::onTextChanged(const QString& text)
{
    if (m_deleteAction)
        m_deleteAction->setVisible(!text.isEmpty());
    // Emptying the text searches at once, so without auto search an old result does not wait for
    // Return.
    if (text.isEmpty())
        onSearchTextChanged(text);
}

void QtSearchBox::onSearchTextChanged(const QString& text)
{
    if (SearchBox* box = item())
        box->search(text.toStdWString());
}

void QtSearchBox::onReturnPressed()
{
    if (SearchBox* box = item())
        box->search(text().toStdWString());
}

void QtSearchBox::onSearchToggled(bool)
{
    onReturnPressed();
}

void QtSearchBox::onDeleteToggled(bool)
{
    if (!item())
        return;
    // setText runs the textChanged slots and through them the item's search, which may end in this
    // box being deleted. The guard and the second item test cover that before either is used
    // again.
    QPointer<QtSearchBox> self(this);
    setText(QString());
    if (self && item())
        item()->search(text().toStdWString());
}

}  // namespace tovi
