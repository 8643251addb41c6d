#include <tovi/Base/Items/Check.h>

#include <tovi/Base/Items/Qt/QtCheck.h>

namespace tovi {

Check::Check(Item* parent) : ItemWith<QtCheck, Item>("tovi::Check::Check", Type, parent) { }

Check::~Check()
{
    disconnectFromQtItem();
}

void Check::setCheckState(CheckStatus state, bool refresh)
{
    if (state == m_state)
        return;
    m_state = state;
    if (refresh && qtItem())
        qtItem()->setCheckStatus(state);
}

void Check::onPostInfoChanged()
{
    if (qtItem())
        qtItem()->refresh(QtItem::eInfo);
}

void Check::onPostVisibilityChanged()
{
    if (qtItem())
        qtItem()->refresh(QtItem::eVisibility);
}

void Check::onPostAbilityChanged()
{
    if (qtItem())
        qtItem()->refresh(QtItem::eAbility);
}

void Check::onPostAppearanceSettingChanged()
{
    if (qtItem())
        qtItem()->refresh(QtItem::eAppearanceSetting);
}

void Check::onDisconnectFromMyQtItem()
{
    if (qtItem())
        qtItem()->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

void Check::onAbilityChanged(bool enabled)
{
    setEnabled(enabled);
}

void Check::onCollectLocation(std::set<const plix::UniqueString*>& locations) const
{
    if (const plix::UniqueString* location = root()->uniqueKey())
        locations.insert(location);
}

void Check::onCheckStateChanged(bool checked)
{
    setCheckState(checked ? eChecked : eUnchecked, true);
}

}  // namespace tovi
