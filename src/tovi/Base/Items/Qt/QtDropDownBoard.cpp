/*
 * Shows a `DropDownBoard` item as a column of row views, either laid out inside a parent or popped
 * up as a window of its own. A row passes through `buildItem`, which picks the view for its kind,
 * and `placeRow`, which enters it in the layout and in `m_entries` together; a separator is an
 * entry without an item. `popup` sizes, places and shows the board and, for a window, starts an
 * application-wide event filter. That filter closes the board on outside events and lets the
 * keyboard walk its rows. Closing ends in `hideEvent`, which undoes what `popup` set up and tells
 * the item.
 */
#include "QtDropDownBoard.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/DropDownBoardAppearanceSetting.h>
#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/ApplicationFilter.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Button/DropDownButton.h>
#include <tovi/Base/Items/Qt/QtButton/QtCheckButton.h>
#include <tovi/Base/Items/Qt/QtButton/QtDropDownButton.h>
#include <tovi/Base/Items/Qt/QtButton/QtPushButton.h>
#include <tovi/Base/Items/Qt/QtKeyboardRing.h>
#include <tovi/Base/Items/Qt/QtScrollArea.h>
#include <tovi/Base/Items/Qt/QtSeparator.h>
#include <tovi/Base/Items/Qt/QtText.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeBoard.h>
#include <tovi/Base/Items/Qt/QtWidgetAgent.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Tree/TreeBoard.h>
#include <tovi/Base/Items/WidgetAgent.h>
#include <tovi/Base/Layout/ResizeSticker.h>
#include <tovi/Base/TrashBin/QtDeferredDelete.h>

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QStyleOption>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <QWindowStateChangeEvent>

#include <algorithm>

namespace tovi {

namespace {

QString hex(const Color* color)
{
    // A missing colour becomes a word that style sheets understand, so the rule stays valid.
    return color ? QString::fromStdString(color->hex(true)) : QStringLiteral("transparent");
}

void allowResizeSticks(bool allow)
{
    // One flag shared by the application, not a count: `popup` clears it, and closing or
    // destroying an open board sets it again.
    ResizeSticker::get()->m_enabled = allow;
}

/// Where a board window asked for at `asked` stands whole on the screen that holds that point:
/// moved back only across the edges it would cross.
QPoint keptOnScreen(const QPoint& asked, const QSize& size)
{
    // Null for a point that lies on no screen; the primary screen is used then.
    const QScreen* screen = QGuiApplication::screenAt(asked);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return asked;
    const QRect room = screen->availableGeometry();
    // `right()` of a `QRect` is the last column inside it, hence the 1. On a screen of columns 0
    // to 1919, a board 200 wide asked at 1800 moves to 1720. The left edge is applied last, so a
    // board wider than the screen starts there and runs over on the right.
    const int x = std::max(room.left(), std::min(asked.x(), room.right() + 1 - size.width()));
    const int y = std::max(room.top(), std::min(asked.y(), room.bottom() + 1 - size.height()));
    return QPoint(x, y);
}

}  // namespace

QtDropDownBoard::QtDropDownBoard(DropDownBoard* item, const DropDownBoardAppearanceSetting* setting, QWidget* parent)
    : QtItemWith<QWidget, DropDownBoard, QWidget*>("tovi::QtDropDownBoard::QtDropDownBoard", item, parent),
      m_appearance(setting, item)
{
    TOVI_ASSERT(setting != nullptr);
    if (!item)
        return;
    item->setQtItem(this);
    if (setting) {
        // A given width or height is where the board starts; its layout may still grow it.
        if (setting->width() != -1) {
            setFixedWidth(setting->width());
            // `setFixedWidth` sets both limits; lifting the upper one leaves the given width as
            // the minimum.
            setMaximumWidth(QWIDGETSIZE_MAX);
        }
        if (setting->height() != -1) {
            setFixedHeight(setting->height());
            setMaximumHeight(QWIDGETSIZE_MAX);
        }
        // Has to follow the lines above, which would otherwise lift this limit again.
        if (setting->maxHeight() != -1)
            setMaximumHeight(setting->maxHeight());
        if (setting->maxWidth() != -1)
            setMaximumWidth(setting->maxWidth());
    }
    // Makes the board a window even when it has a parent. A board that a layout takes into another
    // widget loses the window type again, and the code tells the two uses apart by `isWindow()`.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    // Without this Qt shows tooltips only in the active window, which the board need not be.
    setAttribute(Qt::WA_AlwaysShowToolTips);
    auto* layout = new QVBoxLayout(this);
    // The board's minimum size follows its rows, so it cannot become smaller than they need.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    layout->setAlignment(Qt::AlignLeft);
    // Comes before the caption and the rows, because it decides which layout `rowLayout` hands out
    // for them.
    if (item->hasScrollBar())
        buildScrollArea();
    ensureCaptionRow();
    for (EWhatDirty whatDirty : {eInfo, eVisibility, eAbility, eAppearanceSetting})
        QtDropDownBoard::refresh(whatDirty);
    buildContents();
}

QtDropDownBoard::~QtDropDownBoard()
{
    watchApplication(false);
    // `hideEvent` of this class is no longer reached once the base class destructor hides the
    // widget, so the flag is given back here.
    if (m_open)
        allowResizeSticks(true);
    // If one of the steps below still hides the board, `hideEvent` now returns early and reports
    // nothing.
    m_open = false;
    // Rows of host widgets go back to their items, not down with the board.
    handBackCarriedWidgets(*this);
    if (m_scrollArea)
        m_scrollArea->preDestory();
    QtDropDownBoard::disconnectFromItem();
    disconnect();
}

void QtDropDownBoard::buildScrollArea()
{
    // The margin of 1 leaves room for the frame that the board draws around the scroll area;
    // `sizeHint` counts it at top and bottom.
    layout()->setContentsMargins(1, 1, 1, 1);
    layout()->setSpacing(0);
    m_scrollArea = new QtScrollArea(item(), Direction::Vertical, this);
    m_scrollArea->useExcessButton(false);
    layout()->addWidget(m_scrollArea);
    m_contentWidget = new QWidget(m_scrollArea);
    // `applyLook` names this object in its sheet, so that the background goes to this widget and
    // not to the rows in it. The two names must stay equal.
    m_contentWidget->setObjectName(QStringLiteral("toviBoardContent"));
    new QVBoxLayout(m_contentWidget);
    m_scrollArea->setContentWidget(m_contentWidget);
    m_scrollArea->setWidgetResizable(true);
}

QVBoxLayout* QtDropDownBoard::rowLayout() const
{
    // In a scrolling board the rows live in the content widget, while the board's own layout holds
    // just the scroll area.
    QWidget* holder = m_contentWidget ? m_contentWidget : const_cast<QtDropDownBoard*>(this);
    return qobject_cast<QVBoxLayout*>(holder->layout());
}

void QtDropDownBoard::ensureCaptionRow()
{
    DropDownBoard* board = item();
    // Returns if the caption row exists, so `refresh` may call this again; a caption item that the
    // board gets later is picked up then.
    if (m_caption || !board || !board->captionItem())
        return;
    m_caption = new QtText(board->captionItem(), nullptr);
    // The caption takes a place in the layout but no entry in `m_entries`, so an entry's position
    // goes through `getRealIndex` before it is used in the layout.
    if (QVBoxLayout* rows = rowLayout())
        rows->insertWidget(0, m_caption->castQWidget());
}

void QtDropDownBoard::buildContents()
{
    DropDownBoard* board = item();
    TOVI_CHECK(board, "item is wrong!!!", return );
    const auto& groups = board->rawContents();
    // The walk asks nothing of the host: the pick of the current row waits until every row is in.
    m_building = true;
    bool placed = false;
    for (std::size_t group = 0; group < groups.size(); ++group) {
        for (const plix::OwnerPtr<Item>& row : groups[group]) {
            if (!row) {
                TOVI_WARN("menuItem为空");
                continue;
            }
            // `addMenuItem` stands on the left of the `||` so that it runs for the later rows too,
            // after `placed` has become true.
            placed = addMenuItem(row.get()) || placed;
        }
        // Lines stand between groups and not after the last one: three groups give two lines.
        if (group + 1 < groups.size())
            addSeparator();
    }
    m_building = false;
    if (placed)
        reselectCurrentRow();
}

void QtDropDownBoard::reselectCurrentRow()
{
    // A scrolling board picks its stored current row again once it has rows; the host hears of it.
    DropDownBoard* board = item();
    if (m_contentWidget && board)
        board->setCurrentItem(board->menuItem(board->getCurrentIndex()));
}

const ButtonAppearanceSetting* QtDropDownBoard::rowSetting() const
{
    if (m_appearance && m_appearance->menuItemAppearanceSetting())
        return m_appearance->menuItemAppearanceSetting();
    // Without a row look of its own the board's rows look like the tree's buttons.
    const AppearanceSetting* tree = item() ? item()->appearanceSetting().get() : nullptr;
    // May be null, when neither the board's setting nor the item's has a look for buttons.
    return tree ? tree->buttonAppearanceSetting() : nullptr;
}

QtItem* QtDropDownBoard::buildButtonRow(ButtonEx* button)
{
    button->setIsRecordUI(false);
    const ButtonAppearanceSetting* setting = rowSetting();
    QtButtonEx* row = nullptr;
    if (button->type() == EItemType::PushButton) {
        row = new QtPushButton(button, this, setting, QtButtonEx::Horizontal);
    } else if (auto* dropDownButton = itemCast<DropDownButton>(button)) {
        auto* dropDown = new QtDropDownButton(dropDownButton, this, setting, QtButtonEx::Horizontal);
        dropDown->setDropLayoutStyle(QtToolButton::DropRight);
        // Returns before the closing click is connected: this row opens a board of its own, for
        // which the present one has to stay open.
        return dropDown;
    } else if (itemCast<CheckButton>(button)) {
        row = new QtCheckButton(button, this, setting, QtButtonEx::Horizontal);
    } else {
        TOVI_WARN("暂不支持!!!");
        return nullptr;
    }
    // Asked once, when the row is built; a later change of the item's flag does not reach rows
    // that already exist.
    if (item()->closeOnClick()) {
        QPointer<QtDropDownBoard> board(this);
        connect(row, &QAbstractButton::clicked, this, [board] {
            // Only a popup closes; a board that a toolbar lays out stays in its place.
            QtDropDownBoard* top = board ? board->topLevelBoard() : nullptr;
            if (top && top->isWindow())
                top->closeBoard();
        });
    }
    return row;
}

// The view returned is in no layout and no entry yet; `placeRow` does both. The order of the tests
// matters only for an item that would pass several of the casts.
QtItem* QtDropDownBoard::buildItem(Item* row)
{
    TOVI_CHECK(item() && row, "item is wrong!!!", return nullptr);
    if (auto* button = itemCast<ButtonEx>(row))
        return buildButtonRow(button);
    // A nested board shares this board's appearance setting and is made without parent; the layout
    // adopts it when the row is placed.
    if (auto* nested = itemCast<DropDownBoard>(row))
        return new QtDropDownBoard(nested, m_appearance.get(), nullptr);
    if (auto* tree = itemCast<TreeBoard>(row))
        return new QtTreeBoard(tree);
    if (auto* agent = itemCast<WidgetAgent>(row))
        return new QtWidgetAgent(agent);
    TOVI_WARN("暂不支持!!!");
    return nullptr;
}

bool QtDropDownBoard::addMenuItem(Item* row)
{
    QtItem* view = buildItem(row);
    // The number of entries as position means behind the last one.
    return view && placeRow(m_entries.size(), row, view);
}

// The item has to be in the board's contents already, as its position is worked out from its
// neighbours there; otherwise the row goes to the end.
bool QtDropDownBoard::insertMenuItem(Item* row)
{
    QtItem* view = buildItem(row);
    return view && placeRow(positionFor(row), row, view);
}

std::size_t QtDropDownBoard::positionFor(Item* row) const
{
    const DropDownBoard* board = item();
    const int index = board ? board->menuItemIndex(row) : -1;
    if (index < 0)
        return m_entries.size();
    // In front of the row of the next item of the same group that has one.
    for (const auto& group : board->rawContents()) {
        auto found = std::find_if(
            group.begin(), group.end(), [row](const plix::OwnerPtr<Item>& entry) { return entry.get() == row; });
        if (found == group.end())
            continue;
        // With A, B and C in a group and views for A at 0 and C at 1, a new B gets 1, the place of
        // C, and pushes C down. Neighbours without a view are skipped.
        for (auto next = found + 1; next != group.end(); ++next) {
            for (std::size_t position = 0; position < m_entries.size(); ++position) {
                if (m_entries[position].item == next->get())
                    return position;
            }
        }
        // No later row of the group has a view, so the nearest earlier one counts: with A alone at
        // 0, B gets 1. This keeps the row in front of the separator that ends its group.
        for (auto previous = found; previous != group.begin();) {
            --previous;
            for (std::size_t position = 0; position < m_entries.size(); ++position) {
                if (m_entries[position].item == previous->get())
                    return position + 1;
            }
        }
    }
    // No other row of its group is shown, so the new one goes to the end of the board.
    return m_entries.size();
}

bool QtDropDownBoard::placeRow(std::size_t position, Item* row, QtItem* view)
{
    QWidget* widget = view ? view->castQWidget() : nullptr;
    QVBoxLayout* rows = rowLayout();
    if (!widget || !rows)
        return false;
    // One button group serves the whole board, so exclusive check rows exclude one another across
    // separators as well.
    if (auto* button = qobject_cast<QtButtonEx*>(widget)) {
        auto* check = itemCast<CheckButton>(button->item());
        if (check && check->checkType() == CheckButton::Exclusive)
            addToButtonGroup(button);
    }
    rows->insertWidget(getRealIndex(static_cast<int>(position)), widget, 0);
    // Must go together with the insertion into the layout above: later positions are worked out
    // from `m_entries` and applied to the layout.
    m_entries.insert(m_entries.begin() + static_cast<std::ptrdiff_t>(position), Entry {row, widget, view});
    // While `buildContents` runs it makes this pick itself, once, after the last row.
    if (!m_building && menuItemCount() <= 1)
        reselectCurrentRow();
    return true;
}

void QtDropDownBoard::addToButtonGroup(QAbstractButton* button)
{
    if (!button)
        return;
    if (!m_buttonGroup) {
        m_buttonGroup = new QButtonGroup(this);
        m_buttonGroup->setExclusive(true);
    }
    button->setAutoExclusive(true);
    // With -1 as id, Qt gives the button an id itself.
    m_buttonGroup->addButton(button, -1);
}

void QtDropDownBoard::addSeparator()
{
    QVBoxLayout* rows = rowLayout();
    if (!rows)
        return;
    auto* line = new QtSeparator(Direction::Horizontal, 1, nullptr);
    colourLine(line);
    // Appends to the layout and, below, to the entries, which suits the walk of `buildContents`
    // from first to last row.
    rows->addWidget(line);
    // The null item is what marks a separator for `setStyle` and `takeRow`, and the null view
    // makes `takeEntry` delete the widget itself.
    m_entries.push_back(Entry {nullptr, line, nullptr});
}

void QtDropDownBoard::colourLine(QtSeparator* line) const
{
    if (!m_appearance)
        return;
    // The line takes the background colour and the border colour, in this order, as it always has.
    const Color none(0, 0, 0, 0);
    // A colour that the setting lacks is replaced by `none`, which is fully transparent.
    const Color* background = m_appearance->backgroundColor();
    const Color* border = m_appearance->borderColor();
    line->setSeparatorColor(background ? *background : none, border ? *border : none);
}

void QtDropDownBoard::takeEntry(std::size_t position)
{
    // A copy, because the erase below ends the element in the list. The entry leaves the list
    // before its view is destroyed, so no search finds a view on its way out.
    Entry entry = m_entries[position];
    m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
    QWidget* widget = entry.widget;
    if (!widget)
        return;
    if (m_buttonGroup) {
        if (auto* button = qobject_cast<QAbstractButton*>(widget))
            m_buttonGroup->removeButton(button);
    }
    if (QVBoxLayout* rows = rowLayout())
        rows->removeWidget(widget);
    // The row's own click may be running: it goes at the next pass of the event loop.
    if (entry.view)
        entry.view->destroy();
    else {
        widget->hide();
        deleteQtObjectLater(widget);
    }
}

void QtDropDownBoard::removeMenuItem(Item* row)
{
    takeRow(row, false);
}

void QtDropDownBoard::removeMenuItemWithSeparator(Item* row)
{
    takeRow(row, true);
}

void QtDropDownBoard::takeRow(Item* row, bool withSeparator)
{
    auto found
        = std::find_if(m_entries.begin(), m_entries.end(), [row](const Entry& entry) { return entry.item == row; });
    if (found == m_entries.end())
        return;
    const std::size_t position = static_cast<std::size_t>(found - m_entries.begin());
    takeEntry(position);
    if (!withSeparator)
        return;
    // After the erase, `position` is the place of what followed the row. From A, line, B, removing
    // B finds the line in front of it at 1; removing A finds nothing in front and takes the line
    // now at 0. At most one line goes, so a row between two lines leaves one of them.
    if (position > 0 && !m_entries[position - 1].item)
        takeEntry(position - 1);
    else if (position < m_entries.size() && !m_entries[position].item)
        takeEntry(position);
}

void QtDropDownBoard::removeAllRows()
{
    // Taken from the back, so that no remaining entry has to move. Separators go too; the caption
    // stays, as it is no entry.
    while (!m_entries.empty())
        takeEntry(m_entries.size() - 1);
    if (m_contentWidget)
        m_contentWidget->adjustSize();
}

// `position` indexes the entries, separators included, and a separator gives null because it has
// no view.
QtItem* QtDropDownBoard::qtItemAt(int position) const
{
    if (position < 0 || position >= menuItemCount())
        return nullptr;
    return m_entries[static_cast<std::size_t>(position)].widget ? m_entries[static_cast<std::size_t>(position)].view
                                                                : nullptr;
}

int QtDropDownBoard::groupIndexFromItem(QtItem* row) const
{
    const DropDownBoard* board = item();
    if (!board || !row)
        return -1;
    // The view is found through the items: the group whose item reports `row` as its view is the
    // answer. Empty groups count in the index, and a view that belongs to no item here gives -1.
    const auto& groups = board->rawContents();
    for (std::size_t group = 0; group < groups.size(); ++group) {
        for (const plix::OwnerPtr<Item>& entry : groups[group]) {
            if (!entry) {
                TOVI_WARN("menuItem为空");
                continue;
            }
            if (entry->getQtItem() == row)
                return static_cast<int>(group);
        }
    }
    return -1;
}

QtDropDownBoard* QtDropDownBoard::topLevelBoard()
{
    QtDropDownBoard* top = this;
    // Climbs until it reaches a board that is a window. A board nested in the rows of a popup
    // yields that popup; a board opened as its own window yields itself; if none is a window, the
    // outermost board is returned.
    for (QWidget* widget = parentWidget(); widget && !top->isWindow(); widget = widget->parentWidget()) {
        if (auto* board = qobject_cast<QtDropDownBoard*>(widget))
            top = board;
    }
    return top;
}

void QtDropDownBoard::refresh(EWhatDirty whatDirty)
{
    DropDownBoard* board = item();
    TOVI_CHECK(board, "item() is nullptr!!!", return );
    switch (whatDirty) {
    case eInfo:
        ensureCaptionRow();
        if (m_caption)
            m_caption->setText(board->caption());
        break;
    case eAbility:
        setEnabled(board->enabled());
        break;
    case eAppearanceSetting:
        setStyle();
        break;
    // Visibility ends here as well: the item's flag neither opens nor closes the board through
    // `refresh`.
    default:
        break;
    }
}

void QtDropDownBoard::setStyle()
{
    TOVI_CHECK(m_appearance, "AppearanceSetting is nullptr!!!", return );
    DropDownBoard* board = item();
    TOVI_CHECK(board, "item() is nullptr!!!", return );
    QVBoxLayout* rows = rowLayout();
    TOVI_CHECK(rows, "layout is nullptr!!!", return );
    if (m_caption)
        m_caption->refresh(eAppearanceSetting);
    for (const Entry& entry : m_entries) {
        if (!entry.item) {
            if (auto* line = dynamic_cast<QtSeparator*>(entry.widget.data()))
                colourLine(line);
        }
    }
    // An inline board has no padding of its own, so its rows line up with those of the board
    // around it.
    if (board->isInline()) {
        rows->setContentsMargins(0, 0, 0, 0);
    } else {
        const Region padding = m_appearance->padding();
        rows->setContentsMargins(padding.left, padding.top, padding.right, padding.bottom);
    }
    rows->setSpacing(m_appearance->spacing());
    // Margins and spacing are set at once, but the sheets wait until the board is visible or about
    // to be: `prepareToPopup` and `showEvent` both call `applyLook`. Several restyles of a hidden
    // board thus cost one styling.
    m_lookStale = true;
    if (isVisible())
        applyLook();
}

void QtDropDownBoard::applyLook()
{
    if (!m_lookStale || !m_appearance || !item())
        return;
    m_lookStale = false;
    const QString border = hex(m_appearance->borderColor());
    const QString background = hex(m_appearance->backgroundColor());
    // The sheets name the board's own class, so that its rows keep their own borders.
    static const QString kFramed = QStringLiteral("tovi--QtDropDownBoard{border: 1px solid %1; background-color:%2;}");
    // In a Qt style sheet the `::` of a class name is written `--`, so this matches
    // `tovi::QtDropDownBoard`.
    static const QString kBare = QStringLiteral("tovi--QtDropDownBoard{border: 0px; background-color:%1;}");
    // A scrolling board keeps its frame on itself, around the scroll area, whose bars carry their
    // own sheet.
    const QString sheet = item()->isInline() ? kBare.arg(background) : kFramed.arg(border, background);
    if (styleSheet() != sheet)
        setStyleSheet(sheet);
    if (m_scrollArea && m_scrollArea->frameShape() != QFrame::NoFrame)
        m_scrollArea->setFrameShape(QFrame::NoFrame);
    if (m_contentWidget) {
        const QString content = QStringLiteral("QWidget#toviBoardContent{background-color:%1;}").arg(background);
        if (m_contentWidget->styleSheet() != content)
            m_contentWidget->setStyleSheet(content);
    }
}

void QtDropDownBoard::disconnectFromItem()
{
    // Told while the item is still attached, since the scroll area was made with the same item.
    // The destructor calls `preDestory` just before coming here, so it has to bear being called
    // twice.
    if (m_scrollArea)
        m_scrollArea->preDestory();
    QtItemWith<QWidget, DropDownBoard, QWidget*>::disconnectFromItem();
}

void QtDropDownBoard::prepareToPopup()
{
    // Polish and sheets come first because fonts and borders count in the size hints; then the
    // layout is brought up to date, and only then is the size read.
    ensurePolished();
    applyLook();
    if (QLayout* own = layout())
        own->activate();
    // The minimum beats the hint and the maximum beats both: a hint of 150 with limits 200 and 180
    // gives 180.
    const QSize wanted = sizeHint().expandedTo(minimumSize()).boundedTo(maximumSize());
    if (size() != wanted)
        resize(wanted);
}

QSize QtDropDownBoard::sizeHint() const
{
    QSize hint = QWidget::sizeHint();
    // Asks for the full height of the rows instead of the scroll area's own hint. The 2 are the
    // margins of 1 at top and bottom, so rows 120 high give 122; a smaller maximum height cuts
    // this and the rows scroll.
    if (m_contentWidget)
        hint.setHeight(m_contentWidget->sizeHint().height() + 2);
    return hint;
}

void QtDropDownBoard::popup(int x, int y)
{
    // The tip of the button that opens the board would stand over the board's first rows, now
    // and when the pointer comes back onto the button while the board is open.
    if (isWindow()) {
        Balloon::get()->hide();
        Balloon::holdBackWhileShown(*this);
    }
    // Must come before the position is worked out, which depends on the final size. A board that
    // is no window takes `x` and `y` within its parent and is not moved to fit the screen.
    prepareToPopup();
    // A board opened near the screen's edge, such as a menu at a click there, would be cut off.
    const QPoint at = isWindow() ? keptOnScreen(QPoint(x, y), size()) : QPoint(x, y);
    if (pos() != at)
        move(at);
    show();
    // From here on a hide counts as a closing; `hideEvent` does its work only while this is set.
    m_open = true;
    allowResizeSticks(false);
    if (isWindow()) {
        QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        // Remembered for `eventFilter`, which closes the board when this window moves or hides.
        m_ownerWindow = owner;
        watchApplication(true);
    }
}

void QtDropDownBoard::closeBoard()
{
    close();
    // A close event can be refused; the board is hidden even then. On a board already hidden this
    // does nothing more.
    hide();
    allowResizeSticks(true);
}

void QtDropDownBoard::closeBoardWhileFiltering()
{
    // `hideEvent` runs inside `closeBoard`, so the flag covers just that call and makes it put off
    // the report to the item.
    m_filtering = true;
    closeBoard();
    m_filtering = false;
}

void QtDropDownBoard::showEvent(QShowEvent* event)
{
    // A board laid out in a parent is shown without `popup`, so a look still owed is applied here.
    applyLook();
    QWidget::showEvent(event);
}

void QtDropDownBoard::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    // A board shown by its parent and not by `popup` has nothing to undo and reports no closing.
    if (!m_open)
        return;
    // Cleared first, so that a further hide during the steps below does not report a second
    // closing.
    m_open = false;
    watchApplication(false);
    allowResizeSticks(true);
    // The next opening starts with no row chosen by keyboard.
    m_keyRow = nullptr;
    if (m_ring)
        m_ring->hide();
    // The event that closed the board from a filter is still on its way to its receiver, which
    // a host that hears of the closing may delete: it hears once that event has been delivered.
    if (m_filtering) {
        // With `this` as context the timer does nothing if the board is gone by then, and the item
        // is looked up anew when it fires.
        QTimer::singleShot(0, this, [this] {
            if (DropDownBoard* board = item())
                board->onClosed();
        });
        return;
    }
    // Last: the item may report to host code, after which nothing here is assumed alive.
    if (DropDownBoard* board = item())
        board->onClosed();
}

void QtDropDownBoard::watchApplication(bool watch)
{
    holdApplicationFilter(this, m_watching, watch);
}

bool QtDropDownBoard::containsGlobal(const QPoint& global) const
{
    if (frameGeometry().contains(global))
        return true;
    // Boards opened from rows of this one are windows of their own.
    const auto nested = findChildren<QtDropDownBoard*>();
    // A board laid out among the rows gives its geometry in its parent's coordinates, which cannot
    // be compared with a global point; `isWindow()` keeps it out.
    return std::any_of(nested.begin(), nested.end(), [&](const QtDropDownBoard* board) {
        return board->isWindow() && board->isVisible() && board->frameGeometry().contains(global);
    });
}

bool QtDropDownBoard::eventFilter(QObject* watched, QEvent* event)
{
    if (!isVisible())
        return QWidget::eventFilter(watched, event);
    bool close = false;
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto* press = static_cast<QMouseEvent*>(event);
        QWidget* owner = parentWidget();
        // A press on the parent widget, such as the button that opened the board, does not count
        // as outside and is left to that widget's own handling.
        const bool onOwner
            = owner && owner->isVisible() && owner->rect().contains(owner->mapFromGlobal(press->globalPos()));
        close = !containsGlobal(press->globalPos()) && !onOwner;
        break;
    }
    case QEvent::Wheel:
        close = !containsGlobal(static_cast<QWheelEvent*>(event)->globalPosition().toPoint());
        break;
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // The event ends here and goes to no receiver, so the item can hear of the closing at
        // once, without the delay that `closeBoardWhileFiltering` brings.
        if (key->key() == Qt::Key_Escape) {
            // The board takes no keyboard of its own: Escape, wherever it goes, closes the board
            // and nothing else, as Escape closes any menu.
            closeBoard();
            return true;
        }
        // These keys close the board and still reach their receiver. The comparison is with Alt
        // alone, so Alt together with Shift does not match and goes on to `takeKey`.
        close = key->key() == Qt::Key_Tab || key->modifiers() == Qt::AltModifier;
        if (!close && takeKey(*key))
            return true;
        break;
    }
    case QEvent::WindowStateChange: {
        // Only another window whose state really changed; a board's own first mapping does not count.
        auto* window = qobject_cast<QWidget*>(watched);
        auto* change = static_cast<QWindowStateChangeEvent*>(event);
        close = window && window != this && window->isWindow() && window->windowState() != change->oldState()
            && !qobject_cast<QtDropDownBoard*>(window);
        break;
    }
    case QEvent::ApplicationDeactivate:
        close = true;
        break;
    case QEvent::Move:
    case QEvent::Hide:
        // The board stands at a fixed place on the screen and would be left behind by its owner's
        // window. Moves and hides of other widgets do not count.
        close = watched == m_ownerWindow.data() && m_ownerWindow;
        break;
    default:
        break;
    }
    // The event is passed on all the same, so a press outside closes the board and also acts where
    // it lands.
    if (close)
        closeBoardWhileFiltering();
    return QWidget::eventFilter(watched, event);
}

// True means that the key is used up and does not reach the focused widget.
bool QtDropDownBoard::takeKey(const QKeyEvent& key)
{
    // A field of the board's own, such as a search box, keeps what is typed into it.
    const QWidget* focus = QApplication::focusWidget();
    if (focus && (focus == this || isAncestorOf(focus)))
        return false;
    switch (key.key()) {
    // Modifier keys pass through to the focused widget; pressed alone they do nothing on the
    // board.
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_CapsLock:
        return false;
    case Qt::Key_Up:
        moveKeyRow(-1);
        return true;
    case Qt::Key_Down:
        moveKeyRow(1);
        return true;
    // Without a current row, or with one that has since been hidden or disabled, nothing is
    // clicked, but the key is still used up.
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        // The row's click may close the board and reach the host, after which nothing is used.
        if (auto* row = qobject_cast<QAbstractButton*>(m_keyRow.data()); row && row->isVisible() && row->isEnabled())
            row->click();
        return true;
    default:
        // Any other key is the board's as well, which has no use for it.
        return true;
    }
}

void QtDropDownBoard::moveKeyRow(int step)
{
    // Gathered anew at each key press, since rows may have been hidden, disabled or removed since
    // the last one. Separators, trees and nested boards fail the cast and are stepped over.
    std::vector<QWidget*> rows;
    for (const Entry& entry : m_entries)
        if (auto* row = qobject_cast<QtButtonEx*>(entry.widget.data());
            row && row->isVisible() && row->isEnabled() && row->state() != QtButtonEx::Disabled)
            rows.push_back(row);
    if (rows.empty())
        return;
    const auto at = std::find(rows.begin(), rows.end(), m_keyRow.data());
    const int count = int(rows.size());
    // With three rows and none current, Down starts at -1 and reaches 0, while Up starts at 0 and
    // reaches -1, which wraps to 2. Adding `count` before the second remainder is needed because
    // C++ gives a negative remainder for a negative number. Down from the last row, 2, gives 3 and
    // wraps to 0.
    const int here = at == rows.end() ? (step > 0 ? -1 : 0) : int(at - rows.begin());
    QWidget* next = rows[std::size_t(((here + step) % count + count) % count)];
    m_keyRow = next;
    if (m_scrollArea)
        m_scrollArea->ensureWidgetVisible(next, 0, 0);
    // Made at the first arrow key, so a board used by mouse alone has none.
    if (!m_ring)
        m_ring = new QtKeyboardRing(this);
    m_ring->ringAround(*next);
}

void QtDropDownBoard::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    // A subclass of `QWidget` has to draw this primitive itself, or the border and background from
    // its style sheet do not appear.
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

}  // namespace tovi
