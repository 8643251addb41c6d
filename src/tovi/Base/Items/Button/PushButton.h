#pragma once

#include <tovi/Base/Items/Button/ButtonEx.h>

namespace tovi {

/// A plain push button.
class TOVI_EXPORT PushButton : public ButtonEx {
public:
    static const EItemType Type;
    explicit PushButton(Item* parent);
    ~PushButton() override;
};

}  // namespace tovi
