#pragma once

#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Base/Items/RootItem.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>
#include <plix/UniqueString.h>

#include <tovi/Base/Items/Contents.h>

#include <list>
#include <vector>

namespace tovi {

class Block;
class ButtonEx;
class FamilyTypes;
class NameValuePairs;
class QtToolbar;
class TabBar;
class Text;
class TreeBoard;
class WorkspaceTabBar;

/// The root item of a toolbar: title bars, the main, developer and bottom toolbars, panels and the
/// pallets' toolbars. Owns its top-level items in display order and, as a root, the tree's
/// appearance setting and event dispatcher. Never makes a widget: its component builds a
/// `QtToolbar` for it once the tree is complete, and that view reads the contents once.
class TOVI_EXPORT Toolbar : public ItemWith<QtToolbar, RootItem> {
public:
    static constexpr EItemType Type = EItemType::Toolbar;

    /// A key that is null, empty or taken is refused with a warning; the toolbar then has none.
    explicit Toolbar(const plix::UniqueString* uniqueKey);
    ~Toolbar() override;

    /// Factories: each appends a new item to the contents and answers it. The toolbar owns it.
    Block* addBlock();
    ButtonEx* addButton();
    ButtonEx* addDropdownButton();
    NameValuePairs* addNameValuePairs();
    TabBar* addTabBar();
    WorkspaceTabBar* addWorkspaceTabBar();
    TreeBoard* addTreeBoard();
    FamilyTypes* addFamilyTypes();

    /// Appends an item of a kind that has no named factory; T is constructed from its parent.
    template<class T> T* addContent()
    {
        auto owner = plix::makeOwner<T>(this);
        T* content = owner.get();
        m_contents.push_back(std::move(owner));
        return content;
    }

    const Contents& contents() const { return m_contents; }
    std::vector<Item*> rawContents();
    /// The position of a content item, or -1 for any other item.
    int indexOf(const Item* item) const;

    /// Deletes every content item; one that is handling an event goes to the trash bin instead.
    /// A bound view must drop its child widgets first.
    void clearContents();

    /// The read-only breadcrumb text, shown ahead of the contents; null until `wantBreadcrumb`.
    Text* breadcrumb() const { return m_breadcrumb.get(); }
    /// Makes the breadcrumb once; it must be called before the view is built.
    void wantBreadcrumb();

protected:
    QtItem* getQtItem() const override;
    /// Reports the height of a child plus the toolbar's top and bottom margins to the handler.
    void onChildHeightChanged(Item* child, int height) override;
    void onPostAppearanceSettingChanged() override;
    void onDisconnectFromMyQtItem() override;

private:
    ButtonEx* appendButton(EItemType kind);

    plix::OwnerPtr<Text> m_breadcrumb;
    Contents m_contents;
};

}  // namespace tovi
