/*
 * Turns the stored icon size and arrow folder into a pixel count and a picture path. Both routes
 * first check the size against one table, because the setter accepts any value.
 */
#include "NameValuePairsAppearanceSetting.h"

#include "ArrowPictures.h"

#include <tovi/Base/Check.h>

#include <algorithm>

namespace tovi {

namespace {

constexpr EIconSize kPictureSizes[]
    = {EIconSize::Size8, EIconSize::Size16, EIconSize::Size24, EIconSize::Size32, EIconSize::Size48};

bool hasPictures(EIconSize size)
{
    return std::find(std::begin(kPictureSizes), std::end(kPictureSizes), size) != std::end(kPictureSizes);
}

}  // namespace

NameValuePairsAppearanceSetting::NameValuePairsAppearanceSetting() = default;
NameValuePairsAppearanceSetting::~NameValuePairsAppearanceSetting() = default;

int NameValuePairsAppearanceSetting::iconSize() const
{
    // Size24 yields 24, since the enumerator's value is the pixel count.
    if (!hasPictures(m_iconSize))
        TOVI_FAIL(return static_cast<int>(EIconSize::Size16));
    return static_cast<int>(m_iconSize);
}

std::wstring NameValuePairsAppearanceSetting::arrowIconPath(ArrowState state) const
{
    // An empty folder means no arrow and returns before the size check.
    if (m_arrowIconPath.empty())
        return {};
    // On is passed as 0 and Off as 1.
    return iconPath(arrowPictures::stateFolder(m_arrowIconPath, static_cast<int>(state)));
}

std::wstring NameValuePairsAppearanceSetting::iconPath(const std::wstring& folder) const
{
    // An unsupported size yields the folder itself, not a picture file.
    if (!hasPictures(m_iconSize))
        TOVI_FAIL(return folder);
    return arrowPictures::picture(folder, m_iconSize);
}

}  // namespace tovi
