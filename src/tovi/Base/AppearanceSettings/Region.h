#pragma once

namespace tovi {

/// The four edges of a padding or a margin, in pixels, in the order left, top, right, bottom.
struct Region {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool operator==(const Region& other) const
    {
        return left == other.left && top == other.top && right == other.right && bottom == other.bottom;
    }
    bool operator!=(const Region& other) const { return !(*this == other); }
};

}  // namespace tovi
