/*
 * Tells a colour or smart-colour change to the handler first, then to the other subscribed items.
 * The two kinds use separate channels, so a newer colour ends an older colour's walk but not that
 * of a smart-colour change.
 */
#include "ColorInputControl.h"

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/Check.h>

namespace tovi {

const EItemType ColorInputControl::Type = EItemType::ColorControl;

ColorControlAdpatation::ColorControlAdpatation() : InputControlAdaptation(ColorInputControl::Type) { }

ColorInputControl::ColorInputControl(IColorControlHandler* handler) : InputControl(Type, handler) { }

ColorInputControl::~ColorInputControl() = default;

IColorControlHandler* ColorInputControl::handler() const
{
    return static_cast<IColorControlHandler*>(inputControlHandler());
}

void ColorInputControl::setColor(const Color& color, const ColorControlAdpatation* source)
{
    // The reference may be to a colour that the handler or an item replaces while being told; the
    // copy gives every item the same value.
    const Color value = color;
    notifyChange<ColorControlAdpatation>(
        kValueChannel, source,
        [&] { handler()->onColorChanged(value.red(), value.green(), value.blue(), value.alpha()); },
        [&](ColorControlAdpatation& item) { item.onColorChanged(value); });
}

void ColorInputControl::setSmartColorEnabled(bool enabled, const ColorControlAdpatation* source)
{
    if (!handler())
        TOVI_WARN("handler为空");
    // Without a handler neither lambda runs, so handler() is not dereferenced when null.
    notifyChange<ColorControlAdpatation>(
        kSecondValueChannel, source, [&] { handler()->onSmartColorEnabled(enabled); },
        [enabled](ColorControlAdpatation& item) { item.onSmartColorEnabled(enabled); });
}

}  // namespace tovi
