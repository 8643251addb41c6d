#pragma once

#include <tovi/Base/InputControls/ButtonControl.h>
#include <tovi/Base/InputControls/DropdownMenuControl.h>
#include <tovi/ToolDefinitions/ToolDefinition.h>

#include <plix/OwnerPtr.h>

#include <string>

namespace tovi {

class ButtonAppearanceSetting;
class Info;

/// A drop-down menu command: owns the `DropdownMenuControl` whose rows every bound board shows and
/// the `ButtonControl` of the drop-down button, and handles both. The definition's `Info` belongs
/// to the button control; the menu control holds none.
///
/// Every edit below goes to its control without a source item, so every bound board or button
/// hears it. By default picking a row, clicking or checking does nothing: the host overrides the
/// handler operations it needs.
class TOVI_EXPORT DropdownMenuToolDefinition : public ToolDefinition,
                                               public IDropdownMenuControlHandler,
                                               public IButtonControlHandler {
public:
    using MenuItemType = DropdownMenuControlAdpatation::MenuItemType;

    static EItemType Type() { return DropdownMenuControl::Type; }

    /// Registers under `key`; the button control takes `info`, which is left empty.
    DropdownMenuToolDefinition(const wchar_t* key, plix::OwnerPtr<Info>& info);
    DropdownMenuToolDefinition(const wchar_t* key, plix::OwnerPtr<Info>&& info) : DropdownMenuToolDefinition(key, info)
    {
    }
    /// Destroys the button control, then the menu control, then leaves the registry.
    ~DropdownMenuToolDefinition() override;

    DropdownMenuControl* dropdownMenuControl() const { return m_menuControl.get(); }
    ButtonControl* dropdownButtonControl() const { return m_buttonControl.get(); }
    const std::wstring& customizeArrowIconPath() const { return m_customizeArrowIconPath; }

    // Menu edits.
    void addMenuItem(const Info& info, MenuItemType type);
    void insertMenuItem(int index, const Info& info, MenuItemType type);
    void addMenuGroup();
    void removeMenuItem(int index);
    void renameMenuItem(int index, const std::wstring& caption);
    void renameMenuItem(int index, const Info& info);
    void selectMenuItem(int index);
    /// The same as `selectMenuItem`.
    void setCurrentIndex(int index);
    void setMenuCaption(const std::wstring& caption);
    /// The icon folder of the picture beside row `index`.
    void setCustomizeArrowPathforIndexOfButton(int index, const std::wstring& path);

    // Button edits.
    /// Shows `info` on every button of the command, and keeps it as the drop-down button
    /// control's `Info` (when it has one), which buttons bound from now on show too.
    void setButtonInfo(const Info& info);
    void setCustomizeAppearanceSetting(plix::OwnerPtr<ButtonAppearanceSetting>& setting);
    /// A new caption and tooltip, keeping the icon folder. Warns "oldInfo为空" when the button
    /// control has no `Info`.
    void setButtonText(const std::wstring& text);
    /// The icon folder of the drop-down arrow; an unchanged path sends nothing.
    void setCustomizeArrowIconPath(const std::wstring& path);

    /// Only the drop-down button's visibility; the menu's stays.
    void setVisible(bool visible);
    /// The drop-down button and the boards.
    void setEnable(bool enabled);

    void onCurrentIndexChanged(int index, Item* item) override;
    using IDropdownMenuControlHandler::onCheckStatusChanged;
    void onCheckStatusChanged(int row, bool checked) override;
    void onClicked() override;
    void onChecked(bool checked) override;
    bool onSupportToSelect() const override;

private:
    std::wstring m_customizeArrowIconPath;
    plix::OwnerPtr<ButtonControl> m_buttonControl;
    plix::OwnerPtr<DropdownMenuControl> m_menuControl;
};

}  // namespace tovi
