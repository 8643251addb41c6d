#include <tovi/Base/Items/CheckGroup.h>

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Qt/QtCheckGroup.h>

namespace tovi {

CheckGroup::CheckGroup(Item* parent) : ItemWith<QtCheckGroup, Item>("tovi::CheckGroup::CheckGroup", Type, parent) { }

CheckGroup::~CheckGroup()
{
    disconnectFromQtItem();
    // The button items are children of the group: they go before the item part.
    m_buttons.clear();
}

void CheckGroup::AddItem(plix::OwnerPtr<Info>& info)
{
    if (!info)
        return;
    m_infos.push_back(std::move(info));
    if (qtItem())
        qtItem()->refresh(QtItem::eInfo);
}

void CheckGroup::InsertItemAt(int index, plix::OwnerPtr<Info>& info)
{
    if (!info || index < 0 || index > int(m_infos.size()))
        return;
    m_infos.insert(m_infos.begin() + index, std::move(info));
    if (qtItem())
        qtItem()->refresh(QtItem::eInfo);
}

void CheckGroup::DeleteItemAt(int index)
{
    if (index < 0 || index >= int(m_infos.size()))
        return;
    m_infos.erase(m_infos.begin() + index);
    if (qtItem())
        qtItem()->refresh(QtItem::eInfo);
}

void CheckGroup::ClearItem()
{
    m_infos.clear();
    if (qtItem())
        qtItem()->refresh(QtItem::eInfo);
}

void CheckGroup::SetCheckStatus(int index, bool checked, bool refresh)
{
    auto found = m_states.find(index);
    if (found != m_states.end() && found->second == checked)
        return;
    m_states[index] = checked;
    if (refresh && qtItem())
        qtItem()->refresh(QtItem::eSelection);
}

bool CheckGroup::GetCheckStatus(int index) const
{
    auto found = m_states.find(index);
    return found != m_states.end() && found->second;
}

void CheckGroup::SetSelectedIndex(int index, bool refresh)
{
    if (index == m_selectedIndex)
        return;
    m_selectedIndex = index;
    if (refresh && qtItem())
        qtItem()->refresh(QtItem::eSelection);
}

const CheckGroupControl* CheckGroup::boundControl() const
{
    InputControl* control = inputControl();
    if (!control || control->type() != CheckGroupControl::Type)
        return nullptr;
    return static_cast<const CheckGroupControl*>(control);
}

ECheckGroupStyle CheckGroup::GetCheckGroupStyle() const
{
    const CheckGroupControl* control = boundControl();
    return control ? control->style() : ECheckGroupStyle::CheckBoxes;
}

ECheckGroupDirection CheckGroup::GetDirection() const
{
    const CheckGroupControl* control = boundControl();
    return control && control->style() == ECheckGroupStyle::ButtonList ? ECheckGroupDirection::Horizontal
                                                                       : ECheckGroupDirection::Vertical;
}

void CheckGroup::AddButtonItem(plix::OwnerPtr<CheckButton>& button)
{
    if (button)
        m_buttons.push_back(std::move(button));
}

void CheckGroup::onPostAbilityChanged()
{
    if (qtItem())
        qtItem()->refresh(QtItem::eAbility);
}

void CheckGroup::onPostAppearanceSettingChanged()
{
    if (qtItem())
        qtItem()->refresh(QtItem::eAppearanceSetting);
}

void CheckGroup::onDisconnectFromMyQtItem()
{
    if (qtItem())
        qtItem()->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

void CheckGroup::onAbilityChanged(bool enabled)
{
    setEnabled(enabled);
}

void CheckGroup::onCollectLocation(std::set<const plix::UniqueString*>& locations) const
{
    if (const plix::UniqueString* location = root()->uniqueKey())
        locations.insert(location);
}

void CheckGroup::onCurrentIndexChanged(int index)
{
    SetSelectedIndex(index, true);
}

void CheckGroup::onCheckStatusChanged(int index, bool checked)
{
    SetCheckStatus(index, checked, true);
    // Another exclusive group of the same input reports its pick as the entry turned on; this
    // group shows by its selected index, which follows.
    if (m_exclusive && checked)
        SetSelectedIndex(index, true);
}

}  // namespace tovi
