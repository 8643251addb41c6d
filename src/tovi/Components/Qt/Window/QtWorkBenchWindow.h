#pragma once

#include <tovi/Components/Qt/Window/IOperatedStage.h>
#include <tovi/Components/Qt/Window/IQtWindowUser.h>
#include <tovi/Components/Qt/Window/QtWindow.h>
#include <tovi/Export.h>

namespace tovi {

class Preferences;

/// The main window of the application: a frameless window that is its own user and shows the
/// desktop of one work stage at a time. Moves and state changes go to the operated stage; state
/// changes and close requests go out to the host as notifications.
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

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

    void onPostDiscarded(QtWindow* window) override;
    bool onDoClose(QtWindow* window) override;

private:
    IWorkBenchOfWindow* m_workBench;
    IOperatedStage* m_operatedStage = nullptr;
};

}  // namespace tovi
