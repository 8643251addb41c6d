#include "Hostility.h"

#include <algorithm>
#include <iterator>
#include <sstream>

namespace {

const char* const kAnswerNames[] = {"nothing", "delete-sender", "delete-view", "delete-panel", "delete-pallet",
    "delete-menu", "close-windows", "bring-back-windows", "tile-windows", "switch-stage", "switch-project",
    "switch-theme", "again", "own-objects", "bad-values", "board"};
static_assert(std::size(kAnswerNames) == std::size_t(Hostility::Answer::Count), "one name for each answer");

// Answers nest: an answer calls the library, which calls the host again. Two levels of answers
// reach every re-entry that matters, and keep a run from recursing without end.
constexpr int kDeepest = 2;

}  // namespace

const char* Hostility::nameOf(Answer answer)
{
    return kAnswerNames[std::size_t(answer)];
}

const std::vector<const char*>& Hostility::inventory()
{
    static const std::vector<const char*> calls = {// The views, projects and their manager.
        "IAssetDisplay::activate", "IAssetDisplay::close", "IAssetDisplay::caption", "IAssetDisplay::fullCaption",
        "IAssetDisplay::qtWidget", "IAssetDisplay::projectDisplay", "IAssetDisplay::isChecked",
        "IProjectDisplay::setActive", "IProjectDisplay::isActive", "IProjectDisplay::isClosing",
        "IProjectDisplay::setAssetDisplayOrder", "IProjectDisplay::assetDisplayOrder",
        "IProjectDisplay::assetDisplayCount", "IProjectDisplay::assetDisplayById", "IProjectDisplay::assetDisplayList",
        "IProjectDisplay::caption", "IProjectDisplay::displayManager", "IDisplayManager::setShowingAllProjects",
        "IDisplayManager::isShowingAllProjects", "IDisplayManager::projectDisplayList",
        // Commands.
        "ButtonToolDefinition::onClicked", "ButtonToolDefinition::onChecked", "ToolDefinition::onRefreshStatus",
        "DropdownMenuToolDefinition::onCurrentIndexChanged", "DropdownMenuToolDefinition::onCheckStatusChanged",
        "DropdownMenuToolDefinition::onClicked", "ICommandManager::RunCommand", "ColorPicker pick handler",
        "IItemEventHandler::onCurrentIndexChanged(ContextMenu)",
        // Events of the notification centre, out of the library.
        "ConfigurationsEventArgs", "MinorConfigurationsEventArgs", "ProcessKeyEventArgs", "CombineKeyEventArgs",
        "HotkeysEventArgs", "WorkStagePreSwitchedEventArgs", "WorkStagePostSwitchedEventArgs",
        "MainWindowALiveChangedEventArgs", "WindowStateChangedEventArgs", "PreCloseApplicationEventArgs",
        "CloseDesktopEventArgs", "PreferencesChangedEventArgs", "SwitchWorkspaceEventArgs", "OkCancelEventArgs",
        "ValueInputChangeEventArgs", "GetDynamicPanelEventArgs",
        // Events into the library, which a host hears as well.
        "eInput AssetDisplayEventArgs", "eInput ProjectDisplayEventArgs", "eInput DisplayManagerEventArgs",
        "eInput AnnouncementEventArgs",
        // Value inputs.
        "ITextControlObserver::onValidateText",
        // The host's layout content and its pallet.
        "ArrangementAreaContent::qtWidget", "ArrangementAreaContent::onPostParentChanged",
        "ArrangementAreaContent::onPostGeometryChanged", "ArrangementAreaContent::onPostVisibilityChanged",
        "ArrangementAreaContent::onPostOpacityChanged", "ArrangementAreaContent::onEvent",
        "ArrangementAreaContent::onPostConnectedWithArrangementArea",
        "ArrangementAreaContent::onPreDisconnectedFromArrangementArea", "IPalletEventHandler::onHeaderTabChanged",
        "IPalletEventHandler::onHeaderButtonClicked", "IPalletEventHandler::onKeyEvent",
        // Preferences, the journal and the application object.
        "IPreferencesResponder::respondTo", "JournalUtils check data", "IApplication::GetSplashScreen",
        "IApplication::GetMainWindow", "IAppSplashScreen::SetProgressValue", "IAppSplashScreen::SetMessage",
        "IAppWindow::GetWindowId"};
    return calls;
}

Hostility::Hostility(unsigned seed) : m_random(seed ^ 0x5eedu) { }

void Hostility::count(const char* call)
{
    ++m_total;
    ++m_answers[call][Answer::Nothing];
}

Hostility::Answer Hostility::answer(const char* call)
{
    ++m_total;
    Answer answer = Answer::Nothing;
    // Half the calls are answered politely: a host that always answers with havoc never lets the
    // user reach the deeper states.
    if (m_awake && m_depth < kDeepest && pick(2) == 0)
        answer = Answer(1 + pick(int(Answer::Count) - 1));
    if (m_skipped.count(answer))
        answer = Answer::Nothing;
    ++m_answers[call][answer];
    if (answer != Answer::Nothing)
        note(std::string(m_depth, ' ') + call + ": " + nameOf(answer));
    return answer;
}

void Hostility::note(const std::string& step)
{
    constexpr std::size_t kKept = 40;
    m_trace.push_back(step);
    if (m_trace.size() > kKept)
        m_trace.pop_front();
}

std::string Hostility::summary() const
{
    const std::vector<const char*>& calls = inventory();
    const long kinds
        = std::count_if(calls.begin(), calls.end(), [this](const char* call) { return m_answers.count(call) != 0; });
    std::ostringstream out;
    out << m_total << " calls into the host, " << kinds << " of " << calls.size() << " kinds";
    return out.str();
}
