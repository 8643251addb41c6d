#pragma once

#include <tovi/Components/Desktop.h>
#include <tovi/Components/Qt/Window/IOperatedStage.h>
#include <tovi/NotificationCenter/EWorkStage.h>

#include <plix/OwnerPtr.h>

namespace tovi {

class DesktopArrangementArea;
class DeveloperToolbar;
class Preferences;
class QtWindow;

/// One screen of the main window: a developer toolbar above a desktop laid out from the stage's
/// file. The welcome stage (kind 2) uses "WelcomeDesktopLayout.xml", the project stage (kind 3)
/// "Layout.xml". The main window operates one stage at a time and tells it of its activation,
/// moves and state changes, which the stage passes into its desktop's areas. Every hook does
/// nothing while the desktop has no area.
class WorkStage final : public IOperatedStage {
public:
    /// Builds the developer toolbar and then the desktop, and reads the layout; a kind other than
    /// 2 or 3 builds nothing.
    explicit WorkStage(EWorkStage kind);
    /// Lets the desktop release its areas first, then deletes desktop and developer toolbar.
    ~WorkStage();
    WorkStage(const WorkStage&) = delete;
    WorkStage& operator=(const WorkStage&) = delete;

    EWorkStage kind() const { return m_kind; }
    Desktop* desktop() const override { return m_desktop.get(); }
    DeveloperToolbar* developerToolbar() const { return m_developerToolbar.get(); }

    /// Set by the main window while it shows this stage.
    bool isOperating() const override { return m_operating; }
    void setOperating(bool operating) override { m_operating = operating; }

    void onPreActivated(QtWindow* window) override;
    /// Copies the window's position into the desktop area and lays it out.
    void onPostActivated(QtWindow* window) override;
    void onPreDeactivated(QtWindow* window) override;
    void onPostDeactivated(QtWindow* window) override;
    void onPostPositionChanged(QtWindow* window, int x, int y) override;
    void onPostWindowStateChanged(QtWindow* window) override;
    /// The journal records nothing of a shown stage.
    bool shouldIgnoreRecord() const override { return true; }
    /// Sends the change through the stage's areas.
    void respondTo(const Preferences* preferences);

private:
    DesktopArrangementArea* desktopArea() const;

    EWorkStage m_kind;
    bool m_operating = false;
    plix::OwnerPtr<DeveloperToolbar> m_developerToolbar;
    plix::OwnerPtr<Desktop> m_desktop;
};

}  // namespace tovi
