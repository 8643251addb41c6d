#pragma once

#include <tovi/Base/ColorPalette/ColorBoard.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <vector>

namespace tovi {

/// Turns a colour code into the colour the current theme gives it. The boards, one per theme, live
/// in one process-wide list that outlives every palette; a palette only points at the board of its
/// current theme. The work bench owns the palette of the process and switches its theme.
class TOVI_EXPORT ColorPalette {
public:
    using Boards = std::vector<plix::OwnerPtr<ColorBoard>>;

    /// A palette without current board; `setTheme` chooses one.
    ColorPalette() = default;
    /// The boards stay for the next palette.
    ~ColorPalette() = default;

    /// Reads the boards from "ColorPalette.xml" in the configuration folder, unless boards exist
    /// already. A missing or broken file is reported and leaves the boards read before the break.
    void load();

    /// Appends an empty board for `theme` to the process-wide list; null when `theme` has one.
    ColorBoard* addColorBoard(ETheme theme);
    /// The board of `theme`, or null.
    ColorBoard* getColorBoard(ETheme theme) const;

    /// Makes the board of `theme` current. A theme without board is reported, and leaves the palette
    /// without current board.
    void setTheme(ETheme theme);

    /// The current board's colour of `code`, or its disabled variant. Without a current board this is
    /// reported and the answer is `ColorBoard::missingColor`. The reference holds while the board does.
    const Color& getColor(ColorCode code, bool disabled) const;

    const ColorBoard* currentBoard() const { return m_currBoard; }

    /// Puts `boards` in place of the process-wide list and answers the old list. The boards keep their
    /// addresses, so a test can read a palette file into an empty list and then put the old one back.
    static Boards exchangeBoards(Boards boards);

private:
    ColorBoard* m_currBoard = nullptr;
};

}  // namespace tovi
