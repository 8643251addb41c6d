#pragma once

#include <tovi/Export.h>
#include <tovi/Util/ModalListing.h>

#include <QColorDialog>

namespace tovi {

class ColorPicker;

/// The standard colour dialog of the process-wide `ColorPicker`, a tool window without parent.
class TOVI_EXPORT QtOriginColorPicker : public QColorDialog {
public:
    explicit QtOriginColorPicker(ColorPicker* owner);
    ~QtOriginColorPicker() override;

    ColorPicker* owner() const { return m_owner; }

    void setVisible(bool visible) override;

private:
    ColorPicker* m_owner;
    ModalListing m_modalListing;
};

}  // namespace tovi
