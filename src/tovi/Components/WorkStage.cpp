/*
 * Builds one screen's toolbar and desktop from the table row that matches its kind, then turns the
 * main window's hooks into calls and events on the desktop's area. Each hook that does something
 * fetches that area afresh through desktopArea() and ends quietly on null, so hooks may arrive for
 * a stage that built nothing.
 */
#include <tovi/Components/WorkStage.h>

#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Components/Desktop.h>
#include <tovi/Components/DeveloperToolbar.h>
#include <tovi/Components/Qt/Window/QtWindow.h>

namespace tovi {
namespace {

struct StageFiles {
    EWorkStage kind;
    const wchar_t* developerToolbarKey;
    const wchar_t* toolbarFile;
    const wchar_t* desktopKey;
    const wchar_t* layoutFile;
};

// Both rows name the same toolbar file; the keys and the layout file tell the stages apart.
constexpr StageFiles kStages[] = {
    {EWorkStage::WelcomePanel, L"WelcomeDeveloperToolbar", L"DeveloperToolbar.xml", L"WelcomeDesktop",
        L"WelcomeDesktopLayout.xml"},
    {EWorkStage::Desktop, L"DeveloperToolbar", L"DeveloperToolbar.xml", L"Desktop", L"Layout.xml"},
};

}  // namespace

WorkStage::WorkStage(EWorkStage kind) : m_kind(kind)
{
    for (const StageFiles& stage : kStages) {
        if (stage.kind != kind)
            continue;
        m_developerToolbar = plix::makeOwner<DeveloperToolbar>(stage.developerToolbarKey, stage.toolbarFile);
        m_desktop = plix::makeOwner<Desktop>(stage.desktopKey);
        m_desktop->initialize(stage.layoutFile, false);
    }
}

WorkStage::~WorkStage()
{
    // Null for a kind that matched no table row.
    if (m_desktop)
        m_desktop->releaseArrangementArea();
    m_desktop = nullptr;
    m_developerToolbar = nullptr;
}

DesktopArrangementArea* WorkStage::desktopArea() const
{
    ArrangementArea* area = m_desktop ? m_desktop->arrangementArea() : nullptr;
    return area ? area->desktop() : nullptr;
}

void WorkStage::onPreActivated(QtWindow*)
{
    if (DesktopArrangementArea* area = desktopArea())
        area->setOperative(true);
}

void WorkStage::onPostActivated(QtWindow* window)
{
    // Activation reuses the move hook: a window at (40, 30) puts the area at (40, 30) and submits
    // the layout even if it never moved.
    if (window)
        onPostPositionChanged(window, window->x(), window->y());
}

void WorkStage::onPreDeactivated(QtWindow*)
{
    if (DesktopArrangementArea* area = desktopArea())
        area->setOperative(false);
}

void WorkStage::onPostDeactivated(QtWindow*) { }

void WorkStage::onPostPositionChanged(QtWindow*, int x, int y)
{
    DesktopArrangementArea* area = desktopArea();
    if (!area)
        return;
    area->setGlobalPos(x, y);
    // A non-null area from desktopArea() proves that m_desktop and its arrangementArea() are
    // non-null too, so neither is tested again.
    m_desktop->arrangementArea()->submit(false);
}

void WorkStage::onPostWindowStateChanged(QtWindow* window)
{
    DesktopArrangementArea* area = desktopArea();
    if (!area || !window)
        return;
    WindowStateChangedArrangmentAreaEvent event(area, static_cast<int>(window->windowState()));
    m_desktop->arrangementArea()->sendEvent(&event);
}

void WorkStage::respondTo(const Preferences* preferences)
{
    DesktopArrangementArea* area = desktopArea();
    if (!area)
        return;
    PreferencesChangedAreaEvent event(area, preferences);
    event.send();
}

}  // namespace tovi
