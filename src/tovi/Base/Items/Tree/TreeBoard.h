#pragma once

#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Base/Items/Tree/SearchDataModel.h>
#include <tovi/Base/Items/Tree/TreeNode.h>
#include <tovi/Export.h>

#include <map>
#include <string>
#include <vector>

namespace tovi {

class QtTreeBoard;

/// A tree of nodes with several columns: owns its root nodes, remembers the current node and
/// carries the per-column click-ability, hover and link-line switches. Its view is a
/// `QtTreeBoard`, made by whatever places the board; a board grows only while it has one.
///
/// As a `SearchDataModel` it filters its view by the searched text, so a search box attached to it
/// filters the tree. The current node is forgotten when it, or a node above it, is removed.
class TOVI_EXPORT TreeBoard : public ItemWith<QtTreeBoard, Item>, public SearchDataModel {
public:
    static constexpr EItemType Type = EItemType::TreeBoard;

    explicit TreeBoard(Item* parent);
    ~TreeBoard() override;

    /// A new last root; null, with a warning, while the board has no view.
    TreeNode* addTree();
    /// A new root before `root`; a new last root when `root` is not one.
    TreeNode* insertTreeBefore(TreeNode* root);
    /// Removes a root with everything below it.
    void deleteTree(TreeNode* root);
    /// Removes every root.
    void clear();

    const TreeNode::Nodes& trees() const { return m_trees; }
    std::vector<TreeNode*> rawTrees();

    TreeNode* currentNode() const { return m_currentNode; }
    /// Also makes the node's row current in the view; only with `notify` does the view tell anyone.
    void setCurrentNode(TreeNode* node, bool notify);

    /// A column never set is enabled.
    void setColEnabled(int column, bool enabled);
    bool colEnabled(int column) const;

    /// Hover reports need mouse tracking in the view.
    void setEnableHovered(bool enabled);
    bool enabledHover() const { return m_enabledHover; }
    void setHasLinkLine(bool hasLinkLine);
    bool hasLinkline() const { return m_hasLinkLine; }

    /// Shows or hides the view; the item's own flag stays.
    void setVisible(bool visible);
    bool isVisible() const;
    void expandAll();
    void collapseAll();

    /// Appends each root's string (see `TreeNode::toString`) followed by "#".
    void toString(bool preOrder, std::wstring& out) const;

    /// Forgets the current node when it is `node` or lies below it.
    void forgetCurrentWithin(const TreeNode* node);

protected:
    std::list<std::wstring> search(const std::wstring& text) override;

    QtItem* getQtItem() const override;
    void onPostAbilityChanged() override;
    void onPostAppearanceSettingChanged() override;
    void onDisconnectFromMyQtItem() override;

private:
    TreeNode* acceptRoot(plix::OwnerPtr<TreeNode>&& node, TreeNode::Nodes::iterator before);

    TreeNode::Nodes m_trees;
    TreeNode* m_currentNode = nullptr;
    std::map<int, bool> m_colEnabled;
    bool m_enabledHover = false;
    bool m_hasLinkLine = true;
};

}  // namespace tovi
