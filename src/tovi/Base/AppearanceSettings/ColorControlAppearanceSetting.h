#pragma once

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Icon.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

namespace tovi {

/// The look of a colour push button. A width or height of -1 is not fixed.
class TOVI_EXPORT ColorControlAppearanceSetting {
public:
    ColorControlAppearanceSetting();
    ~ColorControlAppearanceSetting();

    EIconSize iconSize = EIconSize::Size16;
    /// Pixel size of the font of the colour value.
    int fontSize = 12;
    int width = -1;
    int height = 24;
    int borderRadius = 2;

    /// Background in the normal and the pressed state.
    const Color* backgroundColor() const { return m_backgroundColor.get(); }
    void setBackgroundColor(const Color& color);
    void setBackgroundColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    /// Background in the hovered and the checked state.
    const Color* hoverColor() const { return m_hoverColor.get(); }
    void setHoverColor(const Color& color);
    void setHoverColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    /// The 1-pixel border.
    const Color* borderColor() const { return m_borderColor.get(); }
    void setBorderColor(const Color& color);
    void setBorderColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    /// The button's label.
    const Color* textColor() const { return m_textColor.get(); }
    void setTextColor(const Color& color);
    void setTextColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a);

private:
    plix::OwnerPtr<Color> m_backgroundColor;
    plix::OwnerPtr<Color> m_hoverColor;
    plix::OwnerPtr<Color> m_borderColor;
    plix::OwnerPtr<Color> m_textColor;
};

}  // namespace tovi
