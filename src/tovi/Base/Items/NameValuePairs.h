#pragma once

#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <list>
#include <vector>

namespace tovi {

class Block;
class ButtonEx;
class Check;
class CheckGroup;
class CheckListButton;
class ColorControl;
class Info;
class List;
class NameValuePairBlock;
class QtNameValuePairBlock;
class QtNameValuePairs;
class Text;
class Toolbar;
class WidgetAgent;

/// What a property grid and its blocks share: the rows (and, in a grid, blocks) they own, in
/// order, and one factory per kind of value. Each factory takes the row's name `Info` (caption
/// and tooltip; it must not be empty) and answers the new row's value item.
class TOVI_EXPORT NameValuePairGroup {
public:
    virtual ~NameValuePairGroup();

    Block* addBlock(plix::OwnerPtr<Info>& name);
    ButtonEx* addButton(plix::OwnerPtr<Info>& name);
    Check* addCheck(plix::OwnerPtr<Info>& name);
    CheckGroup* addCheckGroup(plix::OwnerPtr<Info>& name);
    CheckListButton* addCheckList(plix::OwnerPtr<Info>& name);
    ColorControl* addColorControl(plix::OwnerPtr<Info>& name);
    List* addList(plix::OwnerPtr<Info>& name);
    Text* addText(plix::OwnerPtr<Info>& name);
    WidgetAgent* addWidgetAgent(plix::OwnerPtr<Info>& name);

    Block* addBlock(plix::OwnerPtr<Info>&& name) { return addBlock(name); }
    ButtonEx* addButton(plix::OwnerPtr<Info>&& name) { return addButton(name); }
    Check* addCheck(plix::OwnerPtr<Info>&& name) { return addCheck(name); }
    CheckGroup* addCheckGroup(plix::OwnerPtr<Info>&& name) { return addCheckGroup(name); }
    CheckListButton* addCheckList(plix::OwnerPtr<Info>&& name) { return addCheckList(name); }
    ColorControl* addColorControl(plix::OwnerPtr<Info>&& name) { return addColorControl(name); }
    List* addList(plix::OwnerPtr<Info>&& name) { return addList(name); }
    Text* addText(plix::OwnerPtr<Info>&& name) { return addText(name); }
    WidgetAgent* addWidgetAgent(plix::OwnerPtr<Info>&& name) { return addWidgetAgent(name); }

    const std::list<plix::OwnerPtr<Item>>& contents() const { return m_contents; }
    std::vector<Item*> rawContents() const;

protected:
    /// The grid or block itself: the parent of new rows.
    virtual Item* onGetSelf() = 0;

    /// Appends a row with a value of `kind`; answers the value item.
    Item* addRow(plix::OwnerPtr<Info>& name, EItemType kind);

    std::list<plix::OwnerPtr<Item>> m_contents;
};

/// A property grid: rows of a name and a value, and titled blocks of rows, in a toolbar. The
/// owner fills it and then asks it once to `dumpContents`; its view is a `QtNameValuePairs`.
class TOVI_EXPORT NameValuePairs : public ItemWith<QtNameValuePairs, Item>, public NameValuePairGroup {
public:
    static constexpr EItemType Type = EItemType::NameValuePairs;

    explicit NameValuePairs(Toolbar* parent);
    ~NameValuePairs() override;

    /// Appends a block titled by `title` (taken; may be empty, then there is no title text).
    NameValuePairBlock* addNameValuePairBlock(plix::OwnerPtr<Info>& title, bool wantToCollapse);
    NameValuePairBlock* addNameValuePairBlock(plix::OwnerPtr<Info>&& title, bool wantToCollapse)
    {
        return addNameValuePairBlock(title, wantToCollapse);
    }

    /// Removes the row widgets, then every row and block.
    void clearContents();
    /// Asks the view to build its rows from the contents; nothing without view.
    void dumpContents();
    /// Removes the top-level blocks that hold no rows.
    void eraseEmptyNameValuePairBlocks();

protected:
    Item* onGetSelf() override { return this; }
    void onDisconnectFromMyQtItem() override;
};

/// A titled block of rows in a property grid. Its view starts expanded whatever
/// `wantToCollapse` says; the flag is kept for the host.
class TOVI_EXPORT NameValuePairBlock : public ItemWith<QtNameValuePairBlock, Item>, public NameValuePairGroup {
public:
    static constexpr EItemType Type = EItemType::NameValuePairBlock;

    NameValuePairBlock(NameValuePairs* parent, plix::OwnerPtr<Info>& title, bool wantToCollapse);
    ~NameValuePairBlock() override;

    bool wantToCollapse() const { return m_wantToCollapse; }

protected:
    Item* onGetSelf() override { return this; }
    void onPostAppearanceSettingChanged() override;
    void onDisconnectFromMyQtItem() override;

private:
    plix::OwnerPtr<Info> m_title;
    bool m_wantToCollapse;
};

}  // namespace tovi
