#pragma once

#include <cstdint>

namespace tovi {

/// The keys of the colour palette, in the order of their table. Each names a role (text, button,
/// panel, line, title bar, accent, message), and each theme gives it its own colour.
/// `Unknown` stands for a key outside the table.
enum class ColorCode : std::uint32_t {
    Text01 = 0,
    Text02 = 1,
    Text03 = 2,
    Button01 = 3,
    Button02 = 4,
    Label01 = 5,
    Label02 = 6,
    Panel01 = 7,
    Panel02 = 8,
    Panel03 = 9,
    PanelM = 10,
    Input01 = 11,
    Input02 = 12,
    Line01 = 13,
    Line02 = 14,
    Line03 = 15,
    TopT2 = 16,
    TopT1 = 17,
    TopB2 = 18,
    TopB1 = 19,
    TopTag1 = 20,
    B01 = 21,
    B02 = 22,
    B03 = 23,
    B04 = 24,
    M101 = 25,
    M102 = 26,
    M201 = 27,
    M202 = 28,
    M301 = 29,
    M302 = 30,
    Transparent = 31,
    Unknown = 32,
};

/// How many keys the palette has: every code below this is a key of the table.
inline constexpr std::uint32_t kColorCodeCount = 32;

}  // namespace tovi
