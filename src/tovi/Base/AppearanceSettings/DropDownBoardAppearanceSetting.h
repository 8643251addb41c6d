#pragma once

#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/Region.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

namespace tovi {

/// The look of a drop-down board: its layout, size limits, background and border, and the look of
/// its menu items. A size of -1 is not fixed and not limited. Both colours start transparent black.
class TOVI_EXPORT DropDownBoardAppearanceSetting {
public:
    DropDownBoardAppearanceSetting();
    ~DropDownBoardAppearanceSetting();

    /// Margins and spacing of the board's layout.
    Region padding() const { return m_padding; }
    void setPadding(const Region& padding) { m_padding = padding; }
    int spacing() const { return m_spacing; }
    void setSpacing(int spacing) { m_spacing = spacing; }

    int width() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    int maxWidth() const { return m_maxWidth; }
    void setMaxWidth(int width) { m_maxWidth = width; }
    int height() const { return m_height; }
    void setHeight(int height) { m_height = height; }
    int maxHeight() const { return m_maxHeight; }
    void setMaxHeight(int height) { m_maxHeight = height; }
    int minimumHeight() const { return m_minimumHeight; }
    void setMinimumHeight(int height) { m_minimumHeight = height; }

    const Color* backgroundColor() const { return m_backgroundColor.get(); }
    void setBackgroundColor(const Color& color);
    void setBackgroundColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    const Color* borderColor() const { return m_borderColor.get(); }
    void setBorderColor(const Color& color);
    void setBorderColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a);

    /// The look of the board's menu items, made with its defaults on first use.
    ButtonAppearanceSetting* menuItemAppearanceSetting();
    /// Null until the item setting has been made.
    const ButtonAppearanceSetting* menuItemAppearanceSetting() const { return m_menuItemAppearanceSetting.get(); }

private:
    Region m_padding;
    int m_spacing = 0;
    int m_width = -1;
    int m_maxWidth = -1;
    int m_height = -1;
    int m_maxHeight = -1;
    int m_minimumHeight = -1;
    plix::OwnerPtr<Color> m_backgroundColor;
    plix::OwnerPtr<Color> m_borderColor;
    plix::OwnerPtr<ButtonAppearanceSetting> m_menuItemAppearanceSetting;
};

}  // namespace tovi
