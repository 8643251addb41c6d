#pragma once

#include <cstdint>

namespace tovi {

/// The kind of an item or of an input control, one byte. Every item class publishes its kind as its
/// static constant `Type`; an input control carries the kind of the item that shows it. The values
/// are fixed: hosts and stored data rely on them.
enum class EItemType : std::uint8_t {
    ButtonControl = 0,  // also a check-list control
    ButtonEx = 1,
    PushButton = 2,
    CheckButton = 3,
    ColorButton = 4,
    DropDownButton = 5,
    ComboBoxButton = 6,
    CheckListButton = 7,
    CommonLineStyleButton = 8,
    Check = 9,
    List = 10,
    TreeNode = 11,
    TreeBoard = 12,
    NameValuePair = 13,
    NameValuePairs = 14,
    NameValuePairBlock = 15,
    Unused = 16,  // no class carries it
    FamilyTypes = 17,
    CheckGroup = 18,
    WidgetAgent = 19,
    DropdownMenuControl = 20,
    DropdownMenuEntry = 21,
    ContextMenu = 22,
    ProgressBar = 23,
    WorkspaceTab = 24,
    WorkspaceTabBar = 25,
    Text = 26,
    Tab = 27,
    TabBar = 28,
    Block = 29,
    Toolbar = 30,
    SearchBox = 31,
    FamilyPanel = 32,
    ColorControl = 33,
    FamilyTypeButton = 34,
    DropDownBoard = 35,
    Table = 36,
    TableRow = 37,
    TableHeaderNode = 38,
    TableRowHeaderButton = 39,
};

}  // namespace tovi
