#pragma once

#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <list>
#include <string>

namespace tovi {

class GraphicsCanvas;
class IIsolatedWindowShell;
class IsolatedArrangementArea;
class QtWindow;
class ViewTabBar;
class WindowTitleBar;

/// The content of an isolated area's root: it owns the area's top-level window (through the
/// installed window shell) and runs the close protocol. Its key is a new GUID.
class TOVI_EXPORT IsolatedArrangementAreaContent : public ArrangementAreaContent {
public:
    IsolatedArrangementAreaContent();
    /// Warns "Should be closing!" when no close ran.
    ~IsolatedArrangementAreaContent() override;

    QWidget* qtWidget() const override;
    void onPostGeometryChanged() override { }
    void onPostVisibilityChanged() override { }
    void onPostOpacityChanged() override { }
    void onPostConnectedWithArrangementArea() override;
    void onPreDisconnectedFromArrangementArea() override;
    /// Hands changed preferences on to the window, whose title bar lies outside the area's tree.
    void onEvent(ArrangementAreaEvent* event) override;

    /// Asks every area and content of the window whether it may close; when none vetoes, the
    /// desktop removes the isolated area, which deletes this content, and the answer is true.
    bool close(bool force);
    /// Shows the window at the mouse cursor with the area's size.
    void show();
    /// Moves the content widget inside its window; the window stays.
    void move(int x, int y);
    void offset(int dx, int dy);
    void setWindowTitle(const std::wstring& title);
    bool isClosing() const { return m_closing; }

    /// The window shell, or null while unconnected or when no maker is installed.
    IIsolatedWindowShell* windowShell() const { return m_shell.get(); }
    /// The work bench's window that the shell made, and that window's title bar; null while there
    /// is none (unconnected, no maker installed, or another kind of shell).
    QtWindow* qtWindow() const;
    WindowTitleBar* windowTitleBar() const;

private:
    bool m_closing = false;
    plix::OwnerPtr<IIsolatedWindowShell> m_shell;
};

/// The root of a desktop's second, free-standing tree, shown in a window of its own. Its global
/// position is the window's screen position; its size follows the window's content widget.
class TOVI_EXPORT IsolatedArrangementArea : public StandaloneArrangementArea {
public:
    explicit IsolatedArrangementArea(DesktopArrangementArea* desktop);
    ~IsolatedArrangementArea() override;

    /// A copy of `content` owned by this area, in cloning order; null when it cannot be copied.
    ArrangementAreaContent* clone(ArrangementAreaContent* content);
    const std::list<plix::OwnerPtr<ArrangementAreaContent>>& clones() const { return m_clones; }
    IsolatedArrangementAreaContent* isolatedArrangementAreaContent() const { return m_content.get(); }
    /// The first clone that answers `QueryObject` for `T::ClassType()`, or null.
    template<typename T> T* cloneOf() const
    {
        for (const plix::OwnerPtr<ArrangementAreaContent>& one : m_clones) {
            if (void* found = one ? one->QueryObject(T::ClassType()) : nullptr)
                return static_cast<T*>(found);
        }
        return nullptr;
    }
    /// The window's copies of the graphics canvas and the view tab bar; null when it has none.
    GraphicsCanvas* graphicsCanvas() const;
    ViewTabBar* viewTabBar() const;

    void setLayoutConfigration(const std::string& version, const std::string& encoding);
    const std::string& layoutConfigrationVersion() const { return m_layoutVersion; }
    const std::string& layoutConfigrationEncoding() const { return m_layoutEncoding; }

private:
    std::string m_layoutVersion;
    std::string m_layoutEncoding;
    plix::OwnerPtr<IsolatedArrangementAreaContent> m_content;
    std::list<plix::OwnerPtr<ArrangementAreaContent>> m_clones;
};

}  // namespace tovi
