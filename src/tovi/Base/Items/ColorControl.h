#pragma once

#include <tovi/Base/InputControls/ColorInputControl.h>
#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

namespace tovi {

class Color;
class QtColorControl;

/// A colour value, shown by a colour button that opens the colour dialog, with two options of that
/// dialog: whether the alpha channel is offered, and whether the smart-colour choice is offered.
/// A property-grid row or a table cell holds one. What the user picks leaves through the tree's
/// event dispatcher, which first hands it to a bound `ColorInputControl`; the item follows a
/// change that its control brings from elsewhere, without reporting it.
class TOVI_EXPORT ColorControl : public ItemWith<QtColorControl, Item>, public ColorControlAdpatation {
public:
    static constexpr EItemType Type = EItemType::ColorControl;

    explicit ColorControl(Item* parent);
    ~ColorControl() override;

    /// Opaque black at first; never null.
    const Color* color() const { return m_color.get(); }
    /// Stores a different colour, made opaque while the alpha channel is off, and shows it; with
    /// `notify` it is reported. An equal colour does nothing.
    void setColor(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha, bool notify);

    /// On at first. Turning it off leaves the stored colour as it is; later colours are opaque.
    void enableAlphaChannel(bool enabled) { m_alphaChannelEnabled = enabled; }
    bool isAlphaChannelEnabled() const { return m_alphaChannelEnabled; }
    /// Whether the dialog offers the smart-colour choice; off at first. The view takes this and
    /// the alpha flag on its next refresh of the info.
    void supportSmartColor(bool supported) { m_smartColorSupported = supported; }
    bool isSmartColorSupported() const { return m_smartColorSupported; }
    /// Stores and shows a different flag; with `notify` it is reported.
    void enableSmartColor(bool enabled, bool notify);
    bool isSmartColorEnabled() const { return m_smartColorEnabled; }

protected:
    void onPostVisibilityChanged() override;
    void onPostAbilityChanged() override;
    void onPostAppearanceSettingChanged() override;
    void onDisconnectFromMyQtItem() override;

    void onVisibilityChanged(bool visible) override { setVisible(visible); }
    void onAbilityChanged(bool enabled) override { setEnabled(enabled); }
    void onCollectLocation(std::set<const plix::UniqueString*>& locations) const override;
    void onColorChanged(const Color& color) override;
    void onSmartColorEnabled(bool enabled) override { enableSmartColor(enabled, false); }

private:
    plix::OwnerPtr<Color> m_color;
    bool m_alphaChannelEnabled = true;
    bool m_smartColorSupported = false;
    bool m_smartColorEnabled = false;
};

}  // namespace tovi
