#pragma once

#include <cstdint>

namespace tovi {

/// The two looks of the application. `Unknown` is what a theme name that names neither gives.
enum class ETheme : std::uint8_t {
    Light = 0,
    Dark = 1,
    Unknown = 255,
};

}  // namespace tovi
