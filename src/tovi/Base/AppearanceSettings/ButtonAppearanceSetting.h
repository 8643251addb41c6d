#pragma once

#include <tovi/Base/AppearanceSettings/Region.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Icon.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <QtCore/qnamespace.h>

#include <array>
#include <cstddef>
#include <cstdint>

namespace tovi {

/// How a button's layout bounds its size. The numbers are those of Qt's `QLayout::SizeConstraint`,
/// and the views hand them to Qt unchanged.
enum class ELayoutSizeConstraint : std::int32_t {
    Default = 0,
    NoConstraint = 1,
    MinimumSize = 2,
    FixedSize = 3,
    MaximumSize = 4,
    MinAndMaxSize = 5,
};

/// How a button grows and shrinks in one direction. The numbers are those of Qt's
/// `QSizePolicy::Policy`, handed to Qt unchanged.
enum class ESizePolicy : std::int32_t {
    Fixed = 0,
    Minimum = 1,
    MinimumExpanding = 3,
    Maximum = 4,
    Preferred = 5,
    Expanding = 7,
    Ignored = 13,
};

/// Text centred both ways, the default of a button's text.
inline constexpr int kCentredText = Qt::AlignHCenter | Qt::AlignVCenter;
/// Text on the left, centred vertically.
inline constexpr int kLeftAlignedText = Qt::AlignLeft | Qt::AlignVCenter;

/// How one kind of button looks: icon, arrow and check-box sizes, font size, size limits and
/// policies, padding, spacing, border, text alignment, fifteen colours (background, border and text
/// for the normal, hovered, pressed, selected and disabled states), caption and arrow visibility and
/// how its drop-down pops up.
///
/// An `AppearanceSetting` owns the settings of its buttons and scroll buttons; drop-down boards,
/// trees and family types own more. A button item may carry a `clone` of its own that overrides the
/// setting of its root. The styles write the values and the button views read them; nothing here
/// checks a value or tells anyone of a change.
///
/// Sizes are pixels. A width, height or maximum of -1 is not set, and the views leave that property
/// of the widget alone. Every colour getter answers a colour: each setter puts a new colour in the
/// place of the one it removes.
class TOVI_EXPORT ButtonAppearanceSetting {
public:
    ButtonAppearanceSetting();
    ~ButtonAppearanceSetting();
    /// Takes over the other's values and colours; the source is left fit only to be destroyed or
    /// assigned to.
    ButtonAppearanceSetting(ButtonAppearanceSetting&& other) noexcept;
    ButtonAppearanceSetting& operator=(ButtonAppearanceSetting&& other) noexcept;
    ButtonAppearanceSetting& operator=(const ButtonAppearanceSetting&) = delete;

    /// A full copy: every size, flag and colour, and the customised arrow when there is one. The
    /// copy owns colours of its own.
    plix::OwnerPtr<ButtonAppearanceSetting> clone() const;

    /// `EIconSize::Custom` stands for the not square size given by the custom icon width and height.
    EIconSize iconSize() const { return m_values.iconSize; }
    void setIconSize(EIconSize size) { m_values.iconSize = size; }
    int iconWidthPixel() const;
    int iconHeightPixel() const;
    void setCustomIconHeight(int height) { m_values.customIconHeight = height; }
    void setCustomIconWidth(int width) { m_values.customIconWidth = width; }

    EIconSize arrowSize() const { return m_values.arrowSize; }
    int arrowPixelSize() const { return static_cast<int>(m_values.arrowSize); }
    void setArrowSize(EIconSize size) { m_values.arrowSize = size; }

    EIconSize checkBoxSize() const { return m_values.checkBoxSize; }
    int checkBoxPixelSize() const { return static_cast<int>(m_values.checkBoxSize); }
    void setCheckBoxSize(EIconSize size) { m_values.checkBoxSize = size; }

    unsigned int fontSize() const { return m_values.fontSize; }
    void setFontSize(unsigned int size) { m_values.fontSize = size; }

    /// The icon that replaces the standard drop-down arrow; null while the standard one is used.
    const Info* customizeArrowInfo() const { return m_customizeArrowInfo.get(); }
    bool hasCustomizeArrow() const { return m_customizeArrowInfo != nullptr; }
    /// Keeps a copy of the caption, the tooltip and the icon folder of `info`.
    void setCustomizeArrowInfo(const Info& info);

    int width() const { return m_values.width; }
    void setWidth(int width) { m_values.width = width; }
    int height() const { return m_values.height; }
    void setHeight(int height) { m_values.height = height; }
    int minWidth() const { return m_values.minWidth; }
    void setMinWidth(int width) { m_values.minWidth = width; }
    int minHeight() const { return m_values.minHeight; }
    void setMinHeight(int height) { m_values.minHeight = height; }
    int maxWidth() const { return m_values.maxWidth; }
    void setMaxWidth(int width) { m_values.maxWidth = width; }
    int maxHeight() const { return m_values.maxHeight; }
    void setMaxHeight(int height) { m_values.maxHeight = height; }

    /// Spacing and margins of the button's own layout.
    int spacing() const { return m_values.spacing; }
    void setSpacing(int spacing) { m_values.spacing = spacing; }
    Region padding() const { return m_values.padding; }
    void setPadding(const Region& padding) { m_values.padding = padding; }

    int borderRadius() const { return m_values.borderRadius; }
    void setBorderRadius(int radius) { m_values.borderRadius = radius; }
    int borderWidth() const { return m_values.borderWidth; }
    /// A border is one pixel wide or absent.
    void setBorderWidth(bool border) { m_values.borderWidth = border ? 1 : 0; }

    ELayoutSizeConstraint sizeConstraint() const { return m_values.sizeConstraint; }
    void setSizeConstraint(ELayoutSizeConstraint constraint) { m_values.sizeConstraint = constraint; }
    ESizePolicy verticalSizePolicy() const { return m_values.verticalSizePolicy; }
    ESizePolicy horizontalSizePolicy() const { return m_values.horizontalSizePolicy; }
    void setSizePolicy(ESizePolicy horizontal, ESizePolicy vertical)
    {
        m_values.horizontalSizePolicy = horizontal;
        m_values.verticalSizePolicy = vertical;
    }

    /// Qt alignment flags of the caption.
    int textAliginment() const { return m_values.textAlignment; }
    void setTextAlignment(int alignment) { m_values.textAlignment = alignment; }
    int maxTextWidth() const { return m_values.maxTextWidth; }
    void setMaxTextWidth(int width) { m_values.maxTextWidth = width; }

    const Color* backgroundColor() const { return color(Background); }
    void setBackgroundColor(const Color& color) { setColor(Background, color); }
    void setBackgroundColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
    {
        setColor(Background, Color(r, g, b, a));
    }
    const Color* hoverColor() const { return color(Hovered); }
    void setHoverColor(const Color& color) { setColor(Hovered, color); }
    void setHoverColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
    {
        setColor(Hovered, Color(r, g, b, a));
    }
    const Color* pressedColor() const { return color(Pressed); }
    void setPressedColor(const Color& color) { setColor(Pressed, color); }
    void setPressedColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
    {
        setColor(Pressed, Color(r, g, b, a));
    }
    const Color* selectedColor() const { return color(Selected); }
    void setSelectedColor(const Color& color) { setColor(Selected, color); }
    void setSelectedColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
    {
        setColor(Selected, Color(r, g, b, a));
    }
    const Color* disabledColor() const { return color(Disabled); }
    void setDisabledColor(const Color& color) { setColor(Disabled, color); }
    void setDisabledColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
    {
        setColor(Disabled, Color(r, g, b, a));
    }

    const Color* borderColor() const { return color(Border); }
    void setBorderColor(const Color& color) { setColor(Border, color); }
    void setBorderColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
    {
        setColor(Border, Color(r, g, b, a));
    }
    const Color* hoveredBorderColor() const { return color(HoveredBorder); }
    void setHoveredBorderColor(const Color& color) { setColor(HoveredBorder, color); }
    void setHoveredBorderColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
    {
        setColor(HoveredBorder, Color(r, g, b, a));
    }
    const Color* pressedBorderColor() const { return color(PressedBorder); }
    void setPressedBorderColor(const Color& color) { setColor(PressedBorder, color); }
    void setPressedBorderColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
    {
        setColor(PressedBorder, Color(r, g, b, a));
    }
    const Color* selectedBorderColor() const { return color(SelectedBorder); }
    void setSelectedBorderColor(const Color& color) { setColor(SelectedBorder, color); }
    void setSelectedBorderColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
    {
        setColor(SelectedBorder, Color(r, g, b, a));
    }
    const Color* disabledBorderColor() const { return color(DisabledBorder); }
    void setDisabledBorderColor(const Color& color) { setColor(DisabledBorder, color); }
    void setDisabledBorderColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
    {
        setColor(DisabledBorder, Color(r, g, b, a));
    }

    const Color* textColor() const { return color(Text); }
    void setTextColor(const Color& color) { setColor(Text, color); }
    void setTextColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
    {
        setColor(Text, Color(r, g, b, a));
    }
    const Color* hoveredTextColor() const { return color(HoveredText); }
    void setHoveredTextColor(const Color& color) { setColor(HoveredText, color); }
    void setHoveredTextColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
    {
        setColor(HoveredText, Color(r, g, b, a));
    }
    const Color* pressedTextColor() const { return color(PressedText); }
    void setPressedTextColor(const Color& color) { setColor(PressedText, color); }
    void setPressedTextColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
    {
        setColor(PressedText, Color(r, g, b, a));
    }
    const Color* selectedTextColor() const { return color(SelectedText); }
    void setSelectedTextColor(const Color& color) { setColor(SelectedText, color); }
    void setSelectedTextColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
    {
        setColor(SelectedText, Color(r, g, b, a));
    }
    const Color* disabledTextColor() const { return color(DisabledText); }
    void setDisabledTextColor(const Color& color) { setColor(DisabledText, color); }
    void setDisabledTextColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a)
    {
        setColor(DisabledText, Color(r, g, b, a));
    }

    /// The alpha, 0 to 255, that a disabled button's pictures are drawn with.
    int disabledAlphaValue() const { return m_values.disabledAlphaValue; }
    void setDisabledAlphaValue(int alpha) { m_values.disabledAlphaValue = alpha; }

    bool captionVisible() const { return m_values.captionVisible; }
    void setCaptionVisible(bool visible) { m_values.captionVisible = visible; }
    bool arrowVisible() const { return m_values.arrowVisible; }
    void setArrowVisible(bool visible) { m_values.arrowVisible = visible; }
    /// The drop-down pops up on a click of the whole button, not only of its arrow.
    bool clickedPopup() const { return m_values.clickedPopup; }
    void setClickedPopup(bool popup) { m_values.clickedPopup = popup; }
    /// The drop-down is aligned with the button's right edge.
    bool popupAlignRight() const { return m_values.popupAlignRight; }
    void setPopupAlignRight(bool right) { m_values.popupAlignRight = right; }
    /// The buttons sit on a surface that is dark in every theme, such as a title bar: their
    /// pictures come from the dark set whatever the theme.
    bool onDarkSurface() const { return m_values.onDarkSurface; }
    void setOnDarkSurface(bool dark) { m_values.onDarkSurface = dark; }

private:
    enum ColorRole : std::size_t {
        Background,
        Hovered,
        Pressed,
        Selected,
        Disabled,
        Border,
        HoveredBorder,
        PressedBorder,
        SelectedBorder,
        DisabledBorder,
        Text,
        HoveredText,
        PressedText,
        SelectedText,
        DisabledText,
        ColorRoleCount,
    };

    /// Everything but the owned colours and arrow, so that a copy takes it as one.
    struct Values {
        EIconSize iconSize = EIconSize::Size16;
        EIconSize arrowSize = EIconSize::Size8;
        EIconSize checkBoxSize = EIconSize::Size16;
        int customIconHeight = 16;
        int customIconWidth = 16;
        unsigned int fontSize = 12;
        int width = -1;
        int height = -1;
        int minWidth = 1;
        int minHeight = 1;
        int maxWidth = -1;
        int maxHeight = -1;
        int spacing = 0;
        Region padding;
        int borderRadius = 2;
        int borderWidth = 1;
        ELayoutSizeConstraint sizeConstraint = ELayoutSizeConstraint::MinimumSize;
        ESizePolicy verticalSizePolicy = ESizePolicy::Minimum;
        ESizePolicy horizontalSizePolicy = ESizePolicy::Minimum;
        int textAlignment = kCentredText;
        int maxTextWidth = -1;
        int disabledAlphaValue = 76;
        bool captionVisible = true;
        bool arrowVisible = true;
        bool clickedPopup = false;
        bool popupAlignRight = false;
        bool onDarkSurface = false;
    };

    ButtonAppearanceSetting(const ButtonAppearanceSetting& other);

    const Color* color(ColorRole role) const { return m_colors[role].get(); }
    void setColor(ColorRole role, const Color& color);

    Values m_values;
    plix::OwnerPtr<Info> m_customizeArrowInfo;
    std::array<plix::OwnerPtr<Color>, ColorRoleCount> m_colors;
};

}  // namespace tovi
