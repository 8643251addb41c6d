/*
 * Fills, copies and replaces what a button setting owns by pointer: its colours and an optional
 * arrow. Both constructors shown here pass every role through `setColor`, so the colour getters
 * have an object to answer from the start. The plain values travel as one struct.
 */
#include "ButtonAppearanceSetting.h"

namespace tovi {

namespace {

struct Rgba {
    unsigned char red, green, blue, alpha;
};

// In the order of the colour roles: backgrounds, borders, texts, each normal, hovered, pressed,
// selected and disabled.
constexpr Rgba kStartColors[] = {
    {55, 63, 72, 255},
    {255, 255, 255, 255},
    {255, 255, 255, 255},
    {89, 99, 112, 255},
    {55, 63, 72, 255},
    {200, 200, 200, 255},
    {200, 200, 200, 255},
    {200, 200, 200, 255},
    {200, 200, 200, 255},
    {200, 200, 200, 255},
    {0, 0, 0, 255},
    {0, 0, 0, 255},
    {0, 0, 0, 255},
    {0, 0, 0, 255},
    {0, 0, 0, 255},
};

}  // namespace

ButtonAppearanceSetting::ButtonAppearanceSetting()
{
    // The table takes its length from its rows, so a missing row stops the build; two swapped rows
    // do not.
    static_assert(std::size(kStartColors) == ColorRoleCount, "one start colour for each role");
    for (std::size_t role = 0; role < ColorRoleCount; ++role) {
        // Role and row share an index: role 3, `Selected`, starts as 89, 99, 112.
        const Rgba& start = kStartColors[role];
        setColor(ColorRole(role), Color(start.red, start.green, start.blue, start.alpha));
    }
}

ButtonAppearanceSetting::ButtonAppearanceSetting(const ButtonAppearanceSetting& other) : m_values(other.m_values)
{
    if (other.m_customizeArrowInfo)
        setCustomizeArrowInfo(*other.m_customizeArrowInfo);
    // Each source colour is dereferenced, so a moved-from setting must not be copied.
    for (std::size_t role = 0; role < ColorRoleCount; ++role)
        setColor(ColorRole(role), *other.m_colors[role]);
}

ButtonAppearanceSetting::ButtonAppearanceSetting(ButtonAppearanceSetting&& other) noexcept = default;
ButtonAppearanceSetting& ButtonAppearanceSetting::operator=(ButtonAppearanceSetting&& other) noexcept = default;
ButtonAppearanceSetting::~ButtonAppearanceSetting() = default;

plix::OwnerPtr<ButtonAppearanceSetting> ButtonAppearanceSetting::clone() const
{
    // The copy constructor is private, so `new` is called here in a member.
    return plix::OwnerPtr<ButtonAppearanceSetting>(new ButtonAppearanceSetting(*this));
}

int ButtonAppearanceSetting::iconWidthPixel() const
{
    return m_values.iconSize == EIconSize::Custom ? m_values.customIconWidth : static_cast<int>(m_values.iconSize);
}

int ButtonAppearanceSetting::iconHeightPixel() const
{
    return m_values.iconSize == EIconSize::Custom ? m_values.customIconHeight : static_cast<int>(m_values.iconSize);
}

void ButtonAppearanceSetting::setCustomizeArrowInfo(const Info& info)
{
    m_customizeArrowInfo = plix::makeOwner<Info>(info.caption(), info.tooltip(), info.iconDir());
}

void ButtonAppearanceSetting::setColor(ColorRole role, const Color& color)
{
    // The new colour is built before the old one goes, so `color` may refer to the one being
    // replaced. Pointers obtained earlier from that role's getter no longer hold.
    m_colors[role] = plix::makeOwner<Color>(color);
}

}  // namespace tovi
