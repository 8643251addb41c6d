/*
 * Makes the library's own definitions from two constant tables, one of menus and one of buttons.
 * Each row becomes a translated `Info` and then a definition, which registers itself while it is
 * constructed, so the order of the rows is the order of registration. The two vectors keep the
 * definitions alive until the destructor takes them apart from the last row back to the first.
 */
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/ToolDefinitions/BuiltInToolDefinitions.h>
#include <tovi/ToolDefinitions/ButtonToolDefinitionEx.h>
#include <tovi/ToolDefinitions/DropdownMenuToolDefinition.h>

#include <plix/Translator.h>

namespace tovi {
namespace {

// One table row. The key is used as it stands, while the text goes through the translator and
// serves as both caption and tooltip.
struct BuiltIn {
    const wchar_t* key;
    const wchar_t* text;
    const wchar_t* iconDir;
};

// Every menu comes before every button.
const BuiltIn kMenus[] = {
    {L"TOVITestDDMAssistPanelCommand", L"命令", L":/images/Friend/"},
    {L"TOVITestDDMCommand1", L"命令", L":/images/Tool/"},
    {L"TOVITestDDMCommand", L"", L""},
    {L"TOVITestDDMHelpCommand", L"帮助", L":/images/Help/"},
    {L"TOVITestDDMUserInfoCommand", L"用户信息", L":/images/User/"},
    {L"ZantheraFile", L"文件", L""},
};

const BuiltIn kButtons[] = {
    {L"TOVITestDDME1AssistPanelCommand", L"命令1", L":/images/Friend/"},
    {L"TOVITestDDME1Command", L"关闭", L":/images/Chat/"},
    {L"TOVITestDDME2AssistPanelCommand", L"命令2", L":/images/Newspaper/"},
    {L"TOVITestDDME2Command", L"打开", L":/images/Radio/"},
    {L"TOVITestDDME3AssistPanelCommand", L"关闭文档", L":/images/Tomato/"},
    {L"TOVITestDDME3Command", L"关闭文档", L":/images/Tool/"},
    {L"TOVITestDDME4AssistPanelCommand", L"关闭文档", L":/images/Watermelon/"},
    {L"HelpCommand", L"帮助", L":/images/Help/"},
    {L"UserInfoCommand", L"用户信息", L":/images/User/"},
};

plix::OwnerPtr<Info> infoOf(const BuiltIn& builtIn)
{
    const plix::TranslatorManager* translator = plix::TranslatorManager::Get();
    const std::wstring tooltip = translator->Translate("ZantheraFramework", std::wstring(builtIn.text));
    const std::wstring caption = translator->Translate("ZantheraFramework", std::wstring(builtIn.text));
    return plix::makeOwner<Info>(caption, tooltip, builtIn.iconDir);
}

}  // namespace

BuiltInToolDefinitions::BuiltInToolDefinitions()
{
    for (const BuiltIn& menu : kMenus) {
        plix::OwnerPtr<Info> info = infoOf(menu);
        m_menus.push_back(plix::makeOwner<DropdownMenuToolDefinition>(menu.key, info));
    }
    for (const BuiltIn& button : kButtons) {
        // The constructor takes the pointer by non-const reference, so it needs a named variable;
        // it is left empty, and the next turn makes a new one.
        plix::OwnerPtr<Info> info = infoOf(button);
        m_buttons.push_back(plix::makeOwner<ButtonToolDefinitionEx>(button.key, true, info));
    }
}

BuiltInToolDefinitions::~BuiltInToolDefinitions()
{
    // The language does not fix the order in which a vector destroys its elements, so they are
    // popped one by one from the back, buttons before menus.
    while (!m_buttons.empty())
        m_buttons.pop_back();
    while (!m_menus.empty())
        m_menus.pop_back();
}

}  // namespace tovi
