#pragma once

#include <tovi/Export.h>

class QRect;

namespace tovi {

/// Where a popup goes beside an anchor rectangle, in global screen pixels. The caller fills it;
/// the calculator may change `direction` when it flips the popup to the other side.
struct ItemPositionContext {
    enum Direction : int {
        Above = 1,
        Right = 2,
        Below = 4,
        Left = 8,
    };

    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int direction = Below;
    int popupWidth = 0;
    int popupHeight = 0;
};

/// Places a popup on the asked side of its anchor, on the screen that holds the anchor's top-left
/// corner. A popup that would leave the screen on that side goes to the opposite side; along the
/// other axis it is pushed back inside the screen's far edge. A flipped position is not tested
/// again, and nothing is pushed back over the screen's left or top edge.
class TOVI_EXPORT ItemPositionCalculator {
public:
    /// Works on `context`, which is neither copied nor owned.
    explicit ItemPositionCalculator(ItemPositionContext& context) : m_context(context) { }

    /// Writes the popup's top-left corner. An unknown direction writes nothing.
    void calculate(int& x, int& y);
    /// The same on a screen of the given geometry.
    void calculate(const QRect& screen, int& x, int& y);

private:
    ItemPositionContext& m_context;
};

}  // namespace tovi
