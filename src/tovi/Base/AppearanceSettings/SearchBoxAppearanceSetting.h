#pragma once

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Icon.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

namespace tovi {

/// The look of a search box: the size of its icons (its own, the search and the delete icon), its
/// font, height and width limit, and its colours. The search handle size has no reader in the
/// library.
class TOVI_EXPORT SearchBoxAppearanceSetting {
public:
    SearchBoxAppearanceSetting();
    ~SearchBoxAppearanceSetting();
    SearchBoxAppearanceSetting(SearchBoxAppearanceSetting&&) noexcept;
    SearchBoxAppearanceSetting& operator=(SearchBoxAppearanceSetting&&) noexcept;

    EIconSize iconSize() const { return m_iconSize; }
    int iconPixelSize() const { return static_cast<int>(m_iconSize); }
    void setIconSize(EIconSize size) { m_iconSize = size; }
    EIconSize searchHandleSize() const { return m_searchHandleSize; }
    int searchHandlePixelSize() const { return static_cast<int>(m_searchHandleSize); }
    void setSearchHandleSize(EIconSize size) { m_searchHandleSize = size; }
    unsigned int fontSize() const { return m_fontSize; }
    void setFontSize(unsigned int size) { m_fontSize = size; }
    /// The fixed height of the box when greater than 0.
    int height() const { return m_height; }
    void setHeight(int height) { m_height = height; }
    /// The maximum width of the box; -1: none.
    int width() const { return m_width; }
    void setWidth(int width) { m_width = width; }

    /// The box's border; while it is missing the view styles nothing.
    const Color* borderColor() const { return m_borderColor.get(); }
    void setBorderColor(const Color& color);
    void setBorderColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    const Color* backgroundColor() const { return m_backgroundColor.get(); }
    void setBackgroundColor(const Color& color);
    void setBackgroundColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    const Color* textColor() const { return m_textColor.get(); }
    void setTextColor(const Color& color);
    void setTextColor(unsigned char r, unsigned char g, unsigned char b, unsigned char a);

private:
    EIconSize m_iconSize = EIconSize::Size16;
    EIconSize m_searchHandleSize = EIconSize::Size16;
    unsigned int m_fontSize = 10;
    int m_height = 20;
    int m_width = -1;
    plix::OwnerPtr<Color> m_borderColor;
    plix::OwnerPtr<Color> m_backgroundColor;
    plix::OwnerPtr<Color> m_textColor;
};

}  // namespace tovi
