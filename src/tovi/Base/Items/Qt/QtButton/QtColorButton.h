#pragma once

#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Export.h>

namespace tovi {

/// The view of a colour button; it never checks. No factory makes it.
class TOVI_EXPORT QtColorButton : public QtButtonEx {
public:
    QtColorButton(ButtonEx* item, QWidget* parent, const ButtonAppearanceSetting* setting, ELayoutStyle layoutStyle);
    ~QtColorButton() override;
};

}  // namespace tovi
