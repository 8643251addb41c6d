#pragma once

#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <QSize>

#include <functional>
#include <string>

class QRect;
class QPoint;
class QWidget;

namespace tovi {

class IsolatedArrangementAreaContent;
class Preferences;

/// The top-level window of an isolated area as the layout engine sees it: a widget that fills the
/// window below its title bar, and the few things done to the window itself. The work bench makes
/// the real one (a frameless window with a title bar); without a maker an isolated area has no
/// window at all.
class TOVI_EXPORT IIsolatedWindowShell {
public:
    using Maker = std::function<plix::OwnerPtr<IIsolatedWindowShell>(IsolatedArrangementAreaContent* owner)>;

    virtual ~IIsolatedWindowShell() = default;

    /// The widget that fills the window; null when there is none.
    virtual QWidget* contentWidget() const = 0;
    /// Whether the window exists.
    virtual bool hasWindow() const = 0;
    /// Puts the window's top-left corner at the screen point, moved as little as keeps the window on
    /// its screen, gives it the size and shows it.
    virtual void showWindowAt(const QPoint& topLeft, int width, int height) = 0;
    virtual void setWindowVisible(bool visible) = 0;
    /// Does nothing when the window has no title bar.
    virtual void setWindowTitle(const std::wstring& title) = 0;
    /// Restores a maximised window, gives it `cell` (mirrored inside `bounds` for a right-to-left
    /// window) and shows it.
    virtual void placeWindowInTile(const QRect& bounds, const QRect& cell) = 0;
    /// The least size the window can be shown in, which a tile must not go below; an empty size
    /// when it has no such limit, as by default.
    virtual QSize leastWindowSize() const { return QSize(); }
    /// The preferences changed: the window restyles what lies outside the area's tree (its title
    /// bar). By default nothing.
    virtual void respondTo(const Preferences* preferences) { (void)preferences; }
    /// The owner lets go: the shell retires its widget and its window and deletes itself.
    virtual void discard() = 0;

    /// Installs the maker of the windows of isolated areas; an empty maker removes it.
    static void install(Maker maker);
    static plix::OwnerPtr<IIsolatedWindowShell> make(IsolatedArrangementAreaContent* owner);
};

}  // namespace tovi
