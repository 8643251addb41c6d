/*
 * Turns an arrow folder into its per-state sub-folder and finds a picture in a folder through a
 * short-lived `Info`; no state is kept between calls.
 */
#include "ArrowPictures.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>

namespace tovi::arrowPictures {

namespace {

const wchar_t* const kStateNames[] = {L"On", L"Off"};

}  // namespace

std::wstring stateFolder(const std::wstring& folder, int state)
{
    if (folder.empty())
        return {};
    std::wstring path = folder;
    // With state 0, both `a/b` and `a/b/` give `a/b/On`.
    if (path.back() != L'/')
        path += L'/';
    if (state < 0 || state >= static_cast<int>(std::size(kStateNames)))
        TOVI_FAIL(return path);
    return path + kStateNames[state];
}

std::wstring picture(const std::wstring& folder, EIconSize size)
{
    const Info info(L"", L"", folder);
    return info.icon().get(size, EIconStatus::Normal, true);
}

}  // namespace tovi::arrowPictures
