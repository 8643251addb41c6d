#pragma once

#include <cstdint>

namespace tovi {

/// The stages of the work bench, in the order it goes through them.
enum class EWorkStage : std::uint8_t {
    None = 0,
    Initialized = 1,  ///< preferences, palette, style sheets and the main window exist
    WelcomePanel = 2,
    Desktop = 3,
    Closed = 4,
};

}  // namespace tovi
