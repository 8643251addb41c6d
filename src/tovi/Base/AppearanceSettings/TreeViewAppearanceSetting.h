#pragma once

#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Icon.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <string>

namespace tovi {

/// The look of a tree view: sizes, row heights, colours, borders, the expand and collapse arrow and
/// the look of its node buttons. A leaf, a node without children, has its own icon size, row
/// height and colours.
class TOVI_EXPORT TreeViewAppearanceSetting {
public:
    enum class ArrowState : int {
        On = 0,  ///< expanded
        Off = 1,  ///< collapsed
    };

    TreeViewAppearanceSetting();
    virtual ~TreeViewAppearanceSetting();

    EIconSize iconSize() const { return m_iconSize; }
    int iconPixelSize() const { return static_cast<int>(m_iconSize); }
    void setIconSize(EIconSize size) { m_iconSize = size; }
    EIconSize leafIconSize() const { return m_leafIconSize; }
    int leafIconPixelSize() const { return static_cast<int>(m_leafIconSize); }
    void setLeafIconSize(EIconSize size) { m_leafIconSize = size; }
    int indentation() const { return m_indentation; }
    void setIndentation(int indentation) { m_indentation = indentation; }
    int minimumViewWidth() const { return m_minimumViewWidth; }
    void setMinimumViewWidth(int width) { m_minimumViewWidth = width; }
    int minimumViewHeigth() const { return m_minimumViewHeight; }
    void setMinimumViewHeight(int height) { m_minimumViewHeight = height; }
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size) { m_fontSize = size; }
    int rowHeight() const { return m_rowHeight; }
    void setRowHeight(int height) { m_rowHeight = height; }
    int leafRowHeight() const { return m_leafRowHeight; }
    void setLeafRowHeight(int height) { m_leafRowHeight = height; }

    const Color& backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const Color& color) { m_backgroundColor = color; }
    const Color& textColor() const { return m_textColor; }
    void setTextColor(const Color& color) { m_textColor = color; }
    const Color& outlineColor() const { return m_outlineColor; }
    void setOutlineColor(const Color& color) { m_outlineColor = color; }
    const Color& hoverColor() const { return m_hoverColor; }
    void setHoverColor(const Color& color) { m_hoverColor = color; }
    const Color& selectedColor() const { return m_selectedColor; }
    void setSelectedColor(const Color& color) { m_selectedColor = color; }
    const Color& leafHoverColor() const { return m_leafHoverColor; }
    void setLeafHoverColor(const Color& color) { m_leafHoverColor = color; }
    const Color& leafSelectedColor() const { return m_leafSelectedColor; }
    void setLeafSelectedColor(const Color& color) { m_leafSelectedColor = color; }
    const Color& activedColor() const { return m_activedColor; }
    void setActivedColor(const Color& color) { m_activedColor = color; }
    const Color& nodeColor() const { return m_nodeColor; }
    void setNodeColor(const Color& color) { m_nodeColor = color; }
    const Color& leafColor() const { return m_leafColor; }
    void setLeafColor(const Color& color) { m_leafColor = color; }
    const Color& borderColor() const { return m_borderColor; }
    void setBorderColor(const Color& color) { m_borderColor = color; }

    /// The folder of the arrow pictures, with a sub-folder "On" and one "Off".
    void setArrowIconPath(const std::wstring& path) { m_arrowIconPath = path; }
    /// The 16-pixel picture of the arrow in a state, or an empty path when the folder is empty or
    /// holds no such picture.
    std::wstring arrowIconPath(ArrowState state) const;

    bool hasTopBorder() const { return m_hasTopBorder; }
    void setHasTopBorder(bool border) { m_hasTopBorder = border; }
    bool hasLeftBorder() const { return m_hasLeftBorder; }
    void setHasLeftBorder(bool border) { m_hasLeftBorder = border; }
    bool hasBottomBorder() const { return m_hasBottomBorder; }
    void setHasBottomBorder(bool border) { m_hasBottomBorder = border; }
    bool hasRightBorder() const { return m_hasRightBorder; }
    void setHasRightBorder(bool border) { m_hasRightBorder = border; }

    /// The look of the node buttons, made with its defaults on first use.
    ButtonAppearanceSetting* buttonAppearanceSetting();
    /// Null until the node-button setting has been made.
    const ButtonAppearanceSetting* buttonAppearanceSetting() const { return m_buttonAppearanceSetting.get(); }

private:
    friend struct AppearanceStyles;

    TreeViewAppearanceSetting& operator=(TreeViewAppearanceSetting&&) = default;
    /// Back to the defaults without giving up the node-button setting, which is reset in place,
    /// since views keep pointers to it.
    void restoreDefaults();

    std::wstring iconPath(const std::wstring& folder) const;

    EIconSize m_iconSize = EIconSize::Size16;
    EIconSize m_leafIconSize = EIconSize::Size16;
    int m_indentation = 16;
    int m_minimumViewWidth = 160;
    int m_minimumViewHeight = 240;
    int m_fontSize = 12;
    int m_rowHeight = 32;
    int m_leafRowHeight = 32;
    Color m_backgroundColor {255, 255, 255, 255};
    Color m_textColor {0, 0, 0, 255};
    Color m_outlineColor {89, 99, 112, 255};
    Color m_hoverColor {231, 242, 255, 255};
    Color m_selectedColor {192, 218, 249, 255};
    Color m_leafHoverColor = m_hoverColor;
    Color m_leafSelectedColor = m_selectedColor;
    Color m_activedColor {217, 221, 228, 255};
    Color m_auxColor {250, 250, 250, 255};
    Color m_nodeColor = m_backgroundColor;
    Color m_leafColor = m_backgroundColor;
    Color m_borderColor {200, 200, 200, 255};
    std::wstring m_arrowIconPath = L":images/Tree/Arrow";
    bool m_hasTopBorder = true;
    bool m_hasLeftBorder = true;
    bool m_hasBottomBorder = true;
    bool m_hasRightBorder = true;
    plix::OwnerPtr<ButtonAppearanceSetting> m_buttonAppearanceSetting;
};

}  // namespace tovi
