/*
 * Builds a popup menu from a list of entries, where an ordinary entry is drawn by its own row
 * widget held in a QWidgetAction. Each popup drops the old rows and builds new ones from the list.
 * A triggered action leads back to its row, the choice goes to the list, and the marks are then
 * updated. One running index ties the three together: it is the action's data, the row's index and
 * the position given to the list. Rows ask the menu for its mark mode and current index, so the
 * menu sets both before it initializes any row.
 */
#include <tovi/Base/Items/Qt/QtMenu.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/DropdownMenuAppearanceSetting.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Qt/SheetUrl.h>
#include <tovi/Base/TrashBin/QtDeferredDelete.h>

#include <QFontMetrics>
#include <QHBoxLayout>
#include <QPainter>
#include <QStyleOption>
#include <QVariant>
#include <QWidgetAction>

#include <algorithm>

namespace tovi {

namespace {

constexpr int kMinimumTextWidth = 10;
constexpr int kBigIcon = 24;
constexpr int kSmallIcon = 16;
// The icon's background is larger than the icon by this much in total: 28 for a 24 pixel icon, 20
// for a 16 pixel one.
constexpr int kIconBackgroundGrowth = 4;
// This name and the next must match the attribute selectors written out in styleRules, or the
// hover rules no longer apply.
const char* const kRowHovered = "widget_hovered";
const char* const kBackgroundHovered = "backgroundwidget_hovered";

// The colour must be set: it is dereferenced unchecked here and in rgba, so callers test the
// pointer first.
QString argb(const plix::OwnerPtr<Color>& color)
{
    return QString::fromStdString(color->hex(true));
}

QString rgba(const plix::OwnerPtr<Color>& color)
{
    return QString::fromStdString(color->rgba());
}

/// What a row shows as its caption: its Info's caption, else its own.
std::wstring captionOf(const DropdownMenuEntry& entry)
{
    return entry.info() ? entry.info()->caption() : entry.caption();
}

// Makes a child widget whose object name is what the "#name" selectors of the row's sheet match.
// Without a parent the new widget is deleted again and the result is null, so callers test it.
template<class T> T* childOf(QWidget* parent, const char* objectName)
{
    auto* child = new T(parent);
    if (!child->parentWidget()) {
        TOVI_WARN("parent cannot be null");
        delete child;
        return nullptr;
    }
    child->setObjectName(QString::fromLatin1(objectName));
    return child;
}

}  // namespace

QtMenu::QtMenu(QWidget* parent) : QMenu(parent)
{
    connect(this, &QMenu::triggered, this, &QtMenu::handleAction);
}

QtMenu::~QtMenu()
{
    // The list only points at the rows; each row widget belongs to its action, and the actions are
    // children of the menu.
    m_rows.clear();
}

void QtMenu::popup(int x, int y)
{
    preparePopup();
    QMenu::popup(QPoint(x, y));
}

void QtMenu::preparePopup()
{
    // With no list the menu keeps the rows it has, and popup still shows it.
    DropdownMenuEntryList* list = entryList();
    if (!list)
        return;
    // Each popup shows the entries as they are now, once.
    clearRows();
    showChildMenu(list->wantToMarkTheSelected(), list->supportMultiSelection());
}

void QtMenu::clearRows()
{
    // The entries go back to having no row; the old rows die with their actions.
    for (QtDropdownMenuActionWidget* row : m_rows)
        row->disconnectFromItem();
    m_rows.clear();
    // actions() returns a copy, so taking actions out inside the loop does not disturb it.
    // Separators go here too, although they have no row. Deletion is put off because a popup can
    // be asked for while handleAction is still working on one of these actions.
    for (QAction* action : actions()) {
        removeAction(action);
        deleteQtObjectLater(action);
    }
}

void QtMenu::showChildMenu(bool markSelected, bool multipleSelection)
{
    m_markSelected = markSelected;
    m_multipleSelection = multipleSelection;
    DropdownMenuEntryList* list = entryList();
    Item* host = list ? list->hostItem() : nullptr;
    AppearanceSetting* appearance = host ? host->appearanceSetting().get() : nullptr;
    if (!appearance)
        return;
    DropdownMenuAppearanceSetting* setting = appearance->dropdownMenuAppearanceSetting();
    setMenuStyle(setting);
    // Taken before the rows are built: styleRules compares it with each row's index to decide
    // which row keeps its mark.
    m_currentIndex = list->currentIndex();
    QFont font;
    font.setPixelSize(appearance->fontSize());
    // Measured once over the whole list, so that the rows share one text width.
    const int textWidth = maxTextWidth(font);

    int index = 0;
    for (Item* item : list->rawContents()) {
        if (!item)
            continue;
        auto* entry = itemCast<DropdownMenuEntry>(item);
        if (entry && entry->asSeparator()) {
            // A separator uses up an index though it has no row: for A, separator, B the row of B
            // has index 2.
            ++index;
            addSeparator();
            continue;
        }
        auto* action = new QWidgetAction(this);
        if (entry) {
            auto* row = new QtDropdownMenuActionWidget(entry);
            row->setTextWidth(textWidth);
            m_rows.push_back(row);
            // Index, menu, setting and text width must all be in place before Initialize, which
            // reads them for the icon, the sheet and the minimum size.
            row->setIndex(index);
            row->setMenu(this);
            row->setAppearance(setting);
            row->Initialize(font);
            action->setDefaultWidget(row);
            addAction(action);
            row->setAction(action);
            // Initialize refreshed the row before it had its action; these calls carry the entry's
            // visible and enabled state over to the action as well.
            row->refresh(QtItem::eVisibility);
            row->refresh(QtItem::eAbility);
            // Initialize has left the mark on the current row only. With several choices allowed,
            // a check row shows its entry's own state instead, so any number of rows can be
            // ticked.
            if (entry->asCheckBox() && markSelected && multipleSelection)
                row->setMarkVisible(entry->getMenuEntryCheckState());
        }
        // handleAction reads this back to find the entry in the list.
        action->setData(index);
        ++index;
    }
}

void QtMenu::handleAction(QAction* action)
{
    auto* widgetAction = qobject_cast<QWidgetAction*>(action);
    TOVI_CHECK(widgetAction, "Failed to get the QWidgetAction!", return );
    auto* row = qobject_cast<QtDropdownMenuActionWidget*>(widgetAction->defaultWidget());
    TOVI_CHECK(row, "Failed to get the QtDropdownMenuActionWidget!", return );
    DropdownMenuEntryList* list = entryList();
    // A choice on a disabled row, or in a list without a host, is dropped before any state
    // changes.
    if (!row->isEnabled() || !list || !list->hostItem())
        return;
    const int index = action->data().toInt();
    TOVI_CHECK(list->at(index), "Failed to get the DropDownMenuEntry!", return );
    // A check row's tick is its entry's state, stored before the host hears of the choice: the host
    // reads the new state, and the menu shows it again when it next comes up.
    DropdownMenuEntry* entry = row->item();
    const bool checkRow = entry && entry->asCheckBox() && m_markSelected && m_multipleSelection;
    if (checkRow)
        entry->setMenuEntryCheckState(!entry->getMenuEntryCheckState());
    list->setCurrentIndex(index, true);
    // The handler may have taken the menu down.
    list = entryList();
    const DropdownMenuEntry* current = list ? list->currentEntry() : nullptr;
    if (!current)
        return;
    // A popup inside the answer built new rows, which show the choice already.
    if (std::find(m_rows.begin(), m_rows.end(), row) == m_rows.end())
        return;
    // A check row is set from the stored state, not flipped, so it stays right if the host changed
    // that state while answering. Other rows have no stored state to read and flip their mark.
    for (QtDropdownMenuActionWidget* candidate : m_rows) {
        if (candidate->index() != index)
            continue;
        if (checkRow)
            candidate->setMarkVisible(current->getMenuEntryCheckState());
        else if (m_markSelected && current->info())
            candidate->toggleMark();
    }
    for (QtDropdownMenuActionWidget* candidate : m_rows)
        candidate->refreshStyle();
}

void QtMenu::setMenuStyle(const DropdownMenuAppearanceSetting* setting)
{
    // The separator colour is needed for both rules, so without it no sheet is set at all, not
    // even for the background.
    if (!setting || !setting->separatorColor)
        return;
    QString sheet = QStringLiteral("QMenu::separator{height:%1;background-color:%2;}")
                        .arg(setting->separatorHeight)
                        .arg(rgba(setting->separatorColor));
    // Both rules in one sheet: the background must not drop the separators' look. The edge takes
    // the separators' colour, which sets a light menu off a light surface below it as well.
    if (setting->backgroundColor)
        sheet += QStringLiteral("QMenu{background-color:%1;border:1px solid %2;}")
                     .arg(argb(setting->backgroundColor), rgba(setting->separatorColor));
    setStyleSheet(sheet);
}

// Gives the width of the widest caption, at least 10: captions of 35 and 80 pixels give 80, an
// empty list gives 10. It measures the text from captionOf, the same one Initialize puts into the
// label, so a change to one must reach the other.
int QtMenu::maxTextWidth(const QFont& font)
{
    int widest = kMinimumTextWidth;
    DropdownMenuEntryList* list = entryList();
    if (!list)
        return widest;
    const QFontMetrics metrics(font);
    for (Item* item : list->rawContents()) {
        if (const auto* entry = itemCast<DropdownMenuEntry>(item))
            widest = std::max(widest, metrics.horizontalAdvance(QString::fromStdWString(captionOf(*entry))));
    }
    return widest;
}

QtContextMenu::QtContextMenu(ContextMenu* menu)
    : QtItemWith<QtMenu, ContextMenu, QWidget*>("tovi::QtContextMenu::QtContextMenu", menu, nullptr)
{
    if (menu)
        menu->setQtItem(this);
}

QtDropdownMenuActionWidget::QtDropdownMenuActionWidget(DropdownMenuEntry* entry)
    : QtItemWith<QWidget, DropdownMenuEntry>("tovi::QtDropdownMenuActionWidget::QtDropdownMenuActionWidget", entry)
{
    if (!entry)
        return;
    entry->setQtItem(this);
    if (entry->info())
        m_caption = entry->info()->caption();
}

void QtDropdownMenuActionWidget::chooseIcons(bool big)
{
    m_childIconPath
        = big ? QStringLiteral(":/images/Trigonometric/24x24") : QStringLiteral(":/images/Trigonometric/16x16");
    m_iconSize = big ? kBigIcon : kSmallIcon;
    const DropdownMenuEntry* entry = item();
    // In a menu that marks its choice the icon's place holds a check picture, and the entry's own
    // icon is not shown. An entry without an Info gets no path in either case.
    if (m_menu && m_menu->marksSelected()) {
        if (entry && entry->info())
            m_iconPath = big ? QStringLiteral(":/images/Check/24x24") : QStringLiteral(":/images/Check/16x16");
        return;
    }
    if (!entry || !entry->info())
        return;
    m_iconPath = QString::fromStdWString(
        entry->info()->icon().get(big ? EIconSize::Size24 : EIconSize::Size16, EIconStatus::Normal, true));
}

void QtDropdownMenuActionWidget::Initialize(const QFont& font)
{
    TOVI_CHECK(m_setting, "setting为空", return );
    const DropdownMenuAppearanceSetting& look = *m_setting;
    chooseIcons(look.largeIcons != 0);
    // Room is kept for an icon and its spacing on both sides of the text. Margins of 8 and 8,
    // spacing 4, icon size 16 and text 80 give 16 + 40 + 80 = 136, which is used unless the
    // minimum width is larger.
    setMinimumSize(std::max(look.minimumWidth,
                       look.leftMargin + look.rightMargin + 2 * (look.spacing + look.iconSize) + m_textWidth),
        look.itemHeight);
    setObjectName(QStringLiteral("define_widget"));
    auto* layout = new QHBoxLayout;
    layout->setSpacing(look.spacing);
    layout->setContentsMargins(look.leftMargin, look.topMargin, look.rightMargin, look.bottomMargin);
    if (const DropdownMenuEntry* entry = item()) {
        m_iconBackground = childOf<QWidget>(this, "define_iconbackground");
        // The icon is a child of its background, not of the row, so that hiding it as a mark
        // leaves the background in the layout and the text does not shift.
        m_icon = m_iconBackground ? childOf<QWidget>(m_iconBackground, "define_icon") : nullptr;
        m_text = childOf<QLabel>(this, "define_text");
        if (m_text) {
            // By default a label guesses the format, and a caption that looks like markup would be
            // shown formatted.
            m_text->setTextFormat(Qt::PlainText);
            m_text->setText(QString::fromStdWString(captionOf(*entry)));
            m_text->setFont(font);
        }
    }
    if (m_iconBackground) {
        layout->addWidget(m_iconBackground);
        m_iconBackground->setFixedSize(m_iconSize + kIconBackgroundGrowth, m_iconSize + kIconBackgroundGrowth);
    }
    if (m_text)
        layout->addWidget(m_text);
    if (m_icon) {
        m_icon->setFixedSize(m_iconSize, m_iconSize);
        // The layout does not manage the icon, so it is placed by hand. In a background 4 pixels
        // larger, an offset of 2 centres it.
        m_icon->move(look.iconOffset, look.iconOffset);
    }
    setLayout(layout);
    // Comes after the icon is made, since this call may also hide it. The sheet is kept for
    // refreshStyle to compare with.
    m_sheet = styleRules(true);
    if (!m_sheet.isEmpty())
        setStyleSheet(m_sheet);
    refresh(eVisibility);
    refresh(eAbility);
}

// Builds the row's sheet from its setting, its icon paths and the menu's mark mode; a colour that
// is not set leaves its rule out. With withHiding it also hides the icon of a row that is not the
// current one, which is meant for the first build only.
QString QtDropdownMenuActionWidget::styleRules(bool withHiding)
{
    QString sheet;
    if (!m_setting)
        return sheet;
    const DropdownMenuAppearanceSetting& look = *m_setting;
    sheet += QStringLiteral("QWidget#define_icon{border-image:%1;border:none;background-repeat:no-repeat;}")
                 .arg(sheetUrl(m_iconPath));
    if (withHiding && m_icon && m_menu && m_menu->marksSelected() && m_index != m_menu->currentIndex())
        m_icon->hide();
    sheet += QStringLiteral("QWidget#define_childicon{background-image:%1;background-position:center;"
                            "background-repeat:no-repeat;border:none;}")
                 .arg(sheetUrl(m_childIconPath));
    if (look.backgroundColor)
        sheet += QStringLiteral("QWidget#define_widget{background:%1;border:none;}").arg(argb(look.backgroundColor));
    // In a marking menu the icon's background takes the row's own colour, so an unmarked row shows
    // no empty box.
    const plix::OwnerPtr<Color>& iconBackground
        = m_menu && m_menu->marksSelected() ? look.backgroundColor : look.iconBackgroundColor;
    if (m_menu && iconBackground)
        sheet += QStringLiteral("QWidget#define_iconbackground{background:%1;background-position:center;"
                                "background-repeat:no-repeat;border:none;}")
                     .arg(rgba(iconBackground));
    if (look.hoveredBackgroundColor && look.backgroundColor) {
        const QString hovered = rgba(look.hoveredBackgroundColor);
        // The property is unset until the pointer first enters or leaves, so neither rule matches
        // at first and the plain define_widget rule above holds.
        const QString rowRule
            = QStringLiteral("QWidget#define_widget[widget_hovered=\"%1\"]{background:%2;border:none;}");
        sheet += rowRule.arg(QStringLiteral("true"), hovered);
        sheet += rowRule.arg(QStringLiteral("false"), rgba(look.backgroundColor));
        sheet += rowRule.arg(QStringLiteral("true"), hovered);
        sheet += QStringLiteral("QWidget#define_iconbackground[backgroundwidget_hovered=\"true\"]{background:%1;"
                                "border:none;}")
                     .arg(hovered);
    }
    if (look.textColor)
        sheet += QStringLiteral("QWidget#define_text{padding:0px;color:%1;}").arg(argb(look.textColor));
    return sheet;
}

void QtDropdownMenuActionWidget::refreshStyle()
{
    // A row whose entry is gone may still be crossed by the pointer until it is deleted; the look
    // it was given went with the entry's menu.
    if (!item())
        return;
    // No hiding here: the menu's current index dates from when the rows were built, and hiding by
    // it would take away the mark of a row chosen since.
    const QString sheet = styleRules(false);
    if (sheet.isEmpty() || sheet == m_sheet)
        return;
    m_sheet = sheet;
    setStyleSheet(m_sheet);
}

void QtDropdownMenuActionWidget::setMarkVisible(bool visible)
{
    if (m_icon)
        m_icon->setVisible(visible);
}

bool QtDropdownMenuActionWidget::isMarkVisible() const
{
    // Asks for isHidden, not isVisible: a row in a closed menu is not visible even when its mark
    // is set, and toggleMark would then flip it the wrong way.
    return m_icon && !m_icon->isHidden();
}

// Flips this row's mark. When only one choice is allowed it also clears the marks of the other
// rows, so at most one is left.
void QtDropdownMenuActionWidget::toggleMark()
{
    setMarkVisible(!isMarkVisible());
    if (!m_menu || m_menu->multipleSelection())
        return;
    for (QtDropdownMenuActionWidget* other : m_menu->rows()) {
        if (other != this)
            other->setMarkVisible(false);
    }
}

void QtDropdownMenuActionWidget::popupChildMenu()
{
    // The row's top right corner in screen coordinates: a row 150 wide opens its child menu at its
    // own point (150,0).
    if (m_action && m_action->menu())
        m_action->menu()->popup(mapToGlobal(QPoint(width(), 0)));
}

void QtDropdownMenuActionWidget::setHovered(bool hovered)
{
    setProperty(kRowHovered, hovered);
    if (m_iconBackground)
        m_iconBackground->setProperty(kBackgroundHovered, hovered);
    // A changed property selects other rules only once the sheet is applied again.
    m_sheet.clear();
    refreshStyle();
}

void QtDropdownMenuActionWidget::enterEvent(QEvent* event)
{
    QWidget::enterEvent(event);
    setHovered(true);
    popupChildMenu();
}

void QtDropdownMenuActionWidget::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    setHovered(false);
    if (m_action && m_action->menu())
        m_action->menu()->hide();
}

void QtDropdownMenuActionWidget::mousePressEvent(QMouseEvent* event)
{
    // QWidget ignores a press by default, so the event goes on to the menu that holds the row.
    QWidget::mousePressEvent(event);
}

void QtDropdownMenuActionWidget::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A plain QWidget subclass does not draw its style sheet background by itself; without this
    // call the row's colours, hover included, would not appear.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void QtDropdownMenuActionWidget::refresh(EWhatDirty whatDirty)
{
    const DropdownMenuEntry* entry = item();
    if (!entry)
        return;
    if (whatDirty == eVisibility) {
        // The menu shows and hides the rows of its actions; a row alone is never shown parentless.
        if (m_action)
            m_action->setVisible(entry->visible());
        else if (!entry->visible())
            hide();
    } else if (whatDirty == eAbility) {
        // Both are switched: the action for the menu's own handling, the widget for its look and
        // for the isEnabled test in handleAction.
        if (m_action)
            m_action->setEnabled(entry->enabled());
        setEnabled(entry->enabled());
    }
}

}  // namespace tovi
