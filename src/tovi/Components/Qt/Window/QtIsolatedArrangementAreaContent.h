#pragma once

#include <tovi/Base/Layout/IsolatedWindowShell.h>
#include <tovi/Components/Qt/Window/IQtWindowUser.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <QPointer>
#include <QSize>
#include <QWidget>

namespace tovi {

class IsolatedArrangementArea;
class IsolatedArrangementAreaContent;
class QtWindow;

/// The window of an isolated area: this widget makes a frameless `QtWindow` above the main window,
/// with the title bar of its title-bar file, and fills it below the bar; the isolated area's child
/// widgets are its children. It feeds the window's size, position, state and close requests back
/// into the layout: a close asks the isolated content, which may refuse. As the window comes to the
/// front without a widget of its own on the screen that has the keyboard, its view takes it, where
/// typed hotkeys act.
///
/// The isolated content owns it until it disconnects and calls `discard`, which retires the widget
/// and the window. The window belongs to the main window, its Qt parent, when there is one, and
/// goes with it if the host deletes the main window first: this widget then has no window left.
class TOVI_EXPORT QtIsolatedArrangementAreaContent : public QWidget, public IQtWindowUser, public IIsolatedWindowShell {
public:
    /// No window is smaller.
    static const QSize kMinimumSize;
    static constexpr const wchar_t* kTitleBarFile = L"IsolatedWindowTitleBar.xml";

    /// The title bar is read from `titleBarFile` in the folder of the shipped files; without a
    /// file or without a main title bar to copy the key from, the window has none.
    QtIsolatedArrangementAreaContent(IsolatedArrangementAreaContent* owner, const wchar_t* titleBarFile);
    /// Warns "Forgot to call discard()!" when `discard` never ran.
    ~QtIsolatedArrangementAreaContent() override;

    /// The maker that the work bench installs with `IIsolatedWindowShell::install`.
    static plix::OwnerPtr<IIsolatedWindowShell> make(IsolatedArrangementAreaContent* owner);

    /// The owner's area when it is an isolated one; null, with a warning, otherwise.
    IsolatedArrangementArea* isolatedArrangementArea() const;
    /// Null once the window has gone, with its main window or by `discard`.
    QtWindow* window() const { return m_window.data(); }

    // IIsolatedWindowShell
    QWidget* contentWidget() const override { return const_cast<QtIsolatedArrangementAreaContent*>(this); }
    bool hasWindow() const override { return m_window != nullptr; }
    void showWindowAt(const QPoint& topLeft, int width, int height) override;
    void setWindowVisible(bool visible) override;
    void setWindowTitle(const std::wstring& title) override;
    void placeWindowInTile(const QRect& bounds, const QRect& cell) override;
    /// What the window's minimum size and its layout allow.
    QSize leastWindowSize() const override;
    void respondTo(const Preferences* preferences) override;
    /// Runs once: takes this widget out of the window, hides it and deletes it later, and retires
    /// the window.
    void discard() override;

protected:
    /// A move of the window by its title bar that ends over the main view tab bar brings the view
    /// back there; the window's activation hands the keyboard to the view.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    // IQtWindowUser
    void onPostPositionChanged(const QtWindow* window, int x, int y) override;
    /// The isolated content decides; the window closes only when its area agreed and is gone.
    bool onDoClose(QtWindow* window) override;
    void onPostWindowStateChanged(QtWindow* window) override;

private:
    /// Gives the keyboard to the view of the window's canvas unless a widget on the screen has it.
    void giveKeyboardToView();

    IsolatedArrangementAreaContent* m_owner;
    /// Where the window stood when its frame was pressed.
    QPoint m_pressedAt;
    QPointer<QtWindow> m_window;
    bool m_discarded = false;
};

}  // namespace tovi
