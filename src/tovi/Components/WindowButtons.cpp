/*
 * Builds the fixed set of title bar commands and holds them for as long as the WindowButtons
 * object lives. The constructor turns each row of a table of keys, tooltips and icon paths into a
 * command whose click handler is empty, then adds the developer toolbar switch and finally the
 * return command. The switch is the one command that acts: it asks the work bench afresh on each
 * click and each status refresh, and keeps no state of its own.
 */
#include <tovi/Components/WindowButtons.h>

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Components/DeveloperToolbar.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>

#include <plix/Translator.h>

#include <string>

namespace tovi {
namespace {

/// A command that only carries a key and a look.
class WindowButton final : public ButtonToolDefinition {
public:
    WindowButton(const wchar_t* key, plix::OwnerPtr<Info> info) : ButtonToolDefinition(key, false, info) { }
    void onClicked() override { }
};

/// Shows or hides the project stage's developer toolbar; which picture a bound button shows
/// follows that button's own toggled state.
class ShowHideDeveloperToolbarButton final : public ButtonToolDefinition {
public:
    ShowHideDeveloperToolbarButton(plix::OwnerPtr<Info> info, plix::OwnerPtr<Info> toggled)
        : ButtonToolDefinition(L"toviShowHideDeveloperToolbar", false, info, std::move(toggled))
    {
    }

    void onClicked() override
    {
        // Looked up on each click, since the work bench may not exist yet or may have no toolbar;
        // in either case the click does nothing.
        DeveloperToolbar* toolbar = WorkBench::exists() ? WorkBench::get()->developerToolbar() : nullptr;
        if (toolbar)
            toolbar->setVisible(!toolbar->visible());
    }

    void onRefreshStatus() override
    {
        if (!WorkBench::exists())
            return;
        const bool allowed = WorkBench::get()->developerToolbarEnabled();
        buttonControl()->setVisible(allowed);
        buttonControl()->setEnabled(allowed);
    }
};

struct Look {
    const wchar_t* key;
    const wchar_t* tooltip;  // empty: not translated
    const wchar_t* iconDir;
};

// Plain literals, so the table needs no translator while statics are initialized; the tooltips are
// translated when the constructor runs.
const Look kLooks[] = {
    {L"toviApplication", L"", L":/images/Application/YRT"},
    {L"toviMinimizeWindow", L"最小化", L":/images/Window/Minimize"},
    {L"toviMaximizeRestoreWindow", L"最大化", L":/images/Window/Maximize"},
    {L"toviCloseWindow", L"关闭", L":/images/Window/Close"},
};

// Registered after the developer-toolbar switch. Isolated windows' title bars give this button
// the back picture.
const Look kReturnLook = {L"toviReturnToMainWindow", L"返回至主窗口", L":/images/Window/Minimize"};

std::wstring translated(const wchar_t* text)
{
    if (!*text)
        return std::wstring();
    return plix::TranslatorManager::Get()->Translate("ZantheraFramework", std::wstring(text));
}

}  // namespace

WindowButtons::WindowButtons()
{
    auto add = [this](const Look& look) {
        auto info = plix::makeOwner<Info>(std::wstring(), translated(look.tooltip), look.iconDir);
        m_definitions.push_back(plix::makeOwner<WindowButton>(look.key, std::move(info)));
    };
    for (const Look& look : kLooks)
        add(look);
    const std::wstring hide = translated(L"隐藏开发栏");
    const std::wstring show = translated(L"显示开发栏");
    // The first look serves the untoggled button and offers to hide the toolbar; the second serves
    // the toggled one and offers to show it.
    m_definitions.push_back(plix::makeOwner<ShowHideDeveloperToolbarButton>(
        plix::makeOwner<Info>(hide, hide, L":/images/Bulb/"), plix::makeOwner<Info>(show, show, L":/images/BulbOff/")));
    add(kReturnLook);
}

WindowButtons::~WindowButtons()
{
    // A vector does not promise in which order it destroys its elements, so they are popped one by
    // one from the back.
    while (!m_definitions.empty())
        m_definitions.pop_back();
}

}  // namespace tovi
