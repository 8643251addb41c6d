#include <tovi/Base/Items/FamilyType/FamilyTypeButton.h>

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Qt/QtFamilyType/QtFamilyTypeButton.h>

namespace tovi {

FamilyTypeButton::FamilyTypeButton(Item* parent)
    : ItemWith("tovi::FamilyTypeButton::FamilyTypeButton", Type, parent) { }

FamilyTypeButton::~FamilyTypeButton()
{
    disconnectFromQtItem();
}

void FamilyTypeButton::assignInfo(const Info& info)
{
    // The new copy is made before the old one goes, so the item's pointer always changes; the old
    // one lives until the view has taken the new one.
    plix::OwnerPtr<Info> old = std::move(m_info);
    m_info = plix::makeOwner<Info>(&info);
    setInfo(m_info.get());
}

void FamilyTypeButton::refreshView(QtItem::EWhatDirty what)
{
    if (qtItem())
        qtItem()->refresh(what);
}

void FamilyTypeButton::onPostInfoChanged()
{
    refreshView(QtItem::eInfo);
}

void FamilyTypeButton::onPostVisibilityChanged()
{
    refreshView(QtItem::eVisibility);
}

void FamilyTypeButton::onPostAbilityChanged()
{
    refreshView(QtItem::eAbility);
}

void FamilyTypeButton::onPostAppearanceSettingChanged()
{
    refreshView(QtItem::eAppearanceSetting);
}

void FamilyTypeButton::onDisconnectFromMyQtItem()
{
    if (qtItem())
        qtItem()->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

}  // namespace tovi
