#pragma once

namespace tovi {

/// A width and a height in pixels. Valid when both are greater than zero.
struct Size {
    int width = 0;
    int height = 0;

    bool isValid() const { return width > 0 && height > 0; }

    bool operator==(const Size& other) const { return width == other.width && height == other.height; }
    bool operator!=(const Size& other) const { return !(*this == other); }
};

}  // namespace tovi
