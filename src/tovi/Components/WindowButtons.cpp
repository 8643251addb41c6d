#include <tovi/Components/WindowButtons.h>

#include <tovi/Base/BaseUtil/Info.h>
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

struct Look {
    const wchar_t* key;
    const wchar_t* tooltip;  // empty: not translated
    const wchar_t* iconDir;
};

const Look kLooks[] = {
    {L"toviApplication", L"", L":/images/Application/YRT"},
    {L"toviMinimizeWindow", L"最小化", L":/images/Window/Minimize"},
    {L"toviMaximizeRestoreWindow", L"最大化", L":/images/Window/Maximize"},
    {L"toviCloseWindow", L"关闭", L":/images/Window/Close"},
    // Isolated windows' title bars give this button the back picture.
    {L"toviReturnToMainWindow", L"返回至主窗口", L":/images/Window/Minimize"},
};

std::wstring translated(const wchar_t* text)
{
    if (!*text)
        return std::wstring();
    return plix::TranslatorManager::Get()->Translate("ZantheraFramework", std::wstring(text));
}

}  // namespace

WindowButtons::WindowButtons()
{
    for (const Look& look : kLooks) {
        auto info = plix::makeOwner<Info>(std::wstring(), translated(look.tooltip), look.iconDir);
        m_definitions.push_back(plix::makeOwner<WindowButton>(look.key, std::move(info)));
    }
}

WindowButtons::~WindowButtons()
{
    while (!m_definitions.empty())
        m_definitions.pop_back();
}

}  // namespace tovi
