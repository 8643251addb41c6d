#pragma once

#include <tovi/Base/Items/Item.h>

#include <functional>
#include <vector>

namespace tovi {

class Button;
class IItemEventHandler;

/// The root of an item tree. It owns what the whole tree shares: the tree's appearance setting and
/// the event dispatcher through which the items' events reach the tree's handler. It never has a
/// parent. Whoever made it owns it.
class TOVI_EXPORT RootItem : public Item {
public:
    ~RootItem() override;

    /// The tree's setting; empty until one is set.
    const plix::OwnerPtr<AppearanceSetting>& appearanceSetting() const override { return m_appearanceSetting; }
    /// Takes the setting over from `setting`, which is left empty; tells nobody. Views already
    /// built read the sub-settings of the setting they were built with, so a replaced setting is
    /// kept, unused, until the root goes: those views keep their look until they are rebuilt.
    void setAppearanceSetting(plix::OwnerPtr<AppearanceSetting>& setting);
    /// Lets `change` alter the setting (null when there is none), then tells every item of the
    /// tree, each after its own children and the root last. `change` and the items' hooks may take
    /// items, or the whole tree, away: what has gone is not told. An empty function throws
    /// `std::bad_function_call`.
    void changeAppearanceSetting(const std::function<void(AppearanceSetting*)>& change);

    /// Null until a handler is installed.
    ItemEventDispatcher* eventDispatcher() override { return m_eventDispatcher.get(); }
    /// Installs the tree's handler, which is not owned. Null leaves the tree without dispatcher,
    /// so its items' events go nowhere.
    void setEventHandler(IItemEventHandler* handler);

    /// Kept for the host; the library does not read it.
    Button* selectedButton() const { return m_selectedButton; }
    void setSelectedButton(Button* button) { m_selectedButton = button; }

protected:
    /// As `Item`'s; `parent` is ignored, since a root has none.
    RootItem(const char* constructorName, EItemType type, Item* parent);

private:
    plix::OwnerPtr<AppearanceSetting> m_appearanceSetting;
    std::vector<plix::OwnerPtr<AppearanceSetting>> m_replacedSettings;
    plix::OwnerPtr<ItemEventDispatcher> m_eventDispatcher;
    Button* m_selectedButton = nullptr;
};

}  // namespace tovi
