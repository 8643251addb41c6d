#pragma once

#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Base/Items/Qt/QtItem.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

namespace tovi {

class Info;
class QtFamilyTypeButton;

/// A plain button that shows an `Info`: the parts of the family-type picker, the colour picker's
/// buttons, a button of the view tab bar and toolbar buttons of this kind. Owns its copy of the
/// `Info`; a click goes to the tree's event dispatcher as `onClicked`.
class TOVI_EXPORT FamilyTypeButton : public ItemWith<QtFamilyTypeButton, Item> {
public:
    static constexpr EItemType Type = EItemType::FamilyTypeButton;

    /// Without an `Info` until the first `assignInfo`.
    explicit FamilyTypeButton(Item* parent);
    ~FamilyTypeButton() override;

    /// Stores a copy of caption, tooltip and icon folder and makes it the item's `info`, null
    /// before the first call; the view refreshes every time.
    void assignInfo(const Info& info);

protected:
    void onPostInfoChanged() override;
    void onPostVisibilityChanged() override;
    void onPostAbilityChanged() override;
    void onPostAppearanceSettingChanged() override;
    void onDisconnectFromMyQtItem() override;

private:
    void refreshView(QtItem::EWhatDirty what);

    plix::OwnerPtr<Info> m_info;
};

}  // namespace tovi
