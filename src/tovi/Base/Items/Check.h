#pragma once

#include <tovi/Base/InputControls/CheckControl.h>
#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Export.h>

namespace tovi {

class QtCheck;

/// The state of a check box. The values are those of Qt's check states.
enum CheckStatus : unsigned char {
    eUnchecked = 0,
    ePartiallyChecked = 1,
    eChecked = 2,
};

/// A check box with three states and the caption of its `Info`. It can be bound to a
/// `CheckControl`, so that several checks show one value and a handler hears of each change.
/// Its view is a `QtCheck`, which the factory that places the check makes.
class TOVI_EXPORT Check : public ItemWith<QtCheck, Item>, public CheckControlAdpatation {
public:
    static constexpr EItemType Type = EItemType::Check;

    explicit Check(Item* parent);
    ~Check() override;

    CheckStatus checkState() const { return m_state; }
    /// Stores a new state; with `refresh` the view shows it. No handler is told.
    void setCheckState(CheckStatus state, bool refresh);

protected:
    void onPostInfoChanged() override;
    void onPostVisibilityChanged() override;
    void onPostAbilityChanged() override;
    void onPostAppearanceSettingChanged() override;
    void onDisconnectFromMyQtItem() override;

    void onAbilityChanged(bool enabled) override;
    void onCollectLocation(std::set<const plix::UniqueString*>& locations) const override;
    /// A change from the bound control: checked or unchecked, shown at once, sent nowhere.
    void onCheckStateChanged(bool checked) override;

private:
    CheckStatus m_state = eUnchecked;
};

}  // namespace tovi
