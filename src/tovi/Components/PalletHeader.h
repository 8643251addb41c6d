#pragma once

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/ColorCode.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <string>
#include <vector>

namespace tovi {

/// Four whole-pixel margins, in the order left, top, right, bottom.
struct Margins {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

/// The header row of a panel: icon, caption and tabs, with its margins, borders and colours. The
/// header widget reads it when built and writes the current tab.
class TOVI_EXPORT Header {
public:
    Header() = default;
    virtual ~Header() = default;
    Header(const Header&) = delete;
    Header& operator=(const Header&) = delete;

    /// No icon, no caption and no tabs.
    virtual bool empty() const;

    /// Takes the tab over; `tab` is left empty.
    void addTab(plix::OwnerPtr<Info>& tab);
    const std::vector<plix::OwnerPtr<Info>>& tabs() const { return m_tabs; }

    void setIcon(plix::OwnerPtr<Info> icon) { m_icon = std::move(icon); }
    const Info* icon() const { return m_icon.get(); }

    void setBackgroundColorCode(ColorCode code) { m_backgroundColorCode = code; }
    void setCaptionColorCode(ColorCode code) { m_captionColorCode = code; }
    ColorCode backgroundColorCode() const { return m_backgroundColorCode; }
    ColorCode captionColorCode() const { return m_captionColorCode; }
    /// The colours of the two codes in the current theme.
    const Color& backgroundColor() const { return Color::fromCode(m_backgroundColorCode); }
    const Color& captionColor() const { return Color::fromCode(m_captionColorCode); }

    /// One-pixel lines drawn along these edges.
    bool leftBorder = false;
    bool topBorder = false;
    bool rightBorder = false;
    bool bottomBorder = false;
    Margins margins {8, 5, 8, 5};
    int spacing = 4;
    /// The row paints its background colour.
    bool hasBackground = true;
    /// A stretch follows the tabs, so that header buttons sit at the right end.
    bool hasStretch = true;
    Margins iconMargins;
    /// Also names the pallet's window.
    std::wstring caption;
    Margins captionMargins;
    /// -1 for none; the header widget writes it.
    int currentTabIndex = -1;
    /// Tabs are square icon buttons, the current one marked by its selected icon.
    bool iconTabs = false;

private:
    plix::OwnerPtr<Info> m_icon;
    std::vector<plix::OwnerPtr<Info>> m_tabs;
    ColorCode m_backgroundColorCode = ColorCode::PanelM;
    ColorCode m_captionColorCode = ColorCode::Text02;
};

/// The header of a pallet: a header with buttons at its right end, which the user may drag the
/// pallet by.
class TOVI_EXPORT PalletHeader : public Header {
public:
    /// An empty header and no header buttons.
    bool empty() const override;

    /// Takes the button over; `button` is left empty.
    void addButton(plix::OwnerPtr<Info>& button);
    const std::vector<plix::OwnerPtr<Info>>& buttons() const { return m_buttons; }

    /// A press on the row starts a drag of the pallet.
    bool draggable = true;
    /// The index of the header button clicked last, -1 for none; the header widget writes it.
    int clickedButtonIndex = -1;
    /// Around each button's 16 x 16 icon.
    Margins buttonMargins;

private:
    std::vector<plix::OwnerPtr<Info>> m_buttons;
};

}  // namespace tovi
