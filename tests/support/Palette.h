#pragma once

#include "support/Appearance.h"

#include <tovi/Base/ColorPalette/ColorPalette.h>

namespace tovi::test {

/// Empties the process-wide list of colour boards while it lives, and then puts the old boards back,
/// so that a test can read palette files of its own.
class ScopedColorBoards {
public:
    ScopedColorBoards() : m_saved(ColorPalette::exchangeBoards({})) { }
    ~ScopedColorBoards() { ColorPalette::exchangeBoards(std::move(m_saved)); }
    ScopedColorBoards(const ScopedColorBoards&) = delete;
    ScopedColorBoards& operator=(const ScopedColorBoards&) = delete;

private:
    ColorPalette::Boards m_saved;
};

/// The shipped palette in a theme, installed as the palette in use while it lives.
class ScopedPalette {
public:
    explicit ScopedPalette(ETheme theme) : m_appearance(theme, &m_palette)
    {
        m_palette.load();
        m_palette.setTheme(theme);
    }

    void setTheme(ETheme theme)
    {
        m_appearance.setTheme(theme);
        m_palette.setTheme(theme);
    }
    ColorPalette& palette() { return m_palette; }

private:
    ColorPalette m_palette;
    ScopedAppearance m_appearance;
};

}  // namespace tovi::test
