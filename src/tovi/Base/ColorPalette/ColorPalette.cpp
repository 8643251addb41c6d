/*
 * Resolves colour codes through the current board of a palette, while the boards themselves sit in
 * one static list shared by all palettes. Boards are loaded first, then a theme is set, and only
 * then do look-ups find colours.
 */
#include "ColorPalette.h"

#include <tovi/Base/BaseUtil/AppearanceEnvironment.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Configuration/ColorPaletteConfiguration.h>

#include <algorithm>

namespace tovi {

namespace {

ColorPalette::Boards& boards()
{
    static ColorPalette::Boards list;
    return list;
}

}  // namespace

const Color& Color::fromCode(ColorCode code, bool disabled)
{
    const IAppearanceEnvironment* environment = IAppearanceEnvironment::get();
    const ColorPalette* palette = environment ? environment->colorPalette() : nullptr;
    TOVI_CHECK(palette, "Failed to get the color by the code!", return ColorBoard::missingColor());
    return palette->getColor(code, disabled);
}

void ColorPalette::load()
{
    // One board is enough to skip reading, even if an earlier read stopped partway.
    if (!boards().empty())
        return;
    ColorPaletteConfiguration(*this).read();
}

ColorBoard* ColorPalette::addColorBoard(ETheme theme)
{
    if (getColorBoard(theme))
        return nullptr;
    // The list holds owners, so its growth moves those and leaves board addresses valid.
    boards().push_back(plix::makeOwner<ColorBoard>(theme));
    return boards().back().get();
}

ColorBoard* ColorPalette::getColorBoard(ETheme theme) const
{
    const auto found = std::find_if(boards().begin(), boards().end(), [theme](const plix::OwnerPtr<ColorBoard>& board) {
        // This return leaves only the lambda: a null entry is reported and the search goes on.
        TOVI_CHECK(board, "board为空", return false);
        return board->theme() == theme;
    });
    return found != boards().end() ? found->get() : nullptr;
}

void ColorPalette::setTheme(ETheme theme)
{
    if (m_currBoard && m_currBoard->theme() == theme)
        return;
    // Assigned before the check, so a failed switch drops the previous board too.
    m_currBoard = getColorBoard(theme);
    TOVI_ASSERT(m_currBoard != nullptr);
}

const Color& ColorPalette::getColor(ColorCode code, bool disabled) const
{
    TOVI_CHECK(m_currBoard, "The color palette has no current board!", return ColorBoard::missingColor());
    return disabled ? m_currBoard->getDisabledColor(code) : m_currBoard->getColor(code);
}

ColorPalette::Boards ColorPalette::exchangeBoards(Boards replacement)
{
    // After the swap the parameter holds the old list. Palettes still point at its boards, so the
    // caller must keep it while they are used.
    std::swap(boards(), replacement);
    return replacement;
}

}  // namespace tovi
