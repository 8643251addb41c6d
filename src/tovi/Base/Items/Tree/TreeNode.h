#pragma once

#include <tovi/Base/Items/Check.h>
#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Export.h>

#include <plix/Any.h>
#include <plix/OwnerPtr.h>

#include <QFlags>
#include <Qt>

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace tovi {

class Info;
class QtTreeItem;
class TreeBoard;
class TreeNode;

/// The host's order of the sub nodes of a node. Not owned by the nodes that use it.
class TOVI_EXPORT TreeNodeSorter {
public:
    TreeNodeSorter() = default;
    TreeNodeSorter(const TreeNodeSorter&) = default;
    TreeNodeSorter& operator=(const TreeNodeSorter&) = default;
    virtual ~TreeNodeSorter() = default;

    /// Whether `a` comes before `b`.
    bool compare(const TreeNode* a, const TreeNode* b) const { return compareImpl(a, b); }

protected:
    virtual bool compareImpl(const TreeNode* a, const TreeNode* b) const;
};

/// One node of a `TreeBoard`: a row of cells, one per column given to `setInfo`, and the sub nodes
/// below it, which it owns. Its row in the view is a `QtTreeItem`, made with the node and bound to
/// it; the node forwards what changes the row to it. State that lives only in the row (expanded,
/// selected, active, shown) is lost with the view: without a row, the setters do nothing and the
/// queries answer false.
///
/// Nodes are made only by the board and by other nodes. A node removed while an event is open on
/// it, or below it, goes to the trash bin and dies once the event is over; its row leaves the view
/// at once and is deleted at the next pass of the event loop.
class TOVI_EXPORT TreeNode : public ItemWith<QtTreeItem, Item> {
public:
    static constexpr EItemType Type = EItemType::TreeNode;

    /// What a cell shows.
    enum class NodeType : std::uint8_t {
        Text = 0,  // caption, tooltip and icon
        Blank = 1,
        Check = 2,  // a check-status picture
        Button = 3,  // a push button
        Reserved = 4,
    };

    /// One column of the node: its own copy of the `Info`, an optional picture as base64 PNG text
    /// (used when the copy has no icon folder), what the cell shows and its check status.
    struct NodeCell {
        plix::OwnerPtr<Info> info;
        std::wstring imageData;
        NodeType type = NodeType::Text;
        CheckStatus status = eChecked;
    };

    using Nodes = std::list<plix::OwnerPtr<TreeNode>>;

    ~TreeNode() override;

    /// Growing: each answers the new node, owned by this one (or by the parent node for the
    /// siblings); a root has no siblings and answers null.
    TreeNode* addSubNode();
    TreeNode* addNextSiblingNode();
    TreeNode* addPreSiblingNode();

    /// Removes a sub node with everything below it; false when `child` is not one.
    bool deleteNode(TreeNode* child);
    /// Removes this node from its parent node or board; a root of anything else stays.
    void deleteSelf();
    /// Removes every sub node.
    void clear();

    const Nodes& subNodes() const { return m_subNodes; }
    std::vector<TreeNode*> rawSubNodes();
    TreeNode* parentNode() const { return m_parentNode; }
    /// The sibling before this one (despite the name), or null.
    TreeNode* nextSiblingNode();
    /// The sibling after this one (despite the name), or null.
    TreeNode* preSiblingNodes();
    bool isRoot() const { return !m_parentNode; }
    bool isLeaf() const { return m_subNodes.empty(); }
    /// The first direct sub node whose cell in `column` has exactly `caption`.
    TreeNode* findSubItem(int column, const std::wstring& caption);
    /// The board above, or null.
    TreeBoard* board() const;

    /// Stores a copy of `info` as the cell of `column` and shows it. A non-empty `imageData` drops
    /// the icon folder from the copy. A button cell makes a push button (replacing an earlier one);
    /// a check cell composes its icon folder from `status`.
    void setInfo(int column, const Info& info, const std::wstring& imageData);
    void setInfo(int column, const Info& info, NodeType type, const std::wstring& imageData);
    void setInfo(int column, const Info& info, NodeType type, CheckStatus status, const std::wstring& imageData);
    using Item::setInfo;
    /// The cell's copy, or null.
    const Info* nodeInfo(int column) const;
    /// Text for a column without a cell.
    NodeType nodeType(int column) const;
    /// Checked for a column without a cell.
    CheckStatus checkStatus(int column) const;
    /// Only for a check cell; the picture changes at the next repaint.
    void setCheckStatus(int column, CheckStatus status);
    /// The push button of a button cell, or null.
    Item* nodeItem(int column);
    const Item* nodeItem(int column) const;
    /// One past the highest column given to `setInfo`.
    int column() const { return m_columnCount; }
    const NodeCell* cell(int column) const;

    void setData(int column, const plix::Any& data);
    plix::Any data(int column) const;

    /// A column never set is enabled.
    void setColEnabled(int column, bool enabled);
    bool colEnabled(int column) const;

    void enabledDrag(bool enabled);
    bool isDragEnabled() const { return m_dragEnabled; }
    void setActive(bool active);
    bool isActived() const;
    void setEnable(bool enabled);
    bool enabled() const;
    void setExpanded(bool expanded);
    bool isExpanded() const;
    void setSelect(bool selected);
    bool isSelected() const;
    void setSelectable(bool selectable);
    void setVisible(bool visible);
    bool isVisible() const;

    /// Not owned; sorts the direct sub nodes' rows by column 0.
    void setSorter(TreeNodeSorter* sorter);
    TreeNodeSorter* getSorter() const { return m_sorter; }
    void sort(bool ascending);

    /// Stored for the host only.
    void setFlags(QFlags<Qt::ItemFlag> flags) { m_flags = flags; }
    QFlags<Qt::ItemFlag> flags() const { return m_flags; }

    /// Appends the captions of column 0, each followed by "/", in the rows' display order.
    void toString(bool preOrder, std::wstring& out) const;

protected:
    friend class TreeBoard;

    TreeNode(TreeBoard* board, bool detached);
    TreeNode(TreeNode* parent, bool detached);

    /// Re-applies the cells' icons, and makes the check pictures and buttons of cells that were
    /// filled in before the setting came.
    void onPostAppearanceSettingChanged() override;
    void onDisconnectFromMyQtItem() override;

private:
    /// A new detached sub node right after or before `sibling`, or at the end when `sibling` is no
    /// sub node.
    TreeNode* addSubNodeAfter(TreeNode* sibling) { return addSubNodeBeside(sibling, Side::After); }
    TreeNode* addSubNodeBefore(TreeNode* sibling) { return addSubNodeBeside(sibling, Side::Before); }
    enum class Side { Before, After };
    TreeNode* addSubNodeBeside(TreeNode* sibling, Side side);
    TreeNode* subNodeAfter(TreeNode* node);
    TreeNode* subNodeBefore(TreeNode* node);
    Nodes::iterator find(TreeNode* child);
    /// The row is in a tree view.
    bool isShown() const;
    /// Takes the rows of `node` out of this node's row and deletes them later.
    void disposeRowOf(TreeNode& node);
    void replaceCellItem(int column, plix::OwnerPtr<Item>&& item);

    TreeNode* m_parentNode = nullptr;
    Nodes m_subNodes;
    std::map<int, NodeCell> m_cells;
    std::map<int, plix::Any> m_data;
    std::map<int, plix::OwnerPtr<Item>> m_cellItems;
    bool m_dragEnabled = false;
    int m_columnCount = 0;
    std::map<int, bool> m_colEnabled;
    TreeNodeSorter* m_sorter = nullptr;
    QFlags<Qt::ItemFlag> m_flags;
};

}  // namespace tovi
