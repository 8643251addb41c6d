#pragma once

#include <cstdint>

namespace tovi {

/// The direction in which a toolbar lays out its content and a scroll area scrolls.
enum class Direction : std::uint8_t {
    Horizontal = 0,
    Vertical = 1,
};

}  // namespace tovi
