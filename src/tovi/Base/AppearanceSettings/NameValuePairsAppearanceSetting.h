#pragma once

#include <tovi/Base/AppearanceSettings/Size.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Icon.h>
#include <tovi/Export.h>

#include <QtCore/qnamespace.h>

#include <string>

namespace tovi {

/// The look of a property grid of name-value pairs: icon and font sizes, label and row sizes,
/// spacings, colours and the expand and collapse arrow of its groups. An `AppearanceSetting` holds
/// two: one for the rows, one for the tag names of the pairs. The first one's "On" arrow is also the
/// drop-down arrow of lists.
class TOVI_EXPORT NameValuePairsAppearanceSetting {
public:
    enum class ArrowState : int {
        On = 0,  ///< expanded
        Off = 1,  ///< collapsed
    };

    NameValuePairsAppearanceSetting();
    virtual ~NameValuePairsAppearanceSetting();

    /// The icon size in pixels: 8, 16, 24, 32 or 48. Any other stored size asserts and answers 16.
    int iconSize() const;
    void setIconSize(EIconSize size) { m_iconSize = size; }
    int minimumLabelWidth() const { return m_minimumLabelWidth; }
    void setMinimumLabelWidth(int width) { m_minimumLabelWidth = width; }
    int fontSize() const { return m_fontSize; }
    void setFontSize(int size) { m_fontSize = size; }
    int titleFontSize() const { return m_titleFontSize; }
    void setTitleFontSize(int size) { m_titleFontSize = size; }
    int rowMinimumHeight() const { return m_rowMinimumHeight; }
    void setRowMinimumHeight(int height) { m_rowMinimumHeight = height; }
    int spacing() const { return m_spacing; }
    void setSpacing(int spacing) { m_spacing = spacing; }
    /// Spacing between the groups of a grid.
    int groupSpacing() const { return m_groupSpacing; }
    void setGroupSpacing(int spacing) { m_groupSpacing = spacing; }
    int titleSpacing() const { return m_titleSpacing; }
    void setTitleSpacing(int spacing) { m_titleSpacing = spacing; }
    int titleMargin() const { return m_titleMargin; }
    void setTitleMargin(int margin) { m_titleMargin = margin; }

    const Color& backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const Color& color) { m_backgroundColor = color; }
    const Color& textColor() const { return m_textColor; }
    void setTextColor(const Color& color) { m_textColor = color; }
    const Color& arrowIconHoverColor() const { return m_arrowIconHoverColor; }
    void setArrowIconHoverColor(const Color& color) { m_arrowIconHoverColor = color; }

    /// The folder of the arrow pictures, with a sub-folder "On" and one "Off".
    void setArrowIconPath(const std::wstring& path) { m_arrowIconPath = path; }
    /// The picture of the arrow in a state at the icon size, or an empty path when the folder is
    /// empty or holds no such picture.
    std::wstring arrowIconPath(ArrowState state) const;

    bool needAutoStrench() const { return m_autoStretch; }
    void setAutoStrench(bool stretch) { m_autoStretch = stretch; }

    int spacingBetweenControlsInBlock() const { return m_spacingBetweenControlsInBlock; }
    int valueColumnMinimumWidth() const { return m_valueColumnMinimumWidth; }
    const Size& fixedSizeOfButtonInBlock() const { return m_fixedSizeOfButtonInBlock; }

    Qt::AlignmentFlag alignmentFlag() const { return m_alignmentFlag; }
    void setAlignmentFlag(Qt::AlignmentFlag flag) { m_alignmentFlag = flag; }

private:
    std::wstring iconPath(const std::wstring& folder) const;

    EIconSize m_iconSize = EIconSize::Size16;
    int m_minimumLabelWidth = 90;
    int m_fontSize = 12;
    int m_titleFontSize = 12;
    int m_rowMinimumHeight = 24;
    int m_spacing = 6;
    int m_groupSpacing = 8;
    int m_titleSpacing = 2;
    int m_titleMargin = 6;
    Color m_backgroundColor {250, 250, 250, 255};
    Color m_textColor {0, 0, 0, 255};
    Color m_arrowIconHoverColor {248, 196, 171, 255};
    std::wstring m_arrowIconPath = L":images/Tree/Arrow";
    bool m_autoStretch = true;
    int m_spacingBetweenControlsInBlock = 4;
    int m_valueColumnMinimumWidth = 10;
    Size m_fixedSizeOfButtonInBlock {16, 16};
    Qt::AlignmentFlag m_alignmentFlag = Qt::AlignTop;
};

}  // namespace tovi
