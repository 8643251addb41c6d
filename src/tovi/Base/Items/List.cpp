#include <tovi/Base/Items/List.h>

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Qt/QtList.h>

namespace tovi {

List::List(Item* parent) : ItemWith<QtList, Item>("tovi::List::List", Type, parent)
{
    m_currentIndex = GetDefaultSelectedIndex();
}

List::~List()
{
    disconnectFromQtItem();
}

void List::AddItem(plix::OwnerPtr<Info>& info)
{
    // An empty entry would make the view's rows and the list's indexes differ.
    if (!info)
        return;
    m_items.push_back(std::move(info));
    if (qtItem())
        qtItem()->appendEntry(*m_items.back());
}

void List::InsertItemAt(int index, plix::OwnerPtr<Info>& info)
{
    if (!info || index < 0 || index > int(m_items.size()))
        return;
    m_items.insert(m_items.begin() + index, std::move(info));
    if (qtItem())
        qtItem()->refresh(QtItem::eInfo);
}

void List::DeleteItemAt(int index)
{
    if (index < 0 || index >= int(m_items.size()))
        return;
    m_items.erase(m_items.begin() + index);
    if (qtItem())
        qtItem()->refresh(QtItem::eInfo);
}

void List::ClearItem()
{
    m_items.clear();
    if (qtItem())
        qtItem()->refresh(QtItem::eInfo);
}

void List::SetSelectedIndex(int index, bool refresh)
{
    if (index == m_currentIndex)
        return;
    m_currentIndex = index;
    if (refresh && qtItem())
        qtItem()->refresh(QtItem::eSelection);
}

void List::SetText(const std::wstring& text)
{
    for (int index = 0; index < int(m_items.size()); ++index) {
        if (m_items[index] && m_items[index]->caption() == text) {
            SetSelectedIndex(index, true);
            return;
        }
    }
}

std::wstring List::Text() const
{
    return qtItem() ? qtItem()->currentText().toStdWString() : std::wstring();
}

void List::setDisplayText(const std::wstring& text)
{
    m_displayText = text;
    if (qtItem())
        qtItem()->showDisplayText();
}

void List::onPostVisibilityChanged()
{
    if (qtItem())
        qtItem()->refresh(QtItem::eVisibility);
}

void List::onPostAbilityChanged()
{
    if (qtItem())
        qtItem()->refresh(QtItem::eAbility);
}

void List::onPostAppearanceSettingChanged()
{
    if (qtItem())
        qtItem()->refresh(QtItem::eAppearanceSetting);
}

void List::onDisconnectFromMyQtItem()
{
    if (qtItem())
        qtItem()->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

void List::onAbilityChanged(bool enabled)
{
    setEnabled(enabled);
}

void List::onCollectLocation(std::set<const plix::UniqueString*>& locations) const
{
    if (const plix::UniqueString* location = root()->uniqueKey())
        locations.insert(location);
}

void List::onCurrentIndexChanged(int index)
{
    SetSelectedIndex(index, true);
}

int List::GetDefaultSelectedIndex() const
{
    InputControl* control = inputControl();
    if (!control)
        return 0;
    auto* handler = static_cast<IListControlHandler*>(control->inputControlHandler());
    TOVI_CHECK(handler, "pHandler is nullptr", return 0);
    return handler->onGetCurrentIndex();
}

}  // namespace tovi
