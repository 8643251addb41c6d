/*
 * Forwards the edits of a drop-down menu command to the two controls it owns: rows and the menu
 * caption go to the menu control, the button's look and visibility to the button control, and
 * enabling to both. Where a control's method takes a source item, null is passed. The button
 * control's `Info` is the record of what the button shows, which later text edits build on, and
 * the arrow path is remembered here to drop repeated settings.
 */
#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/ToolDefinitions/DropdownMenuToolDefinition.h>

namespace tovi {

DropdownMenuToolDefinition::DropdownMenuToolDefinition(const wchar_t* key, plix::OwnerPtr<Info>& info)
    : ToolDefinition(DropdownMenuControl::Type, key)
{
    // The empty second `Info` means that the button has no separate look for the toggled state.
    plix::OwnerPtr<Info> noInfo;
    m_buttonControl = plix::makeOwner<ButtonControl>(static_cast<IButtonControlHandler*>(this), info, noInfo);
    // The order decides who gets `info`: the button control has already taken it, so the pointer
    // is empty here. Made first, the menu control would be handed the full one, and
    // `setButtonText` relies on the button control having it.
    m_menuControl = plix::makeOwner<DropdownMenuControl>(static_cast<IDropdownMenuControlHandler*>(this), info);
}

DropdownMenuToolDefinition::~DropdownMenuToolDefinition()
{
    m_customizeArrowIconPath.clear();
    // Left to the members' own order, the menu control would go first, since it is declared last;
    // the explicit resets put the button control before it.
    m_buttonControl.reset();
    m_menuControl.reset();
}

void DropdownMenuToolDefinition::addMenuItem(const Info& info, MenuItemType type)
{
    m_menuControl->addMenuItem(info, type, nullptr);
}

void DropdownMenuToolDefinition::insertMenuItem(int index, const Info& info, MenuItemType type)
{
    m_menuControl->insertMenuItem(index, info, type, nullptr);
}

void DropdownMenuToolDefinition::addMenuGroup()
{
    m_menuControl->addMenuGroup(nullptr);
}

void DropdownMenuToolDefinition::removeMenuItem(int index)
{
    m_menuControl->removeMenuItem(index, nullptr);
}

void DropdownMenuToolDefinition::renameMenuItem(int index, const std::wstring& caption)
{
    m_menuControl->renameMenuItem(index, caption, nullptr);
}

void DropdownMenuToolDefinition::renameMenuItem(int index, const Info& info)
{
    m_menuControl->renameMenuItemInfo(index, info, nullptr);
}

void DropdownMenuToolDefinition::selectMenuItem(int index)
{
    m_menuControl->selectMenuItem(index, nullptr);
}

void DropdownMenuToolDefinition::setCurrentIndex(int index)
{
    m_menuControl->selectMenuItem(index, nullptr);
}

void DropdownMenuToolDefinition::setMenuCaption(const std::wstring& caption)
{
    m_menuControl->setCaption(caption, nullptr);
}

void DropdownMenuToolDefinition::setCustomizeArrowPathforIndexOfButton(int index, const std::wstring& path)
{
    // The control takes an `Info`, so the path travels as its icon folder, with caption and
    // tooltip left empty.
    m_menuControl->setCustomizeArrowPathforIndexOfButton(index, Info(L"", L"", path), nullptr);
}

void DropdownMenuToolDefinition::setButtonInfo(const Info& info)
{
    // Buttons bound later, and hotkey records, take the control's Info: it must be the new one.
    if (Info* current = m_buttonControl->info())
        *current = info;
    m_buttonControl->setButtonInfo(info, nullptr);
}

void DropdownMenuToolDefinition::setCustomizeAppearanceSetting(plix::OwnerPtr<ButtonAppearanceSetting>& setting)
{
    m_buttonControl->setCustomizeAppearanceSetting(setting, nullptr);
}

void DropdownMenuToolDefinition::setButtonText(const std::wstring& text)
{
    const Info* oldInfo = m_buttonControl->info();
    TOVI_CHECK(oldInfo, "oldInfo为空", return );
    // Only the folder comes from the old `Info`: caption "Open" with folder ":/a/" and the new
    // text "Save" give caption "Save", tooltip "Save" and folder ":/a/".
    setButtonInfo(Info(text, text, oldInfo->iconDir()));
}

void DropdownMenuToolDefinition::setCustomizeArrowIconPath(const std::wstring& path)
{
    // The remembered path starts out empty, so a first call with an empty path sends nothing
    // either. Setting "a", "a" and "b" in turn sends twice.
    if (path == m_customizeArrowIconPath)
        return;
    // Stored before it is sent, so whoever reads `customizeArrowIconPath` during the call below
    // gets the new path, and setting the same path again from there ends at the test above.
    m_customizeArrowIconPath = path;
    m_buttonControl->setCustomizeArrowIconInfo(Info(L"", L"", path), nullptr);
}

void DropdownMenuToolDefinition::setVisible(bool visible)
{
    if (m_buttonControl)
        m_buttonControl->setVisible(visible);
}

void DropdownMenuToolDefinition::setEnable(bool enabled)
{
    if (m_buttonControl)
        m_buttonControl->setEnabled(enabled);
    if (m_menuControl)
        m_menuControl->setDropDownBoardEnable(enabled, nullptr);
}

void DropdownMenuToolDefinition::onCurrentIndexChanged(int, Item*) { }
void DropdownMenuToolDefinition::onCheckStatusChanged(int, bool) { }
void DropdownMenuToolDefinition::onClicked() { }
void DropdownMenuToolDefinition::onChecked(bool) { }

// Holds for derived menus too unless they override it; for a `ButtonToolDefinition` the
// constructor's flag decides instead.
bool DropdownMenuToolDefinition::onSupportToSelect() const
{
    return false;
}

}  // namespace tovi
