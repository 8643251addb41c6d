#pragma once

#include <tovi/Components/Qt/Window/IOperatedStage.h>
#include <tovi/Components/Qt/Window/IQtWindowUser.h>
#include <tovi/Components/Qt/Window/QtWindow.h>
#include <tovi/Export.h>

#include <QPointer>
#include <QSize>

class QWindow;

namespace tovi {

class Preferences;
class QtRibbonKeys;

/// The main window of the application: a frameless window that is its own user and shows the
/// desktop of one work stage at a time. Moves and state changes go to the operated stage; state
/// changes and close requests go out to the host as notifications.
///
/// Its least size never exceeds the room of the screen it is on: on a small or magnified screen
/// a window held wider than its screen would show neither its right side nor its buttons. The
/// least size asked for with `setMinimumSize`, before the show or after it, is kept, and bounded
/// anew as the window shows, moves to another screen or its screen's room changes.
///
/// The keyboard's place: when the widget that has the keyboard hides or moves away (a pallet
/// floats, docks or closes, a view or a stage goes), and when the window comes back to the front
/// without a widget on the screen to take the keyboard, the keyboard goes to the view on the main
/// canvas, not to the next field of the window, which would take it with its text selected and
/// let the next typed hotkey replace that text. Without a view on the screen the window holds
/// the keyboard itself until one comes, once the change has settled. F10, or Alt pressed and let
/// go alone, takes the keyboard to the ribbon (`QtRibbonKeys`).
class TOVI_EXPORT QtWorkBenchWindow : public QtWindow, public IQtWindowUser {
    Q_OBJECT
    Q_PROPERTY(bool ShouldIgnoreRecord READ ShouldIgnoreRecord)

public:
    /// `workBench` (not owned) is asked for the stage on close requests and Space.
    explicit QtWorkBenchWindow(IWorkBenchOfWindow* workBench);
    ~QtWorkBenchWindow() override;

    /// Embeds the desktop of `stage` in place of the operated one's; null operates none. A stage
    /// already operating in another window is refused with a warning.
    void operate(IOperatedStage* stage);
    IOperatedStage* operatedStage() const { return m_operatedStage; }
    /// Hands a saved preference change to the title bar; nothing without one.
    void respondTo(const Preferences* preferences);

    /// True while a stage is operated (the stage's answer).
    bool ShouldIgnoreRecord() const override;
    void setVisible(bool visible) override;
    /// Bounds the least size asked for to the room of the window's screen.
    void fitMinimumSizeToScreen();

protected:
    bool event(QEvent* event) override;
    /// Tab and Shift+Tab as Qt walks them; a hidden focus widget's keyboard goes to the view.
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

    void onPostDiscarded(QtWindow* window) override;
    bool onDoClose(QtWindow* window) override;

private:
    /// Gives the keyboard to the view shown on the main canvas of this window; false when none
    /// is on the screen.
    bool giveKeyboardToView();
    /// Holds the keyboard in the window itself, and hands it to the view once the change that
    /// took its widget away has settled, unless another widget has taken it by then.
    void holdKeyboardForView();
    /// Follows the screen of the window's native window, and that screen's room.
    void watchScreen();

    IWorkBenchOfWindow* m_workBench;
    IOperatedStage* m_operatedStage = nullptr;
    QSize m_wantedMinimumSize;
    QSize m_fittedMinimumSize;  // none yet: whatever least size the window has is the wanted one
    QPointer<QWindow> m_watchedWindow;
    QtRibbonKeys* m_ribbonKeys;  // a Qt child
    QMetaObject::Connection m_screenRoom;
};

}  // namespace tovi
