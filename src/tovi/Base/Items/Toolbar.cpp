/*
 * Holds the top level of a toolbar's item tree and owns its items in the order they were appended.
 * The add methods end in addContent or, for buttons, in appendButton; both push onto the one list
 * that indexOf, rawContents and clearContents work on. The breadcrumb is owned apart from that
 * list. Setting changes reach the bound view only while there is one.
 */
#include <tovi/Base/Items/Toolbar.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/FamilyType/FamilyTypes.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/NameValuePairs.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/TabBar.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Tree/TreeBoard.h>
#include <tovi/Base/Items/WorkspaceTabBar.h>

namespace tovi {

Toolbar::Toolbar(const plix::UniqueString* uniqueKey) : ItemWith("tovi::Toolbar::Toolbar", Type, nullptr)
{
    setUniqueKey(uniqueKey);
}

Toolbar::~Toolbar()
{
    // The view is disconnected while the contents and the breadcrumb still exist, so it is not
    // left bound to deleted items.
    disconnectFromQtItem();
    clearContents();
    m_breadcrumb.reset();
}

Block* Toolbar::addBlock()
{
    return addContent<Block>();
}

NameValuePairs* Toolbar::addNameValuePairs()
{
    return addContent<NameValuePairs>();
}

TabBar* Toolbar::addTabBar()
{
    return addContent<TabBar>();
}

WorkspaceTabBar* Toolbar::addWorkspaceTabBar()
{
    return addContent<WorkspaceTabBar>();
}

TreeBoard* Toolbar::addTreeBoard()
{
    return addContent<TreeBoard>();
}

FamilyTypes* Toolbar::addFamilyTypes()
{
    return addContent<FamilyTypes>();
}

ButtonEx* Toolbar::addButton()
{
    return appendButton(EItemType::PushButton);
}

ButtonEx* Toolbar::addDropdownButton()
{
    return appendButton(EItemType::DropDownButton);
}

ButtonEx* Toolbar::appendButton(EItemType kind)
{
    // The raw pointer is taken before the move, which empties the owner. When make yields null,
    // nothing is appended and the caller gets null.
    auto button = ButtonEx::make(kind, this);
    ButtonEx* raw = button.get();
    if (raw)
        m_contents.push_back(std::move(button));
    return raw;
}

std::vector<Item*> Toolbar::rawContents()
{
    std::vector<Item*> items;
    items.reserve(m_contents.size());
    for (const auto& content : m_contents)
        items.push_back(content.get());
    return items;
}

int Toolbar::indexOf(const Item* item) const
{
    if (!item)
        return -1;
    int index = 0;
    for (const auto& content : m_contents) {
        if (content.get() == item)
            return index;
        ++index;
    }
    return -1;
}

void Toolbar::clearContents()
{
    discardContents(m_contents);
}

void Toolbar::wantBreadcrumb()
{
    // A repeated call keeps the first text, so pointers already handed out stay valid. The
    // breadcrumb is not in m_contents: indexOf answers -1 for it and clearContents leaves it
    // alone.
    if (m_breadcrumb)
        return;
    m_breadcrumb = plix::makeOwner<Text>(this);
    m_breadcrumb->setReadonly(true);
}

QtItem* Toolbar::getQtItem() const
{
    return qtItem();
}

void Toolbar::onChildHeightChanged(Item*, int height)
{
    const auto& setting = appearanceSetting();
    ItemEventDispatcher* dispatcher = eventDispatcher();
    if (!setting || !dispatcher)
        return;
    // With a child height of 24 and margins of 4 above and 6 below, the handler receives 34.
    const ToolbarAppearanceSetting& toolbarSetting = setting->toolbarAppearanceSetting();
    dispatcher->onHeightChanged(
        this, height + toolbarSetting.contentsMargins.top + toolbarSetting.contentsMargins.bottom);
}

void Toolbar::onPostAppearanceSettingChanged()
{
    if (qtItem())
        qtItem()->refresh(QtItem::eAppearanceSetting);
}

void Toolbar::onDisconnectFromMyQtItem()
{
    if (qtItem())
        qtItem()->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

}  // namespace tovi
