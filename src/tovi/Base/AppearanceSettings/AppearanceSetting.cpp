/*
 * Builds a setting and makes its optional sub-settings when they are first asked for. The
 * constructor and the public `setStyle` both run the private two-argument `setStyle`, which fills
 * the fields and tells the two callers apart by its flag.
 */
#include "AppearanceSetting.h"

#include "OnFirstUse.h"

namespace tovi {

bool AppearanceSetting::s_isInReplay = false;
std::wstring AppearanceSetting::s_defaultFontFamily = L"微软雅黑";
std::wstring AppearanceSetting::s_fontFamily = L"微软雅黑";
const int AppearanceSetting::s_fontSize = 12;

AppearanceSetting::AppearanceSetting(EStyle style) : m_style(style)
{
    // All members have their defaults by now, so the style overwrites just the fields it names.
    setStyle(style, true);
}

AppearanceSetting::~AppearanceSetting() = default;

void AppearanceSetting::setStyle(EStyle style)
{
    // False keeps a caption choice made since construction, because the main toolbar styles turn
    // captions on only for a new setting.
    setStyle(style, false);
}

DropdownMenuAppearanceSetting* AppearanceSetting::dropdownMenuAppearanceSetting()
{
    return onFirstUse(m_dropdownMenu);
}

ScrollbarAppearanceSetting* AppearanceSetting::scrollbarAppearanceSetting()
{
    return onFirstUse(m_scrollbar);
}

SearchBoxAppearanceSetting* AppearanceSetting::searchBoxAppearanceSetting()
{
    return onFirstUse(m_searchBox);
}

TreeViewAppearanceSetting* AppearanceSetting::treeViewAppearanceSetting()
{
    return onFirstUse(m_treeView);
}

FamilyTypesAppearanceSetting* AppearanceSetting::familyTypesAppearanceSetting()
{
    return onFirstUse(m_familyTypes);
}

ColorControlAppearanceSetting* AppearanceSetting::colorControlAppearanceSetting()
{
    return onFirstUse(m_colorControl);
}

TextAppearanceSetting* AppearanceSetting::textAppearanceSetting()
{
    return onFirstUse(m_text);
}

ListAppearanceSetting* AppearanceSetting::listAppearanceSetting()
{
    return onFirstUse(m_list);
}

ButtonAppearanceSetting* AppearanceSetting::buttonAppearanceSetting()
{
    return onFirstUse(m_button);
}

// The same type as `buttonAppearanceSetting` but an object of its own, so styling the scroll
// buttons leaves the other buttons alone.
ButtonAppearanceSetting* AppearanceSetting::scrollButtonAppearanceSetting()
{
    return onFirstUse(m_scrollButton);
}

DropDownBoardAppearanceSetting* AppearanceSetting::dropDownBoardAppearanceSetting()
{
    return onFirstUse(m_dropDownBoard);
}

ProgressBarAppearanceSetting* AppearanceSetting::progressBarAppearanceSetting()
{
    return onFirstUse(m_progressBar);
}

}  // namespace tovi
