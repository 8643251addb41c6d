#pragma once

#include <tovi/Base/InputControls/InputControl.h>

namespace tovi {

class Color;

/// The handler of a colour input; only hosts supply one.
class TOVI_EXPORT IColorControlHandler : public IInputControlHandler {
public:
    virtual void onColorChanged(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha) = 0;
    virtual void onSmartColorEnabled(bool enabled) = 0;

protected:
    ~IColorControlHandler() = default;
};

/// The mix-in of a colour item: the control brings it the colour and the smart-colour flag as they
/// change elsewhere.
class TOVI_EXPORT ColorControlAdpatation : public InputControlAdaptation {
public:
    void onSelectionChanged(bool) override { }
    virtual void onColorChanged(const Color& color) = 0;
    virtual void onSmartColorEnabled(bool enabled) = 0;

protected:
    ColorControlAdpatation();
    ~ColorControlAdpatation() override = default;
};

/// A colour shared by the items that show it. Keeps no colour.
class TOVI_EXPORT ColorInputControl : public InputControl {
public:
    static const EItemType Type;

    explicit ColorInputControl(IColorControlHandler* handler);
    ~ColorInputControl() override;

    void setColor(const Color& color, const ColorControlAdpatation* source);
    void setSmartColorEnabled(bool enabled, const ColorControlAdpatation* source);

private:
    IColorControlHandler* handler() const;
};

}  // namespace tovi
