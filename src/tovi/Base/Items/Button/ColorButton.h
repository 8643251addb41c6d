#pragma once

#include <tovi/Base/Items/Button/ButtonEx.h>

namespace tovi {

/// A colour button; no view of the library shows it.
class TOVI_EXPORT ColorButton : public ButtonEx {
public:
    static const EItemType Type;
    explicit ColorButton(Item* parent);
    ~ColorButton() override;
};

}  // namespace tovi
