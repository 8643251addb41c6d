#pragma once

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/ColorCode.h>
#include <tovi/Base/BaseUtil/ETheme.h>
#include <tovi/Export.h>

#include <string>

namespace tovi {

/// Conversions between themes and their names and between palette codes and their keys, the
/// current theme, and the background colour of each theme.
class TOVI_EXPORT BaseUtil {
public:
    static const std::wstring s_themeLight;  // "Light"
    static const std::wstring s_themeDark;  // "Dark"
    static const std::wstring s_themeUnknown;  // "Unknown"

    /// "Light" or "Dark", exactly; any other name warns and gives `ETheme::Unknown`.
    static ETheme toTheme(const std::wstring& name);
    /// The name of a theme; any other value warns and gives "Unknown".
    static const std::wstring& toThemeName(ETheme theme);

    /// The theme the user chose, from the installed environment. Without one it warns
    /// "workBench is nullptr" and answers Dark.
    static ETheme currentTheme();

    /// The code of a palette key ("Text01"; case matters), or `ColorCode::Unknown`.
    static ColorCode toColorCode(const std::wstring& key);
    /// The key of a code, or an empty text for a code outside the table.
    static std::wstring toColorKey(ColorCode code);

    /// The background of a theme: built in as #E6E5E3 for Light and #191A1C for Dark until the
    /// host sets another. Null for a theme that has none.
    static const Color* backgroundColorOf(ETheme theme);
    /// Replaces the background of a theme; the other theme keeps its own.
    static void setBackgroundColor(ETheme theme, const Color& color);
};

}  // namespace tovi
