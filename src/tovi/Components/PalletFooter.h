#pragma once

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/ColorCode.h>
#include <tovi/Components/PalletHeader.h>
#include <tovi/Export.h>

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace tovi {

/// The footer row of a pallet: labels and buttons at the left, buttons at the right, one button
/// current. The footer widget reads it when built and writes the current button.
class TOVI_EXPORT PalletFooter {
public:
    enum class EItemKind : std::uint8_t {
        Label = 1,
        Button = 2,
    };
    /// A left item: its kind (other values are skipped by the widget) and its text.
    using LeftItem = std::pair<std::uint8_t, std::wstring>;

    /// No right buttons and no left items.
    bool empty() const { return rightButtons.empty() && leftItems.empty(); }

    void setBackgroundColorCode(ColorCode code) { m_backgroundColorCode = code; }
    void setCaptionColorCode(ColorCode code) { m_textColorCode = code; }
    /// The colours of the two codes in the current theme.
    const Color& backgroundColor() const { return Color::fromCode(m_backgroundColorCode); }
    const Color& textColor() const { return Color::fromCode(m_textColorCode); }

    Margins layoutMargins {7, 8, 7, 7};
    int spacing = 4;
    /// Around each button's text.
    Margins buttonMargins {8, 4, 8, 4};
    std::vector<std::wstring> rightButtons;
    /// Position of the current button among the widget's buttons (those of the left items first,
    /// then the right buttons); -1 for none.
    int currentButtonIndex = -1;
    std::vector<LeftItem> leftItems;
    /// Whether the button with this text shows available (true) or greyed (false) after a refresh.
    std::map<std::wstring, bool> buttonStates;

private:
    ColorCode m_backgroundColorCode = ColorCode::PanelM;
    ColorCode m_textColorCode = ColorCode::Text02;
};

}  // namespace tovi
