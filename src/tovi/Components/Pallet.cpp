/*
 * Wraps a content widget in a Qt shell and moves it, either as part of an arrangement area or as a
 * free window. A pallet made with an area has an `ArrangementAreaOperator` and uses `show()`; one
 * without has none and uses `show(bool)`. The shell is built at the first showing, replaced when
 * the content has changed, and given up by `retireShell`. A drag is switched on with
 * `setDraggingAndMoving`, fed by `dragAndMove` and switched off again, which for an area may dock
 * it. Layout hooks and event handlers can destroy the pallet midway, hence the weak pointers
 * tested after such calls.
 */
#include "Pallet.h"

#include <tovi/Base/BaseUtil/HandBack.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/DockingArrangementArea.h>
#include <tovi/Base/Layout/FloatingArrangementArea.h>
#include <tovi/Base/TrashBin/QtDeferredDelete.h>
#include <tovi/Components/Qt/QtPallet.h>

#include <plix/WeakPtr.h>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

#include <algorithm>

namespace tovi {

namespace {

constexpr float kDraggingOpacity = 0.7f;
constexpr int kDockingTolerance = 10;
/// How far the cursor may leave a temporary docking area before it goes.
constexpr int kDockingMargin = 5;
// Width and height of the temporary area that marks a docking place during a drag.
constexpr int kDockingAreaSide = 5;

// Null when there is no area, no parent or a parent of another type; the type test is what permits
// the cast.
FloatingArrangementArea* floatingParentOf(const ArrangementArea* area)
{
    ArrangementArea* parent = area ? area->parent() : nullptr;
    return parent && parent->type() == ArrangementArea::Floating ? static_cast<FloatingArrangementArea*>(parent)
                                                                 : nullptr;
}

}  // namespace

/// Moves an area pallet's area between its dock, a floating area and a docking place. Every change
/// of the layout runs the contents' hooks, where a host may destroy the pallet and with it this
/// operator: after each, the operator looks again whether it still lives.
class Pallet::ArrangementAreaOperator : public plix::WeakReferenceable {
public:
    explicit ArrangementAreaOperator(ArrangementArea* area) : m_area(area) { }
    // An operator destroyed in the middle of a drag takes its docking place out of the layout.
    ~ArrangementAreaOperator() override { removeTemporaryDockingArea(); }

    ArrangementArea* area() const { return m_area.get(); }

    // Only floating areas can be dragged, so a docked one is made floating first. The parent is
    // looked up afterwards, from the weak pointer, because floating changes it and the hooks may
    // have removed the area.
    void startDragging()
    {
        ArrangementArea* area = m_area.get();
        TOVI_CHECK(area, "The arrangement area is not valid!", return );
        const plix::WeakPtr<ArrangementAreaOperator> alive(this);
        if (!area->isFloating())
            if (DesktopArrangementArea* desktop = area->desktop())
                desktop->setFloating(area);
        if (!alive)
            return;
        if (FloatingArrangementArea* floating = floatingParentOf(m_area.get()))
            floating->setOpacity(kDraggingOpacity, true);
    }

    // Restores the opacity, then docks the area if the drag left a docking place; without one it
    // stays floating where it was dropped. The docking place itself is removed in both cases.
    void endDragging()
    {
        ArrangementArea* area = m_area.get();
        TOVI_CHECK(area, "The arrangement area is not valid!", return );
        const plix::WeakPtr<ArrangementAreaOperator> alive(this);
        if (FloatingArrangementArea* floating = floatingParentOf(area))
            floating->setOpacity(1.0f, true);
        if (!alive)
            return;
        // What the opacity's hooks left of the area and of the docking place.
        area = m_area.get();
        auto* docking = static_cast<DockingArrangementArea*>(m_temporaryDockingArea.get());
        if (area && docking)
            if (DesktopArrangementArea* desktop = area->desktop())
                desktop->dock(area, docking);
        if (alive)
            removeTemporaryDockingArea();
    }

    void dragAndMove(int x0, int y0, int x1, int y1)
    {
        ArrangementArea* area = m_area.get();
        TOVI_CHECK(area, "The arrangement area is not valid!", return );
        if (!area->isFloating())
            TOVI_FAIL(return );
        FloatingArrangementArea* floating = floatingParentOf(area);
        TOVI_CHECK(floating, "floatingArea为空", return );
        const QPoint step = clampedStep(*floating, QPoint(x1, y1), QPoint(x1 - x0, y1 - y0));
        const plix::WeakPtr<ArrangementAreaOperator> alive(this);
        floating->offset(step.x(), step.y());
        // The search uses the cursor, not the clamped step, so a docking place can still be found
        // while the area is held back at the screen's edge.
        if (alive)
            searchDockingPlace(x1, y1);
    }

    void dockBack()
    {
        ArrangementArea* area = m_area.get();
        // An area that is already docked is left alone.
        if (!area || !area->isFloating())
            return;
        FloatingArrangementArea* floating = floatingParentOf(area);
        TOVI_CHECK(floating, "floatingArea为空", return );
        floating->resetDockTarget();
        if (DesktopArrangementArea* desktop = area->desktop())
            desktop->dock(area, nullptr);
    }

private:
    /// The step of a floating area that keeps it whole on the screen under the cursor.
    static QPoint clampedStep(const FloatingArrangementArea& floating, const QPoint& cursor, const QPoint& step)
    {
        // With the cursor on no screen the step is returned unclamped.
        QScreen* screen = QGuiApplication::screenAt(cursor);
        if (!screen)
            return step;
        const QRect room = screen->availableGeometry();
        // A floating area stands at a screen position of its own, not relative to the desktop.
        const QPoint from(floating.x(), floating.y());
        const QRect moved(from + step, QSize(floating.width(), floating.height()));
        // `QRect::right` is left plus width minus 1, hence the added 1. In a room from 0 to 1919
        // an area 300 wide at 1600, stepped by 100, would reach 1700; the limit is 1920 - 300 =
        // 1620, so the step becomes 20. An area wider than the room is put at its left edge, as
        // the outer `max` wins.
        const int left = std::max(room.left(), std::min(moved.left(), room.right() + 1 - moved.width()));
        const int top = std::max(room.top(), std::min(moved.top(), room.bottom() + 1 - moved.height()));
        return QPoint(left, top) - from;
    }

    void searchDockingPlace(int x, int y)
    {
        const plix::WeakPtr<ArrangementAreaOperator> alive(this);
        if (ArrangementArea* docking = m_temporaryDockingArea.get()) {
            // Near its docking place the cursor keeps it. Otherwise each move would remove it and
            // search again, running the layout's hooks every time.
            if (docking->contains(x, y, kDockingMargin))
                return;
            removeTemporaryDockingArea();
            if (!alive)
                return;
        }
        ArrangementArea* area = m_area.get();
        DesktopArrangementArea* desktop = area ? area->desktop() : nullptr;
        if (!desktop)
            return;
        SearchPotentialDockingArrangementAreaEvent search(desktop, x, y, kDockingTolerance);
        search.send();
        ArrangementArea* result = search.result;
        // The docking place is added beside the area found, so that area needs a parent to take
        // it.
        if (!result || !result->parent() || !acceptsDocking(*result, *area))
            return;
        // With the found area at index 2 the place goes in at 2, ahead of it, or at 3, behind it.
        const int index = result->index() + (search.insertBefore ? 0 : 1);
        const plix::WeakPtr<ArrangementArea> docking(
            result->parent()->addDockingArrangementAreaAt(index, kDockingAreaSide, kDockingAreaSide));
        // A pallet destroyed by the hooks of the insertion takes its docking place along.
        if (alive)
            m_temporaryDockingArea = docking;
        else
            removeFromLayout(docking.get());
    }

    // One side that both areas agree on is enough; which one it was is not reported.
    static bool acceptsDocking(const ArrangementArea& result, const ArrangementArea& area)
    {
        for (auto side : {ArrangementArea::Top, ArrangementArea::Left, ArrangementArea::Right, ArrangementArea::Bottom})
            if (result.doesAcceptDockingAt(side) && area.doesAllowDockingTo(side))
                return true;
        return false;
    }

    void removeTemporaryDockingArea()
    {
        ArrangementArea* docking = m_temporaryDockingArea.get();
        // Cleared before the removal runs any hooks: if they destroy the operator, its destructor
        // finds nothing left to remove.
        m_temporaryDockingArea = plix::WeakPtr<ArrangementArea>();
        removeFromLayout(docking);
    }

    // Static and without use of members, so `searchDockingPlace` can still call it after the
    // operator has gone.
    static void removeFromLayout(ArrangementArea* docking)
    {
        if (docking && docking->parent())
            docking->parent()->removeArrangementArea(docking);
    }

    // Weak, because the layout can destroy either area while the operator lives.
    plix::WeakPtr<ArrangementArea> m_area;
    plix::WeakPtr<ArrangementArea> m_temporaryDockingArea;
};

Pallet::Pallet(ArrangementArea* area, bool needHandle) : m_needHandle(needHandle), m_resizable(true)
{
    TOVI_CHECK(area, "The arrangement area is not valid!");
    // The operator's presence is what marks an area pallet throughout this class.
    m_operator = plix::makeOwner<ArrangementAreaOperator>(area);
}

Pallet::Pallet(bool resizable) : m_needHandle(false), m_resizable(resizable) { }

Pallet::~Pallet()
{
    retireShell();
}

QtPallet* Pallet::qtPallet() const
{
    // `m_shell` is a plain pointer, so the guarded widget pointer decides whether the shell still
    // exists.
    return m_shellWidget ? m_shell : nullptr;
}

QWidget* Pallet::qtWidget() const
{
    return m_shellWidget.data();
}

ArrangementArea* Pallet::area() const
{
    return m_operator ? m_operator->area() : nullptr;
}

void Pallet::show()
{
    TOVI_CHECK(m_operator, "Try the other Pallet::show() method!", return );
    TOVI_CHECK(area(), "The arrangement area is not valid!", return );
    // A shell built for other content cannot be reused. Retiring it keeps `m_content`, which
    // differs from the shell's, for the new shell.
    if (qtPallet() && m_shellContent != m_content)
        retireShell();
    if (!qtPallet())
        buildShell(false);
    if (QWidget* widget = qtWidget())
        widget->show();
}

void Pallet::show(bool modal)
{
    TOVI_CHECK(!m_operator, "Try the other Pallet::show() method!", return );
    if (qtPallet() && m_shellContent != m_content)
        retireShell();
    if (QtPallet* shell = qtPallet()) {
        shell->refresh();
        // Expires with the pallet, so it can be tested after the handler without touching a
        // member.
        const plix::WeakPtr<plix::WeakReferenceable> alive(&m_life);
        if (m_eventHandler)
            m_eventHandler->onRefreshStyle();
        // The handler may have destroyed the pallet, or retired its shell.
        if (!alive)
            return;
    } else {
        m_header.setBackgroundColorCode(ColorCode::Label02);
        buildShell(true);
        TOVI_CHECK(qtPallet(), "qtPallet为空", return );
    }
    showFreeShell(modal);
}

void Pallet::buildShell(bool free)
{
    QtPallet* shell = nullptr;
    if (free)
        shell = new QtPalletWithoutArrangementArea(this);
    else
        shell = new QtPalletWithArrangementArea(this);
    m_shell = shell;
    m_shellWidget = shell->qtWidget();
    // The content and its ownership are noted per shell, so `show` can see that `setQtContent` has
    // since named another widget.
    m_shellContent = m_content;
    m_shellOwnsContent = m_ownsContent;
    shell->decorate();
    // A copy runs: the setup may clear or replace itself as it runs.
    if (const std::function<void(QWidget&)> setup = free ? m_windowSetup : nullptr)
        if (QWidget* widget = qtWidget())
            setup(*widget);
}

void Pallet::showFreeShell(bool modal)
{
    // The cast holds because only `show(bool)` comes here, after checking that there is no
    // operator. The shell is fetched anew, as it may have been retired.
    auto* shell = static_cast<QtPalletWithoutArrangementArea*>(qtPallet());
    if (shell)
        shell->show(modal);
}

void Pallet::hide(bool destroy)
{
    QWidget* widget = qtWidget();
    if (!widget)
        return;
    if (destroy)
        retireShell();
    else
        widget->close();
}

void Pallet::retireShell()
{
    // Works on local copies and clears the members first, so that a call back into the pallet from
    // the steps below finds no shell.
    QtPallet* shell = qtPallet();
    QPointer<QWidget> widget = m_shellWidget;
    m_shell = nullptr;
    m_shellWidget = nullptr;
    // Content the shell does not own must leave before the shell is deleted, as Qt deletes child
    // widgets with their parent.
    if (m_shellContent && !m_shellOwnsContent)
        handBackWidget(*m_shellContent);
    // Content that was shown is forgotten with its shell; newer content set meanwhile is kept.
    if (m_content == m_shellContent)
        m_content = nullptr;
    m_shellContent = nullptr;
    if (!shell || !widget)
        return;
    // The widget outlives this call until its deferred deletion, so its link to the pallet is cut
    // now.
    shell->detachPallet();
    widget->hide();
    if (widget)
        deleteQtObjectLater(widget);
}

bool Pallet::visible() const
{
    QWidget* widget = qtWidget();
    return widget && widget->isVisible();
}

void Pallet::moveTo(int x, int y)
{
    if (QWidget* widget = qtWidget())
        widget->move(x, y);
}

void Pallet::resize(int width, int height)
{
    if (QWidget* widget = qtWidget())
        widget->resize(width, height);
}

void Pallet::refresh()
{
    if (QtPallet* shell = qtPallet())
        shell->refresh();
}

void Pallet::setQtContent(QWidget* content, bool ownsContent)
{
    // Only recorded: a shell already up keeps its old content until the next showing replaces that
    // shell.
    m_content = content;
    m_ownsContent = ownsContent;
    // The shell that shows this content already keeps it or hands it back as it is told now.
    if (content && content == m_shellContent)
        m_shellOwnsContent = ownsContent;
}

void Pallet::handBackShellContent(const QWidget& shell)
{
    QWidget* content = m_shellContent;
    // Content that has since moved to another parent is not under this shell and is left where it
    // is.
    if (content && !m_shellOwnsContent && shell.isAncestorOf(content))
        handBackWidget(*content);
}

void Pallet::setMinWidth(int width)
{
    m_minWidth = width;
    // The width itself is set along with its minimum, replacing any earlier value.
    m_width = width;
}

void Pallet::setMinHeight(int height)
{
    m_minHeight = height;
    m_height = height;
}

void Pallet::setHeaderHeight(int height)
{
    if (m_headerHeight != height)
        m_headerHeight = height;
}

void Pallet::setDraggingAndMoving(bool on)
{
    // A repeated call with the same state does nothing, so a drag starts and ends once.
    if (on == m_dragging)
        return;
    m_dragging = on;
    if (!m_operator) {
        // Window moves are asynchronous: the drag keeps its own idea of where the window is.
        if (QWidget* widget = qtWidget())
            m_dragPos = widget->pos();
        return;
    }
    if (on)
        m_operator->startDragging();
    else
        m_operator->endDragging();
}

void Pallet::dragAndMove(int x0, int y0, int x1, int y1)
{
    if (!m_dragging)
        TOVI_FAIL(return );
    if (m_operator) {
        // Nothing of the pallet is used after this call, since the layout's hooks may have
        // destroyed it.
        m_operator->dragAndMove(x0, y0, x1, y1);
        return;
    }
    QWidget* widget = qtWidget();
    TOVI_CHECK(widget, "qtPalletImpl为空", return );
    // Adds the cursor's step: from (100, 100) to (110, 95) moves the window by (10, -5).
    m_dragPos += QPoint(x1 - x0, y1 - y0);
    widget->move(m_dragPos);
}

// A free pallet has no dock to return to and ignores the double click.
void Pallet::doubleClickOnHeader()
{
    if (m_operator)
        m_operator->dockBack();
}

}  // namespace tovi
