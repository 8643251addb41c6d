#pragma once

#include <tovi/Base/BaseUtil/AppearanceEnvironment.h>

namespace tovi::test {

/// Stands in for the work bench's answers about looks while it lives: a theme and, if given, a
/// palette. It restores what was installed before it.
class ScopedAppearance : public IAppearanceEnvironment {
public:
    explicit ScopedAppearance(ETheme theme, ColorPalette* palette = nullptr)
        : m_theme(theme), m_palette(palette), m_previous(IAppearanceEnvironment::install(this))
    {
    }
    ~ScopedAppearance() override { IAppearanceEnvironment::install(m_previous); }
    ScopedAppearance(const ScopedAppearance&) = delete;
    ScopedAppearance& operator=(const ScopedAppearance&) = delete;

    void setTheme(ETheme theme) { m_theme = theme; }
    void setPalette(ColorPalette* palette) { m_palette = palette; }

    ETheme currentTheme() const override { return m_theme; }
    ColorPalette* colorPalette() const override { return m_palette; }

private:
    ETheme m_theme;
    ColorPalette* m_palette;
    IAppearanceEnvironment* m_previous;
};

}  // namespace tovi::test
