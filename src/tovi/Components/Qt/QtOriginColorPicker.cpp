/*
 * Gives a Qt colour dialog its tool-window form and routes its visibility through m_modalListing.
 */
#include <tovi/Components/Qt/QtOriginColorPicker.h>

namespace tovi {

QtOriginColorPicker::QtOriginColorPicker(ColorPicker* owner) : QColorDialog(nullptr), m_owner(owner)
{
    setWindowFlags(Qt::Tool);
    setOption(QColorDialog::DontUseNativeDialog);
}

QtOriginColorPicker::~QtOriginColorPicker() = default;

void QtOriginColorPicker::setVisible(bool visible)
{
    // The callback names the base version; an unqualified call would re-enter this override.
    m_modalListing.setVisible(*this, visible, [this](bool shown) { QColorDialog::setVisible(shown); });
}

}  // namespace tovi
