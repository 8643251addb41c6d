#pragma once

#include <tovi/Base/BaseUtil/ETheme.h>
#include <tovi/Export.h>

namespace tovi {

class ColorPalette;

/// What the foundation needs to know from above about looks: the theme the user chose and the
/// palette in use. The work bench installs one; a test installs its own, so that styles, colours
/// and icons work with no work bench in the process. Without one, the theme is Dark and there is
/// no palette.
class TOVI_EXPORT IAppearanceEnvironment {
public:
    virtual ~IAppearanceEnvironment() = default;

    /// The chosen theme. An environment that cannot tell warns and answers Dark.
    virtual ETheme currentTheme() const = 0;
    /// The palette whose current board gives the colours, or null.
    virtual ColorPalette* colorPalette() const = 0;

    /// The installed environment, or null.
    static IAppearanceEnvironment* get();
    /// Installs `environment` (not owned; null removes it) and answers the one installed before.
    /// The caller keeps it alive while it is installed.
    static IAppearanceEnvironment* install(IAppearanceEnvironment* environment);
};

}  // namespace tovi
