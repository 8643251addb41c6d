/*
 * Defines the buttons and the drop-down menu of the hostile host. A hook does its own work, if it
 * has some, and then calls HostileHost::answer() with up to two follow-ups: the first takes away
 * what the call came through, the second calls back in, often into the same hook. HostileCommands
 * makes the buttons with their actions and owns them together with the menu; buttons and menu keep
 * a reference to the host, which must outlive them.
 */
#include "HostileCommands.h"

#include "HostileHost.h"

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Components/ColorPicker.h>
#include <tovi/Components/GraphicsCanvas.h>
#include <tovi/Util/Utility/Utility.h>

#include <QCursor>

HostileCommand::HostileCommand(
    HostileHost& host, const wchar_t* key, const wchar_t* caption, std::function<void()> action)
    : ButtonToolDefinition(key, false, plix::makeOwner<tovi::Info>(caption, caption, L":/images/Help")),
      m_host(host),
      m_action(std::move(action))
{
}

void HostileCommand::onClicked()
{
    // A copy of the key, so that the call ending the bracket names the same command as the one
    // that opened it. A click repeated from the answer opens and closes a bracket of its own
    // inside this one.
    const std::wstring id = key();
    tovi::Utility::setExecutingCommand(id, true, nullptr);
    if (m_action)
        m_action();
    m_host.answer("ButtonToolDefinition::onClicked", {{}, [this] { onClicked(); }});
    tovi::Utility::setExecutingCommand(id, false, nullptr);
}

void HostileCommand::onChecked(bool checked)
{
    // The follow-up sets the button to the opposite of what was just reported: told true, it calls
    // setChecked(false).
    m_host.answer(
        "ButtonToolDefinition::onChecked", {{}, [this, checked] { buttonControl()->setChecked(!checked, nullptr); }});
}

void HostileCommand::onRefreshStatus()
{
    m_host.answer("ToolDefinition::onRefreshStatus", {{}, [] { tovi::Utility::refreshStatus(); }});
}

HostileMenu::HostileMenu(HostileHost& host)
    : DropdownMenuToolDefinition(L"HostileMenu", plix::makeOwner<tovi::Info>(L"Menu", L"Menu", L":/images/Help")),
      m_host(host)
{
}

void HostileMenu::fill()
{
    // A row count above zero means the menu is already filled, so repeated calls add no
    // duplicates; only removeRows() makes a refill possible.
    if (m_rows > 0)
        return;
    const std::pair<const wchar_t*, MenuItemType> rows[]
        = {{L"First", tovi::DropdownMenuControlAdpatation::PushButtonItem},
            {L"Second", tovi::DropdownMenuControlAdpatation::PushButtonItem},
            {L"Ticked", tovi::DropdownMenuControlAdpatation::CheckButtonItem},
            {L"Either", tovi::DropdownMenuControlAdpatation::ExclusiveCheckButtonItem},
            {L"Or", tovi::DropdownMenuControlAdpatation::ExclusiveCheckButtonItem}};
    for (const auto& [caption, type] : rows) {
        addMenuItem(tovi::Info(caption), type);
        ++m_rows;
    }
}

void HostileMenu::removeRows()
{
    // Rows go from the last to the first, so the indexes still to come do not shift: five rows go
    // as 4, 3, 2, 1, 0. The count drops before the call, so a nested removeRows() goes on with the
    // next row and does not remove the same one twice.
    while (m_rows > 0)
        removeMenuItem(--m_rows);
}

void HostileMenu::onCurrentIndexChanged(int index, tovi::Item*)
{
    m_host.answer("DropdownMenuToolDefinition::onCurrentIndexChanged",
        {[this] { removeRows(); }, [this, index] { selectMenuItem(index); }});
}

void HostileMenu::onCheckStatusChanged(int row, bool checked)
{
    // The second follow-up calls this hook directly with the state reversed, so nested answers
    // alternate between true and false for the same row.
    m_host.answer("DropdownMenuToolDefinition::onCheckStatusChanged",
        {[this] { removeRows(); }, [this, row, checked] { onCheckStatusChanged(row, !checked); }});
}

void HostileMenu::onClicked()
{
    tovi::Utility::setExecutingCommand(key(), true, nullptr);
    m_host.answer("DropdownMenuToolDefinition::onClicked", {[this] { removeRows(); }, [this] { onClicked(); }});
    // The literal is the key that the constructor gave the base class, so the bracket ends without
    // reading anything from the menu after the answer.
    tovi::Utility::setExecutingCommand(L"HostileMenu", false, nullptr);
}

void HostileMenu::onChecked(bool)
{
    m_host.answer("ButtonToolDefinition::onChecked", {[this] { removeRows(); }, {}});
}

void HostileMenu::onRefreshStatus()
{
    m_host.answer("ToolDefinition::onRefreshStatus", {[this] { removeRows(); }, {}});
}

HostileCommands::HostileCommands(HostileHost& host) : m_host(host), m_menu(host)
{
    add(L"HostilePush", L"Push", [] {});
    add(L"HostileCheck", L"Check", [] {});
    // Must directly follow the add() of HostileCheck, since it takes the last command. The pointer
    // survives later additions because the vector moves only the owning pointers, not the
    // commands.
    m_check = m_commands.back().get();
    // Without an active project there is nowhere to put a view, and the click does nothing but
    // answer.
    add(L"HostileNewView", L"New view", [&host] {
        if (HostileProject* project = host.projects().active())
            project->openView();
    });
    add(L"HostileNewProject", L"New project", [&host] { host.projects().open(); });
    add(L"HostileHome", L"Home", [] {
        if (tovi::WorkBench::exists())
            tovi::WorkBench::get()->setWorkStage(tovi::EWorkStage::WelcomePanel);
    });
    add(L"HostileBoard", L"Board", [&host] { host.act(Hostility::Answer::Board); });
    add(L"HostileColour", L"Colour", [&host] {
        // The popup is anchored to a one-pixel rectangle at the cursor. The picked colour is
        // ignored; the pick only serves as one more place to answer from.
        tovi::ColorPicker::getInstance()->popup(QRect(QCursor::pos(), QSize(1, 1)),
            [&host](const tovi::Color&) { host.answer("ColorPicker pick handler"); });
    });
    add(L"HostilePreferences", L"Preferences", [] {
        if (tovi::WorkBench::exists())
            tovi::WorkBench::get()->showPreferenceSettingDialog();
    });
    add(L"HostileFloat", L"Float", [&host] { host.content().floatPallet(); });
    // A pick of a range on the canvas, which the user ends with the canvas's finish button.
    add(L"HostileRange", L"Range", [] {
        if (tovi::GraphicsCanvas* canvas = tovi::GraphicsCanvas::get())
            canvas->showOkCancelButtons(L"Pick a range");
    });
    add(L"HostileHide", L"Hide", [&host] { host.content().toggleArea(); });
}

void HostileCommands::add(const wchar_t* key, const wchar_t* caption, std::function<void()> action)
{
    m_commands.push_back(std::make_unique<HostileCommand>(m_host, key, caption, std::move(action)));
}
