/*
 * Converts themes and palette codes to and from text, asks the installed environment for the
 * current theme, and keeps one background colour per theme in a shared map. Lookups by name are
 * exact and fall back to `Unknown`. The map has no lock, and `setBackgroundColor` changes what
 * `backgroundColorOf` finds.
 */
#include "BaseUtil.h"

#include <tovi/Base/BaseUtil/AppearanceEnvironment.h>
#include <tovi/Base/Check.h>

#include <array>
#include <unordered_map>

namespace tovi {

const std::wstring BaseUtil::s_themeLight = L"Light";
const std::wstring BaseUtil::s_themeDark = L"Dark";
const std::wstring BaseUtil::s_themeUnknown = L"Unknown";

namespace {

// In code order: the key of code n is kColorKeys[n].
const std::array<const wchar_t*, kColorCodeCount> kColorKeys = {
    L"Text01",
    L"Text02",
    L"Text03",
    L"Button01",
    L"Button02",
    L"Label01",
    L"Label02",
    L"Panel01",
    L"Panel02",
    L"Panel03",
    L"PanelM",
    L"Input01",
    L"Input02",
    L"Line01",
    L"Line02",
    L"Line03",
    L"TopT2",
    L"TopT1",
    L"TopB2",
    L"TopB1",
    L"TopTag1",
    L"B01",
    L"B02",
    L"B03",
    L"B04",
    L"M101",
    L"M102",
    L"M201",
    L"M202",
    L"M301",
    L"M302",
    L"Transparent",
};

std::unordered_map<ETheme, Color>& backgrounds()
{
    static std::unordered_map<ETheme, Color> table;
    // Filled on first use, so the colours are there even for a call made while other statics are
    // still being built.
    if (table.empty()) {
        table.emplace(ETheme::Light, Color("#E6E5E3"));
        table.emplace(ETheme::Dark, Color("#191A1C"));
    }
    return table;
}

}  // namespace

ETheme BaseUtil::toTheme(const std::wstring& name)
{
    if (name == s_themeLight)
        return ETheme::Light;
    if (name == s_themeDark)
        return ETheme::Dark;
    TOVI_WARN(QStringLiteral("Don't know this theme name! \"%1\"").arg(QString::fromStdWString(name)));
    return ETheme::Unknown;
}

const std::wstring& BaseUtil::toThemeName(ETheme theme)
{
    switch (theme) {
    case ETheme::Light:
        return s_themeLight;
    case ETheme::Dark:
        return s_themeDark;
    default:
        break;
    }
    TOVI_WARN("Don't know this theme!");
    return s_themeUnknown;
}

ETheme BaseUtil::currentTheme()
{
    const IAppearanceEnvironment* environment = IAppearanceEnvironment::get();
    TOVI_CHECK(environment, "workBench is nullptr", return ETheme::Dark);
    return environment->currentTheme();
}

ColorCode BaseUtil::toColorCode(const std::wstring& key)
{
    for (std::uint32_t code = 0; code < kColorCodeCount; ++code) {
        if (key == kColorKeys[code])
            return static_cast<ColorCode>(code);
    }
    return ColorCode::Unknown;
}

std::wstring BaseUtil::toColorKey(ColorCode code)
{
    // `Unknown` is 32, equal to the count, so it fails the test below and gives an empty text; 31
    // still gives "Transparent".
    const auto index = static_cast<std::uint32_t>(code);
    return index < kColorCodeCount ? kColorKeys[index] : std::wstring();
}

const Color* BaseUtil::backgroundColorOf(ETheme theme)
{
    const auto& table = backgrounds();
    const auto found = table.find(theme);
    // The pointer leads into the map itself. Adding entries to an `unordered_map` does not move
    // the others, so it stays good, and a later `setBackgroundColor` for this theme shows through
    // it.
    return found == table.end() ? nullptr : &found->second;
}

// The built-in pair goes in first, so that setting one theme never leaves the other without a colour.
void BaseUtil::setBackgroundColor(ETheme theme, const Color& color)
{
    // Overwrites or adds: after a call with `Unknown`, that theme has a background too.
    backgrounds()[theme] = color;
}

}  // namespace tovi
