#pragma once

#include <tovi/Base/ColorPushButton/QtColorPushButton.h>
#include <tovi/Base/Items/ColorControl.h>
#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Export.h>

#include <QWidget>

namespace tovi {

/// The widget of a `ColorControl`: a colour button styled from the colour-control part of the
/// item's appearance setting. A click opens the colour dialog; the picked colour and smart-colour
/// flag go back into the item, which reports what changed.
class TOVI_EXPORT QtColorControl : public QtItemWith<QtColorPushButton, ColorControl, QWidget*> {
public:
    /// `item` must not be null.
    QtColorControl(ColorControl* item, QWidget* parent);
    ~QtColorControl() override;

    /// Shows the item's colour, alpha-channel, smart-colour-supported and smart-colour flags.
    void setInfo();
    /// Sizes, font and style sheet from the appearance setting. Without a colour-control part
    /// in it the button keeps its look and "setting is nullptr" is warned.
    void setStyle();
    /// Lets a click edit the colour; a second call changes nothing.
    void connectSignal();

    /// 0 info, 1 and 5 visibility, 2 ability, 4 appearance setting.
    void refresh(QtItem::EWhatDirty whatDirty) override;

private:
    void editItemColor();
    void applyVisibility();

    QString m_appliedSheets;  // the label's sheet, which holds the button's
    QMetaObject::Connection m_editOnClick;
};

}  // namespace tovi
