/*
 * Builds the view of a toolbar and passes its mouse input on to the toolbar's event dispatcher.
 * The constructor does the setup once: layout, breadcrumb, then for scrolling styles a belt inside
 * a scroll area, and last the aid, which fills whichever widget holds the contents. Wheel turns
 * over the belt become scroll steps, while presses, double clicks and drags go to the dispatcher,
 * whose handlers may destroy the view. Painting of separators and borders is left to the aid,
 * which is missing if the constructor returned early.
 */
#include <tovi/Base/Items/Qt/QtToolbar.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/QtBlock.h>
#include <tovi/Base/Items/Qt/QtScrollArea.h>
#include <tovi/Base/Items/Qt/QtText.h>
#include <tovi/Base/Items/Qt/QtToolbarAid.h>
#include <tovi/Base/Items/Text.h>

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QWheelEvent>

namespace tovi {

namespace {

using Style = AppearanceSetting::EStyle;

constexpr int kBreadcrumbIndent = 32;
constexpr int kWheelNotch = 120;

// Styles whose contents go on a belt inside a scroll area. With the others the contents sit
// directly in the toolbar's own layout, and `m_belt` and `m_scrollArea` stay null.
bool isScrollingStyle(Style style)
{
    switch (style) {
    case Style::MainToolbar:
    case Style::MainToolbarSmallIcons:
    case Style::BottomToolbar:
    case Style::Panel:
    case Style::PanelNameValuePairs:
        return true;
    default:
        return false;
    }
}

bool hasArrows(Style style)
{
    return style == Style::MainToolbar || style == Style::MainToolbarSmallIcons;
}

}  // namespace

QtToolbarBelt::QtToolbarBelt(QtToolbar* toolbar, Direction direction)
    : QWidget(toolbar), m_toolbar(toolbar), m_direction(direction)
{
    // The size hint is the least size: the belt may grow with its area but is not squeezed below
    // its contents.
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
}

void QtToolbarBelt::wheelEvent(QWheelEvent* event)
{
    QtScrollArea* area = m_toolbar->qtScrollArea();
    if (area) {
        // Touch pads send many small deltas: a step is taken once they add up to one notch. A turn
        // back drops what was left over from the other direction.
        const int delta = event->angleDelta().y();
        if ((delta < 0 && m_pendingWheelDelta > 0) || (delta > 0 && m_pendingWheelDelta < 0))
            m_pendingWheelDelta = 0;
        // Three deltas of -50 add up to -150: one step forward is taken and -30 is kept. A
        // following +40 first clears that rest, so the sum becomes 40. After the loops the rest is
        // always smaller than one notch.
        m_pendingWheelDelta += delta;
        while (m_pendingWheelDelta <= -kWheelNotch) {
            m_pendingWheelDelta += kWheelNotch;
            area->scrollForward();
        }
        while (m_pendingWheelDelta >= kWheelNotch) {
            m_pendingWheelDelta -= kWheelNotch;
            area->scrollBack();
        }
        // Without excess buttons the event goes on to the base class, which ignores it, so Qt
        // offers it to the parent widget as well.
        if (area->hasExcessButton()) {
            event->accept();
            return;
        }
    }
    QWidget::wheelEvent(event);
}

void QtToolbarBelt::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (QtToolbarAid* aid = m_toolbar->qtToolbarAid())
        aid->drawSeparators(this);
}

QtToolbar::QtToolbar(Toolbar* toolbar, Direction direction)
    : QtItemWith("tovi::QtToolbar::QtToolbar", toolbar), m_direction(direction)
{
    // The item is used unchecked here, so a toolbar must be given.
    toolbar->setQtItem(this);
    QBoxLayout* layout = nullptr;
    switch (direction) {
    case Direction::Horizontal:
        layout = new QHBoxLayout;
        break;
    case Direction::Vertical:
        layout = new QVBoxLayout;
        break;
    default:
        TOVI_FAIL(return );
    }
    setLayout(layout);
    const auto& setting = toolbar->appearanceSetting();
    if (!setting)
        return;
    const ToolbarAppearanceSetting& toolbarSetting = setting->toolbarAppearanceSetting();
    layout->setSpacing(toolbarSetting.spacing);
    int leftMargin = toolbarSetting.contentsMargins.left;
    if (Text* breadcrumb = toolbar->breadcrumb()) {
        leftMargin += kBreadcrumbIndent;
        // Made without a parent: the layout is already installed on this widget, so adding the
        // breadcrumb to it makes this widget its parent.
        m_breadcrumb = new QtText(breadcrumb, nullptr);
        layout->addWidget(m_breadcrumb);
    }
    layout->setContentsMargins(leftMargin, toolbarSetting.contentsMargins.top, toolbarSetting.contentsMargins.right,
        toolbarSetting.contentsMargins.bottom);

    const Style style = setting->style();
    if (isScrollingStyle(style)) {
        m_belt = new QtToolbarBelt(this, direction);
        m_scrollArea = new QtScrollArea(toolbar, direction, this);
        m_scrollArea->useExcessButton(hasArrows(style));
        m_scrollArea->enableWheelAnimation(hasArrows(style));
        m_scrollArea->setContentWidget(m_belt);
        // The arrows stand in the toolbar's layout, outside the scroll area, so they keep their
        // place while the belt moves. Position 0 puts the back arrow even before the breadcrumb.
        if (QPushButton* back = m_scrollArea->exBackButton())
            layout->insertWidget(0, back);
        layout->addWidget(m_scrollArea);
        if (QPushButton* forward = m_scrollArea->exForwardButton())
            layout->addWidget(forward);
    }
    // This comes last because the aid's constructor already reads the layout, the belt and the
    // scroll area and makes the views of the contents.
    m_aid = plix::makeOwner<QtToolbarAid>(this);
}

QtToolbar::~QtToolbar()
{
    // The scroll area is told first, while this view is still connected to its item; the aid goes
    // only after the connection is cut.
    if (m_scrollArea)
        m_scrollArea->preDestory();
    QtItemWith::disconnectFromItem();
    m_aid.reset();
}

void QtToolbar::disconnectFromItem()
{
    if (m_scrollArea)
        m_scrollArea->preDestory();
    QtItemWith::disconnectFromItem();
}

void QtToolbar::refresh(QtItem::EWhatDirty what)
{
    if (what != QtItem::eAppearanceSetting)
        return;
    if (m_scrollArea) {
        if (m_direction != Direction::Horizontal && m_direction != Direction::Vertical)
            TOVI_FAIL();
        m_scrollArea->refresh();
    }
    if (m_aid)
        m_aid->refreshBackground();
}

void QtToolbar::mousePressEvent(QMouseEvent* event)
{
    Toolbar* toolbar = item();
    if (!toolbar)
        return;
    // The handler may destroy this view; nothing is touched after it unless it survived.
    QPointer<QtToolbar> self(this);
    if (ItemEventDispatcher* dispatcher = toolbar->eventDispatcher())
        dispatcher->onQtMousePressed(toolbar, event);
    if (!self || event->button() != Qt::LeftButton)
        return;
    // Every button's press reaches the dispatcher, but only the left one starts a drag.
    m_pressed = true;
    m_lastGlobalPosition = event->globalPos();
}

void QtToolbar::mouseReleaseEvent(QMouseEvent*)
{
    m_pressed = false;
}

void QtToolbar::mouseMoveEvent(QMouseEvent* event)
{
    Toolbar* toolbar = item();
    // A move without the left button shows that its release went elsewhere (to a window that the
    // press opened, or to the window manager): the drag ended there.
    if (!(event->buttons() & Qt::LeftButton))
        m_pressed = false;
    if (!m_pressed || !toolbar)
        return;
    const QPoint last = m_lastGlobalPosition;
    // The position is stored before the handler runs, so each call reports just the step since the
    // last one: a press at (100, 50) and moves to (103, 50) and (107, 50) report 100 to 103, then
    // 103 to 107. Nothing of this view is touched after the call, so the handler may destroy it.
    m_lastGlobalPosition = event->globalPos();
    if (ItemEventDispatcher* dispatcher = toolbar->eventDispatcher())
        dispatcher->onDraggingAndMoving(toolbar, last.x(), last.y(), event->globalX(), event->globalY());
}

void QtToolbar::mouseDoubleClickEvent(QMouseEvent* event)
{
    Toolbar* toolbar = item();
    if (!toolbar)
        return;
    // `m_pressed` is not set here, so moving the mouse after a double click starts no drag.
    if (ItemEventDispatcher* dispatcher = toolbar->eventDispatcher())
        dispatcher->onQtMouseDoubleClicked(toolbar, event);
}

void QtToolbar::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_aid || !item() || !item()->appearanceSetting())
        return;
    // Draws nothing when there is a belt: the aid compares the widget with the one that holds the
    // blocks. Borders, in contrast, are always drawn on the toolbar itself.
    m_aid->drawSeparators(this);
    const ToolbarAppearanceSetting& setting = item()->appearanceSetting()->toolbarAppearanceSetting();
    if (setting.hasLeftBorder || setting.hasTopBorder || setting.hasRightBorder || setting.hasBottomBorder)
        m_aid->drawBorder(this);
}

void QtToolbar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (!item() || !item()->appearanceSetting())
        return;
    // The blocks of a scrolling toolbar have only the scroll area's room, which is less than the
    // widget's by margins, breadcrumb and arrows.
    const QSize size = m_scrollArea ? m_scrollArea->size() : event->size();
    const Style style = item()->appearanceSetting()->style();
    if (style == Style::Panel) {
        adjustBlockWidth(size.width());
    } else if (hasArrows(style) && m_scrollArea) {
        // Either arrow may be null. The height is set only when it differs, which spares a
        // needless new layout pass.
        for (QPushButton* arrow : {m_scrollArea->exBackButton(), m_scrollArea->exForwardButton()})
            if (arrow && arrow->height() != size.height())
                arrow->setFixedHeight(size.height());
    }
}

void QtToolbar::adjustBlockWidth(int width)
{
    // Uses the item unchecked; `resizeEvent` has tested it. Blocks that have no view are passed
    // over.
    for (Item* content : item()->rawContents())
        if (Block* block = itemCast<Block>(content))
            if (block->qtItem())
                block->qtItem()->adjustWidth(width);
}

}  // namespace tovi
