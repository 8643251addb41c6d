#pragma once

#include <tovi/Export.h>

#include <QColorDialog>

namespace tovi {

class ColorPicker;

/// The standard colour dialog of the process-wide `ColorPicker`, a tool window without parent.
class TOVI_EXPORT QtOriginColorPicker : public QColorDialog {
public:
    explicit QtOriginColorPicker(ColorPicker* owner);
    ~QtOriginColorPicker() override;

    ColorPicker* owner() const { return m_owner; }

private:
    ColorPicker* m_owner;
};

}  // namespace tovi
