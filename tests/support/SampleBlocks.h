#pragma once

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Toolbar.h>

#include <vector>

namespace tovi::test {

/// Appends `count` blocks of four captioned push buttons with the library's own icons, spaced as a
/// ribbon spaces them, and answers the buttons in order.
inline std::vector<ButtonEx*> addSampleBlocks(Toolbar& toolbar, int count)
{
    const wchar_t* icons[] = {L":/images/Tool", L":/images/Search", L":/images/File", L":/images/Friend"};
    const wchar_t* captions[] = {L"Tool", L"Find", L"Page", L"Team"};
    std::vector<ButtonEx*> buttons;
    for (int blockIndex = 0; blockIndex < count; ++blockIndex) {
        Block* block = toolbar.addBlock();
        Block::BlockAppearanceSetting& spacing = block->rBlockAppearanceSetting();
        spacing.leftSpacing = spacing.rightSpacing = 6;
        spacing.spacingBetweenControls = 4;
        for (int buttonIndex = 0; buttonIndex < 4; ++buttonIndex) {
            ButtonEx* button = block->addButton(EItemType::PushButton);
            button->assignInfo(Info(captions[buttonIndex], L"", icons[buttonIndex]));
            buttons.push_back(button);
        }
    }
    return buttons;
}

}  // namespace tovi::test
