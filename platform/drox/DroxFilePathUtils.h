#pragma once

#include <plix/Export.h>

#include <string>

namespace drox {

/// Where the product keeps its files.
class PLIX_EXPORT DroxFilePathUtils {
public:
    /// The base folder of the configuration files, ending in "/", for an executable in
    /// `executableFolder` (which ends in a separator). A folder set by the host wins; otherwise it is
    /// the nearest "share/tovi/" at or above the executable's folder, which serves the build tree as
    /// well as an installation (bin/ beside share/). When none is found, the executable's folder.
    static std::wstring GetConfigPath(const std::wstring& executableFolder);

    /// Makes `folder` the answer of every later `GetConfigPath`; an empty text restores the search.
    static void SetConfigPath(const std::wstring& folder);
};

}  // namespace drox
