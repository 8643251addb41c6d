#pragma once

#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Base/Items/RootItem.h>

#include <plix/OwnerPtr.h>
#include <plix/StringUtil.h>

#include <QWidget>

#include <algorithm>
#include <list>
#include <string>
#include <vector>

namespace tovi::test {

/// What the items of one test did, in order: "key:hook".
using HookLog = std::vector<std::string>;

template<class TItem> class TestView;

/// Adds to an item class the habits of a concrete container: it owns the children it makes, logs
/// its hooks and answers its widget.
template<class TBase> class TestItemOf : public TBase {
public:
    using TBase::TBase;
    ~TestItemOf() override { m_contents.clear(); }

    /// Makes a child that this item owns.
    template<class TChild, class... TArguments> TChild* add(TArguments&&... arguments)
    {
        auto child = plix::makeOwner<TChild>(this, std::forward<TArguments>(arguments)...);
        TChild* raw = child.get();
        m_contents.push_back(std::move(child));
        return raw;
    }
    /// Destroys a child at once, or retires it through the trash bin.
    void remove(Item* child, bool later = false)
    {
        auto found
            = std::find_if(m_contents.begin(), m_contents.end(), [child](auto& owner) { return owner.get() == child; });
        if (found == m_contents.end())
            return;
        if (later)
            Trash::deleteLater(*found);
        m_contents.erase(found);
    }

    void setLog(HookLog* log) { m_log = log; }
    QtItem* getQtItem() const override;

protected:
    void onDisconnectFromMyQtItem() override
    {
        if (this->m_qtItem)
            this->m_qtItem->disconnectFromItem();
    }
    void onPostInfoChanged() override { record("info"); }
    void onPostVisibilityChanged() override { record("visibility"); }
    void onPostAbilityChanged() override { record("ability"); }
    void onPostAppearanceSettingChanged() override { record("appearance"); }
    void onPostBadgeVisibilityChanged() override { record("badge"); }

private:
    void record(const char* hook)
    {
        if (m_log)
            m_log->push_back(plix::StringUtil::ToString(this->key()) + ":" + hook);
    }

    std::list<plix::OwnerPtr<Item>> m_contents;
    HookLog* m_log = nullptr;
};

class TestItem;
class TestRoot;

class TestItem : public TestItemOf<ItemWith<TestView<TestItem>, Item>> {
public:
    static constexpr EItemType Type = EItemType::Block;
    explicit TestItem(Item* parent, EItemType type = Type, const char* constructorName = "tovi::TestItem::TestItem")
        : TestItemOf(constructorName, type, parent)
    {
    }
};

class TestRoot : public TestItemOf<ItemWith<TestView<TestRoot>, RootItem>> {
public:
    static constexpr EItemType Type = EItemType::Toolbar;
    explicit TestRoot(const char* constructorName = "tovi::TestRoot::TestRoot", Item* parent = nullptr)
        : TestItemOf(constructorName, Type, parent)
    {
    }
};

/// A widget of a test item that records what it is told to refresh. It attaches itself, as
/// concrete widgets do, unless told not to.
template<class TItem> class TestView : public QtItemWith<QWidget, TItem, QWidget*> {
public:
    explicit TestView(TItem* item, QWidget* parent = nullptr, const char* constructorName = "tovi::TestView::TestView")
        : QtItemWith<QWidget, TItem, QWidget*>(constructorName, item, parent)
    {
        item->setQtItem(this);
    }
    void refresh(QtItem::EWhatDirty whatDirty) override { refreshed.push_back(whatDirty); }

    std::vector<QtItem::EWhatDirty> refreshed;
};

template<class TBase> QtItem* TestItemOf<TBase>::getQtItem() const
{
    return this->m_qtItem;
}

}  // namespace tovi::test
