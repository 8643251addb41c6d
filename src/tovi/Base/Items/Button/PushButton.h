#pragma once

#include <tovi/Base/Items/Button/ButtonEx.h>

namespace tovi {

/// A button that runs its command when clicked and keeps no state of its own; everything else is
/// `ButtonEx`'s.
class TOVI_EXPORT PushButton : public ButtonEx {
public:
    static const EItemType Type;
    explicit PushButton(Item* parent);
    ~PushButton() override;
};

}  // namespace tovi
