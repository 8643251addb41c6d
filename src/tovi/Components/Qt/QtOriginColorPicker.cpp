#include <tovi/Components/Qt/QtOriginColorPicker.h>

namespace tovi {

QtOriginColorPicker::QtOriginColorPicker(ColorPicker* owner) : QColorDialog(nullptr), m_owner(owner)
{
    setWindowFlags(Qt::Tool);
    setOption(QColorDialog::DontUseNativeDialog);
}

QtOriginColorPicker::~QtOriginColorPicker() = default;

}  // namespace tovi
