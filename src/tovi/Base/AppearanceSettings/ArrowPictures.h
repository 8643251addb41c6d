#pragma once

#include <tovi/Base/BaseUtil/Icon.h>

#include <string>

namespace tovi::arrowPictures {

/// The sub-folder of an arrow folder for a state: "On" for 0, "Off" for 1. Empty for an empty
/// folder; another state asserts and adds nothing.
std::wstring stateFolder(const std::wstring& folder, int state);

/// The checked path of the square picture of a size in a folder, or an empty path when none loads.
std::wstring picture(const std::wstring& folder, EIconSize size);

}  // namespace tovi::arrowPictures
