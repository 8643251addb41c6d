#pragma once

#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Export.h>

namespace tovi {

/// The view of a push button.
class TOVI_EXPORT QtPushButton : public QtButtonEx {
public:
    QtPushButton(ButtonEx* item, QWidget* parent, const ButtonAppearanceSetting* setting, ELayoutStyle layoutStyle);
    ~QtPushButton() override;
};

}  // namespace tovi
