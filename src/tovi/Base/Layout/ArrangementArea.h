#pragma once

#include <tovi/Base/Layout/IQtMaskHandler.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>
#include <plix/WeakPtr.h>

#include <array>
#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

namespace tovi {

class ArrangementAreaContent;
class ArrangementAreaEvent;
class DesktopArrangementArea;
class DisplayUnit;
class DockingArrangementArea;
class IArrangementAreaObserver;
class QtMask;

/// How an area places its children.
enum class ELayoutPattern : std::uint8_t {
    Row = 0,  ///< stacked from top to bottom, each as wide as the area
    Column = 1,  ///< side by side from left to right, each as high as the area
    Fill = 2,  ///< not placed by the layout computation
};

/// A rectangular region of a window and a node of the window's layout tree. An area owns its
/// children, its display unit and its mask; it shows at most one content, which it does not own,
/// and tells it where it is. Positions are whole pixels relative to the parent's top-left corner.
///
/// Nothing is laid out until `submit` is called; a layout pass is synchronous. Hooks called
/// during a pass or an event may change the tree: the walks tolerate areas that die or leave.
class TOVI_EXPORT ArrangementArea : public plix::WeakReferenceable, public IQtMaskHandler {
public:
    enum EType : std::uint8_t { Desktop = 0, Plain = 1, Docking = 2, Floating = 3, Isolated = 4 };
    enum EDirection { Left = 0, Top = 1, Right = 2, Bottom = 3 };

    struct Point {
        int x = 0;
        int y = 0;
    };
    struct Size {
        int width = 0;
        int height = 0;
    };
    struct Rect {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    struct Padding {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };
    struct Stretchable {
        bool horizontal = true;
        bool vertical = true;
    };

    using Owner = plix::OwnerPtr<ArrangementArea>;
    using Predicate = std::function<bool(const ArrangementArea*)>;

    ~ArrangementArea() override;
    ArrangementArea(const ArrangementArea&) = delete;
    ArrangementArea& operator=(const ArrangementArea&) = delete;

    // Identity and tree.
    EType type() const { return m_type; }
    ArrangementArea* parent() const { return m_parent; }
    ArrangementArea* grandparent() const { return m_parent ? m_parent->m_parent : nullptr; }
    bool hasParent() const { return m_parent != nullptr; }
    bool hasGrandparent() const { return grandparent() != nullptr; }
    bool isRoot() const { return m_parent == nullptr; }
    ELayoutPattern layoutPattern() const { return m_layoutPattern; }
    const std::wstring& key() const { return m_key; }
    const std::list<Owner>& children() const { return m_children; }
    /// The i-th child, or null.
    ArrangementArea* childAt(int i) const;
    /// The children as plain pointers, in order.
    std::vector<ArrangementArea*> rowChildren() const;
    /// This area when it is a desktop, else the nearest desktop above it, else null.
    DesktopArrangementArea* desktop() const;
    /// This area or the nearest isolated area above it, else null.
    ArrangementArea* isolatedArrangementArea() const;
    /// A plain area whose parent is a floating area.
    bool isFloating() const;
    /// Position among the parent's children; -1 when not found or without parent.
    int index() const;

    // Geometry and sizing wishes.
    const Rect& geometry() const { return m_geometry; }
    Point pos() const { return {m_geometry.x, m_geometry.y}; }
    int x() const { return m_geometry.x; }
    int y() const { return m_geometry.y; }
    Size size() const { return {m_geometry.width, m_geometry.height}; }
    int width() const { return m_geometry.width; }
    int height() const { return m_geometry.height; }
    const Size& expectedSize() const { return m_expectedSize; }
    int expectedWidth() const { return m_expectedSize.width; }
    int expectedHeight() const { return m_expectedSize.height; }
    const Size& minimizeSize() const { return m_minimumSize; }
    int minimumWidth() const { return m_minimumSize.width; }
    int minimumHeight() const { return m_minimumSize.height; }
    const Padding& padding() const { return m_padding; }
    const Stretchable& stretchable() const { return m_stretchable; }
    bool asStretch() const { return m_asStretch; }
    bool expectedVisibility() const { return m_expectedVisibility; }
    bool visible() const { return m_visible; }
    bool wantToAddDynamicPanelsBehind() const { return m_wantsDynamicPanelsBehind; }
    float opacity() const { return m_opacity; }
    bool doesAcceptDockingAt(EDirection side) const { return m_dockingAccepted[side]; }
    bool doesAllowDockingTo(EDirection side) const { return m_dockingAllowed[side]; }

    // Content, unit, mask and observer.
    ArrangementAreaContent* arrangementAreaContent() const { return m_content; }
    /// A content is connected and is not blank.
    bool isPractical() const;
    /// No content, or a blank one: the area only groups its children.
    bool isVirtual() const { return !isPractical(); }
    bool asDisplayUnit() const { return m_displayUnit != nullptr; }
    bool isDirectDisplayUnitActive() const;
    bool isMasked() const { return m_mask != nullptr; }
    IArrangementAreaObserver* observer() const;
    /// Whether some child is expected to be shown (or is shown, with `expected` false).
    bool hasVisibleChild(bool expected) const;
    /// Index of the first child that wants the dynamic panels behind it; 0 when none does.
    int positionForDynamicPanels() const;
    /// Whether a screen point lies in the area's global rectangle grown by `margin`, edges included.
    bool contains(int x, int y, int margin) const;

    // Coordinates; each takes a point in the coordinates of this area's parent.
    Point mapToParent(Point p) const;
    Point mapToDesktop(Point p) const;
    Point mapToGlobal(Point p) const;

    // Setters. None lays out by itself; call `submit` afterwards.
    void setKey(const std::wstring& key) { m_key = key; }
    void setX(int x);
    void setY(int y);
    void setWidth(int width);
    void setHeight(int height);
    /// Sets the width and gives up horizontal stretching; the expected width stays.
    void setFixedWidth(int width);
    void setFixedHeight(int height);
    void setExpectedWidth(int width) { m_expectedSize.width = width; }
    void setExpectedHeight(int height) { m_expectedSize.height = height; }
    void setMinimumWidth(int width) { m_minimumSize.width = width; }
    void setMinimumHeight(int height) { m_minimumSize.height = height; }
    void setPadding(int left, int top, int right, int bottom) { m_padding = {left, top, right, bottom}; }
    void setExpectedVisibility(bool visible) { m_expectedVisibility = visible; }
    void setVisible(bool visible) { m_visible = visible; }
    void setAsStretch(bool asStretch) { m_asStretch = asStretch; }
    void setWantToAddDynamicPanelsBehind(bool wants) { m_wantsDynamicPanelsBehind = wants; }
    void setDockingAccepted(EDirection side, bool accepted) { m_dockingAccepted[side] = accepted; }
    void setDockingAllowed(EDirection side, bool allowed) { m_dockingAllowed[side] = allowed; }
    /// Gives the area its own display unit, or takes it away.
    void setAsDisplayUnit(bool asUnit);
    void setDirectDisplayUnitActive(bool active);
    void setObserver(IArrangementAreaObserver* observer);
    /// Connects a content; an area keeps its first content, and a content connected elsewhere is refused.
    void setArrangementAreaContent(ArrangementAreaContent* content);
    /// Tells the content once that it goes, then forgets it. The content's hook may delete the
    /// content or take this area away; a second request from inside it changes nothing.
    void disconnectFromArrangementAreaContent();
    /// The opacity of this area (`propagate` false) or of its whole subtree; values outside
    /// [0, 1] and changes under 0.001 are ignored.
    void setOpacity(float value, bool propagate);
    /// Lays a transparent mask over the area that reports clicks to the observer, or lifts it.
    void setMasked(bool masked);

    // Tree operations.
    /// A new plain child with the given pattern, appended; no layout pass.
    ArrangementArea* addArrangementArea(ELayoutPattern pattern);
    /// A new docking place inserted at `index` (appended when out of range); lays out this area.
    /// Null when the hooks of that pass took the place away again.
    DockingArrangementArea* addDockingArrangementAreaAt(int index, int expectedWidth, int expectedHeight);
    /// Takes over a parentless area at `index` (appended when out of range); lays out this area.
    /// This area itself or one below it is refused, and the area stays in `area`.
    void insertArrangementArea(Owner& area, int index);
    void insertArrangementArea(Owner&& area, int index) { insertArrangementArea(area, index); }
    /// Takes a child out, into `out` when given, else deletes it; lays out this area.
    void removeArrangementArea(const ArrangementArea* child, Owner* out = nullptr);
    /// Moves an area under `target` at `index`. A target inside the moved subtree is refused. When
    /// the hooks that taking the area out runs end the target, the area warns and goes back where
    /// it was; when that place has gone too, the area goes with it.
    static void moveArrangementArea(const ArrangementArea* area, ArrangementArea* target, int index);
    /// The first area for which the predicate holds: this one, then up the parents, or down
    /// through plain children only (a docking, floating or isolated child ends the search).
    ArrangementArea* search(const Predicate& predicate, bool downward) const;

    // Layout and events.
    /// Lays out what this area's change affects: a plain or docking area its parent (with
    /// `higher`, its grandparent when there is one), a root itself. Synchronous.
    void submit(bool higher = false);
    /// Sends an event through this area's subtree: top-down in pre-order, bottom-up in
    /// post-order, until it is accepted.
    void sendEvent(ArrangementAreaEvent* event);

protected:
    ArrangementArea(EType type, ArrangementArea* parent, ELayoutPattern pattern);

    virtual void onPreLayoutRefreshed() { }
    virtual void onPostLayoutRefreshed() { }
    virtual void onEvent(ArrangementAreaEvent* event);

    void onDestructed(const QtMask* mask) override;
    void onClickedOn(const QtMask* mask) override;

    /// Drops the children and the content connection; the derived roots call it first in their
    /// destructors when they must outlive their subtree's destruction.
    void erase();

private:
    friend class LayoutComputer;
    friend class ArrangementAreaContent;

    void refreshLayout();
    void insertArrangementAreaAt(Owner area, int index);
    void clearAdjoinments();
    DisplayUnit* displayUnit() const;
    Point mapUpNotUntil(Point p, const ArrangementArea* until) const;
    bool isInSubtreeOf(const ArrangementArea* ancestor) const;
    void forgetAdjoinmentsOfSubtree(const ArrangementArea* root);
    void followWithMask();
    /// The children as weak references, for walks during which hooks may change the tree.
    std::vector<plix::WeakPtr<ArrangementArea>> childSnapshot() const;

    const EType m_type;
    ArrangementArea* m_parent;
    ELayoutPattern m_layoutPattern;
    std::wstring m_key;
    Rect m_geometry {-1, -1, -1, -1};
    Size m_expectedSize {-1, -1};
    Size m_minimumSize {20, 20};
    Padding m_padding;
    Stretchable m_stretchable;
    ArrangementAreaContent* m_content = nullptr;
    /// While the content hears that it goes: it is told once, whoever asks again meanwhile.
    bool m_disconnecting = false;
    std::list<Owner> m_children;
    bool m_expectedVisibility = true;
    bool m_visible = true;
    std::array<bool, 4> m_dockingAccepted {false, false, false, false};
    std::array<bool, 4> m_dockingAllowed {true, true, true, true};
    float m_opacity = 1.0f;
    bool m_wantsDynamicPanelsBehind = false;
    bool m_asStretch = false;
    plix::OwnerPtr<DisplayUnit> m_displayUnit;
    plix::WeakPtr<IArrangementAreaObserver> m_observer;
    plix::OwnerPtr<QtMask> m_mask;
};

/// An area that stands on its own on the screen: the root of a desktop, a floating tool window
/// or an isolated view window. It adds its global (screen) position.
class TOVI_EXPORT StandaloneArrangementArea : public ArrangementArea {
public:
    int globalPosX() const { return m_globalX; }
    int globalPosY() const { return m_globalY; }
    void setGlobalPos(int x, int y)
    {
        m_globalX = x;
        m_globalY = y;
    }

protected:
    StandaloneArrangementArea(EType type, DesktopArrangementArea* desktop, ELayoutPattern pattern);

private:
    int m_globalX = 0;
    int m_globalY = 0;
};

}  // namespace tovi
