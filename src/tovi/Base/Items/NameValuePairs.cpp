#include <tovi/Base/Items/NameValuePairs.h>

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Button/CheckListButton.h>
#include <tovi/Base/Items/Check.h>
#include <tovi/Base/Items/CheckGroup.h>
#include <tovi/Base/Items/ColorControl.h>
#include <tovi/Base/Items/List.h>
#include <tovi/Base/Items/NameValuePair.h>
#include <tovi/Base/Items/Qt/QtNameValuePairs.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Items/WidgetAgent.h>

#include <plix/OwnedRange.h>

namespace tovi {

NameValuePairGroup::~NameValuePairGroup()
{
    m_contents.clear();
}

std::vector<Item*> NameValuePairGroup::rawContents() const
{
    return plix::pointersOf(m_contents);
}

Item* NameValuePairGroup::addRow(plix::OwnerPtr<Info>& name, EItemType kind)
{
    auto row = plix::makeOwner<NameValuePair>(onGetSelf(), name, kind, false);
    Item* value = row->value();
    m_contents.push_back(std::move(row));
    return value;
}

Block* NameValuePairGroup::addBlock(plix::OwnerPtr<Info>& name)
{
    return itemCast<Block>(addRow(name, EItemType::Block));
}

ButtonEx* NameValuePairGroup::addButton(plix::OwnerPtr<Info>& name)
{
    return itemCast<ButtonEx>(addRow(name, EItemType::PushButton));
}

Check* NameValuePairGroup::addCheck(plix::OwnerPtr<Info>& name)
{
    return itemCast<Check>(addRow(name, EItemType::Check));
}

CheckGroup* NameValuePairGroup::addCheckGroup(plix::OwnerPtr<Info>& name)
{
    return itemCast<CheckGroup>(addRow(name, EItemType::CheckGroup));
}

CheckListButton* NameValuePairGroup::addCheckList(plix::OwnerPtr<Info>& name)
{
    return itemCast<CheckListButton>(addRow(name, EItemType::CheckListButton));
}

ColorControl* NameValuePairGroup::addColorControl(plix::OwnerPtr<Info>& name)
{
    return itemCast<ColorControl>(addRow(name, EItemType::ColorControl));
}

List* NameValuePairGroup::addList(plix::OwnerPtr<Info>& name)
{
    return itemCast<List>(addRow(name, EItemType::List));
}

Text* NameValuePairGroup::addText(plix::OwnerPtr<Info>& name)
{
    return itemCast<Text>(addRow(name, EItemType::Text));
}

WidgetAgent* NameValuePairGroup::addWidgetAgent(plix::OwnerPtr<Info>& name)
{
    return itemCast<WidgetAgent>(addRow(name, EItemType::WidgetAgent));
}

NameValuePairs::NameValuePairs(Toolbar* parent)
    : ItemWith<QtNameValuePairs, Item>("tovi::NameValuePairs::NameValuePairs", Type, parent)
{
}

NameValuePairs::~NameValuePairs()
{
    disconnectFromQtItem();
    m_contents.clear();
}

NameValuePairBlock* NameValuePairs::addNameValuePairBlock(plix::OwnerPtr<Info>& title, bool wantToCollapse)
{
    m_contents.push_back(plix::makeOwner<NameValuePairBlock>(this, title, wantToCollapse));
    return itemCast<NameValuePairBlock>(m_contents.back().get());
}

void NameValuePairs::clearContents()
{
    if (qtItem())
        qtItem()->clearContents();
    m_contents.clear();
}

void NameValuePairs::dumpContents()
{
    if (qtItem())
        qtItem()->dumpContents();
}

void NameValuePairs::eraseEmptyNameValuePairBlocks()
{
    for (auto entry = m_contents.begin(); entry != m_contents.end();) {
        if (!*entry) {
            TOVI_WARN("*iter为空");
            ++entry;
            continue;
        }
        auto* block = itemCast<NameValuePairBlock>(entry->get());
        if (block && block->contents().empty())
            entry = m_contents.erase(entry);
        else
            ++entry;
    }
}

void NameValuePairs::onDisconnectFromMyQtItem()
{
    if (qtItem())
        qtItem()->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

NameValuePairBlock::NameValuePairBlock(NameValuePairs* parent, plix::OwnerPtr<Info>& title, bool wantToCollapse)
    : ItemWith<QtNameValuePairBlock, Item>("tovi::NameValuePairBlock::NameValuePairBlock", Type, parent),
      m_title(std::move(title)),
      m_wantToCollapse(wantToCollapse)
{
    setInfo(m_title.get());
}

NameValuePairBlock::~NameValuePairBlock()
{
    disconnectFromQtItem();
    setInfo(nullptr);
    m_title.reset();
    m_contents.clear();
}

void NameValuePairBlock::onPostAppearanceSettingChanged()
{
    if (qtItem())
        qtItem()->refresh(QtItem::eAppearanceSetting);
}

void NameValuePairBlock::onDisconnectFromMyQtItem()
{
    if (qtItem())
        qtItem()->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

}  // namespace tovi
