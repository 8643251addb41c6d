/*
 * Implements a tree node that owns its child nodes, its cell data per column and the buttons
 * placed in cells, and that is paired with a row in the Qt tree. Structural changes touch both
 * sides: the row is inserted or removed, and the owner list is updated. Cell changes are stored
 * first and then pushed to the row. Expansion, selection and similar states live only in the row,
 * so they work only while it stands in a tree widget. Removed nodes lose their parent link and are
 * destroyed at once, or later if an event is open on them.
 */
#include <tovi/Base/Items/Tree/TreeNode.h>

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeBoard.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeItem.h>
#include <tovi/Base/Items/Tree/TreeBoard.h>

#include <algorithm>
#include <iterator>

namespace tovi {

namespace {

/// Retires an owned item: at once, or through the trash bin while an event is open on it.
template<class T> void retire(plix::OwnerPtr<T>& owner)
{
    // A column that gets its first button has no old item, so an empty owner is normal here.
    if (!owner)
        return;
    if (owner->isOnEvent()) {
        // The item may wait in the bin for a while, so its link to the widget is cut now.
        owner->disconnectFromQtItem();
        Trash::deleteLater(owner);
    } else {
        owner.reset();
    }
}

const wchar_t* statusSegment(CheckStatus status)
{
    switch (status) {
    case eUnchecked:
        return L"CheckStatus/UnChecked";
    case ePartiallyChecked:
        return L"CheckStatus/PartiallyChecked";
    case eChecked:
        return L"CheckStatus/Checked";
    }
    // Reached only by a value outside the three states; callers must test for null.
    return nullptr;
}

}  // namespace

bool TreeNodeSorter::compareImpl(const TreeNode*, const TreeNode*) const
{
    return true;
}

TreeNode::TreeNode(TreeBoard* board, bool detached) : ItemWith("tovi::TreeNode::TreeNode", Type, board)
{
    setCanBeDeletedIfOnEvent();
    // A detached node gets a row without a tree, which the caller then inserts at the wanted
    // place. The same holds when the board has no view.
    QTreeWidget* tree = board && !detached ? board->qtItem() : nullptr;
    new QtTreeItem(this, tree);
}

TreeNode::TreeNode(TreeNode* parent, bool detached) : ItemWith("tovi::TreeNode::TreeNode", Type, parent)
{
    // Set only for nodes below another node. A root keeps it null, and board() relies on that to
    // know where to stop climbing.
    m_parentNode = parent;
    setCanBeDeletedIfOnEvent();
    QTreeWidgetItem* parentRow = parent && !detached ? parent->qtItem() : nullptr;
    new QtTreeItem(this, parentRow);
}

TreeNode::~TreeNode()
{
    // Buttons with an open event, such as one whose click led to this deletion, go to the trash
    // bin. The others die with the map.
    for (auto& [column, item] : m_cellItems)
        if (item && item->isOnEvent())
            retire(item);
    // The pointer is saved because disconnecting clears m_qtItem, and the check below still needs
    // the row.
    QtTreeItem* row = m_qtItem;
    disconnectFromQtItem();
    // A row that stands nowhere has no other owner.
    if (row && !row->treeWidget() && !row->parent())
        delete row;
}

TreeNode* TreeNode::addSubNode()
{
    plix::OwnerPtr<TreeNode> node(new TreeNode(this, false));
    TreeNode* added = node.get();
    if (m_qtItem && added->m_qtItem)
        m_qtItem->setRowDelegate(added->m_qtItem);
    m_subNodes.push_back(std::move(node));
    return added;
}

TreeNode* TreeNode::addSubNodeBeside(TreeNode* sibling, Side side)
{
    // A null or foreign sibling is not found, and the new node then becomes the last child.
    auto position = find(sibling);
    if (position == m_subNodes.end())
        return addSubNode();
    // Created detached, because a row made under the parent row would already have a place and
    // could not be inserted beside the sibling.
    plix::OwnerPtr<TreeNode> node(new TreeNode(this, true));
    TreeNode* added = node.get();
    if (m_qtItem && sibling->m_qtItem) {
        if (side == Side::After)
            m_qtItem->insertSubItemAfter(sibling->m_qtItem, added->m_qtItem);
        else
            m_qtItem->insertSubItemBefore(sibling->m_qtItem, added->m_qtItem);
    }
    // A list inserts in front of the given position, so After steps one further: for children a
    // and b, a new node after a goes in front of b and gives a, new, b.
    m_subNodes.insert(side == Side::After ? std::next(position) : position, std::move(node));
    return added;
}

TreeNode* TreeNode::addNextSiblingNode()
{
    return m_parentNode ? m_parentNode->addSubNodeAfter(this) : nullptr;
}

TreeNode* TreeNode::addPreSiblingNode()
{
    return m_parentNode ? m_parentNode->addSubNodeBefore(this) : nullptr;
}

TreeNode::Nodes::iterator TreeNode::find(TreeNode* child)
{
    return std::find_if(m_subNodes.begin(), m_subNodes.end(),
        [child](const plix::OwnerPtr<TreeNode>& node) { return node.get() == child; });
}

void TreeNode::disposeRowOf(TreeNode& node)
{
    // Taken out of this node's row first, so that the parent row no longer lists a row that is
    // about to be deleted. Without both rows there is nothing to undo.
    QtTreeItem* row = node.m_qtItem;
    if (!m_qtItem || !row)
        return;
    m_qtItem->removeChild(row);
    row->deleteLater();
}

bool TreeNode::deleteNode(TreeNode* child)
{
    auto position = find(child);
    if (!child || position == m_subNodes.end())
        return false;
    // The climb from the current node passes through the child, so it has to happen while the
    // child is still alive.
    if (TreeBoard* owner = board())
        owner->forgetCurrentWithin(child);
    disposeRowOf(*child);
    plix::OwnerPtr<TreeNode> doomed = std::move(*position);
    m_subNodes.erase(position);
    // A node kept in the trash bin can outlive this one and must not point back to it.
    doomed->m_parentNode = nullptr;
    retire(doomed);
    return true;
}

void TreeNode::deleteSelf()
{
    // The children are removed even when the node itself turns out to have no owner to remove it.
    clear();
    if (m_parentNode) {
        m_parentNode->deleteNode(this);
        // The node may already be destroyed when deleteNode returns, so no member may be used
        // after that call.
        return;
    }
    if (auto* owner = itemCast<TreeBoard>(parent()))
        owner->deleteTree(this);
}

void TreeNode::clear()
{
    Nodes doomed;
    // Children are taken out in one step, so m_subNodes is already empty while they are being
    // destroyed.
    doomed.swap(m_subNodes);
    TreeBoard* owner = board();
    for (plix::OwnerPtr<TreeNode>& node : doomed) {
        // This must precede the reset of m_parentNode and the retirement, since it follows parent
        // links of live nodes.
        if (owner)
            owner->forgetCurrentWithin(node.get());
        disposeRowOf(*node);
        node->m_parentNode = nullptr;
        retire(node);
    }
}

std::vector<TreeNode*> TreeNode::rawSubNodes()
{
    std::vector<TreeNode*> nodes;
    nodes.reserve(m_subNodes.size());
    for (const plix::OwnerPtr<TreeNode>& node : m_subNodes)
        nodes.push_back(node.get());
    return nodes;
}

TreeNode* TreeNode::subNodeAfter(TreeNode* node)
{
    auto position = find(node);
    // The end test comes first, because stepping past the end is undefined. The last child has no
    // follower and gives null.
    if (position == m_subNodes.end() || std::next(position) == m_subNodes.end())
        return nullptr;
    return std::next(position)->get();
}

TreeNode* TreeNode::subNodeBefore(TreeNode* node)
{
    auto position = find(node);
    if (position == m_subNodes.end() || position == m_subNodes.begin())
        return nullptr;
    return std::prev(position)->get();
}

TreeNode* TreeNode::nextSiblingNode()
{
    return m_parentNode ? m_parentNode->subNodeBefore(this) : nullptr;
}

TreeNode* TreeNode::preSiblingNodes()
{
    return m_parentNode ? m_parentNode->subNodeAfter(this) : nullptr;
}

TreeNode* TreeNode::findSubItem(int column, const std::wstring& caption)
{
    // Looks at direct children only and answers the first whose caption in that column matches
    // exactly; a child with no info there is skipped.
    for (const plix::OwnerPtr<TreeNode>& node : m_subNodes) {
        const Info* info = node->nodeInfo(column);
        if (info && info->caption() == caption)
            return node.get();
    }
    return nullptr;
}

TreeBoard* TreeNode::board() const
{
    // Only the topmost node has the board as its item parent; lower nodes have another node there,
    // so the climb must finish before the cast.
    const TreeNode* top = this;
    while (top->m_parentNode)
        top = top->m_parentNode;
    return itemCast<TreeBoard>(top->parent());
}

void TreeNode::setInfo(int column, const Info& info, const std::wstring& imageData)
{
    setInfo(column, info, NodeType::Text, eChecked, imageData);
}

void TreeNode::setInfo(int column, const Info& info, NodeType type, const std::wstring& imageData)
{
    setInfo(column, info, type, eChecked, imageData);
}

void TreeNode::setInfo(int column, const Info& info, NodeType type, CheckStatus status, const std::wstring& imageData)
{
    // The count only grows: filling column 3 first makes it 4, and a later column 1 leaves it at
    // 4.
    if (column >= m_columnCount)
        m_columnCount = column + 1;
    // The copy is made before the cell is changed, since info may be the one the cell owns. Given
    // image data takes the place of the icon directory, which is then left empty.
    auto copy = plix::makeOwner<Info>(info.caption(), info.tooltip(), imageData.empty() ? info.iconDir() : L"");
    NodeCell& cell = m_cells[column];
    cell.info = std::move(copy);
    cell.imageData = imageData;
    cell.type = type;
    cell.status = status;
    // The cell's type and info must be stored by now, because setCheckStatus ignores a cell that
    // is not a check cell. It completes the icon directory before the row reads the cell below.
    if (type == NodeType::Check)
        setCheckStatus(column, status);
    if (type == NodeType::Button) {
        plix::OwnerPtr<ButtonEx> button = ButtonEx::make(EItemType::PushButton, this);
        TOVI_CHECK(button, "btnItem为空", return );
        // From the cell's copies: `info` and `imageData` may be the cell's own, replaced above.
        button->assignInfo(*cell.info, cell.imageData);
        // The button carries its column, so code that has only the button can tell which cell it
        // belongs to.
        button->setUserData(plix::Any(column));
        // The owner is rebuilt as an Item owner because cell items are stored under their base
        // type.
        replaceCellItem(column, plix::OwnerPtr<Item>(button.release()));
    } else if (nodeItem(column)) {
        // A cell that is no longer a button cell has no button: its view goes with it.
        replaceCellItem(column, plix::OwnerPtr<Item>());
    }
    // Comes last, so the row sees the finished icon directory and the new button.
    if (m_qtItem)
        m_qtItem->setNodeInfo(column, &cell);
}

void TreeNode::replaceCellItem(int column, plix::OwnerPtr<Item>&& item)
{
    plix::OwnerPtr<Item>& slot = m_cellItems[column];
    // The old button's widget goes first, so that the cell is free for the new one.
    if (slot && m_qtItem)
        m_qtItem->removeCellWidget(column);
    // The new item is in its slot before the old one is retired, so nodeItem never answers an item
    // that is being destroyed.
    plix::OwnerPtr<Item> old = std::move(slot);
    slot = std::move(item);
    retire(old);
}

const TreeNode::NodeCell* TreeNode::cell(int column) const
{
    auto found = m_cells.find(column);
    return found == m_cells.end() ? nullptr : &found->second;
}

const Info* TreeNode::nodeInfo(int column) const
{
    const NodeCell* found = cell(column);
    return found ? found->info.get() : nullptr;
}

TreeNode::NodeType TreeNode::nodeType(int column) const
{
    const NodeCell* found = cell(column);
    // A column never filled reads as text here and as checked in checkStatus, the same defaults
    // the shorter setInfo overloads use.
    return found ? found->type : NodeType::Text;
}

CheckStatus TreeNode::checkStatus(int column) const
{
    const NodeCell* found = cell(column);
    return found ? found->status : eChecked;
}

// Swaps the status part at the end of the icon directory. Going from unchecked to checked,
// "icons/CheckStatus/UnChecked" is cut to "icons/" and becomes "icons/CheckStatus/Checked". This
// changes the stored cell only; the row is not told from here.
void TreeNode::setCheckStatus(int column, CheckStatus status)
{
    auto found = m_cells.find(column);
    if (found == m_cells.end() || found->second.type != NodeType::Check || !found->second.info)
        return;
    NodeCell& cell = found->second;
    std::wstring dir = cell.info->iconDir();
    if (const wchar_t* current = statusSegment(cell.status)) {
        // The last match is used, and everything from it to the end is dropped. A directory
        // without the old status part is kept whole and extended.
        const std::size_t at = dir.rfind(current);
        if (at != std::wstring::npos)
            dir.erase(at);
    } else {
        TOVI_WARN("not support status");
    }
    // An empty directory becomes "./CheckStatus/Checked" rather than a path that starts at the
    // root.
    if (dir.empty())
        dir = L".";
    if (dir.back() != L'/')
        dir += L'/';
    if (const wchar_t* next = statusSegment(status))
        dir += next;
    else
        TOVI_WARN("not support status");
    cell.status = status;
    cell.info->setIconDir(dir);
}

Item* TreeNode::nodeItem(int column)
{
    auto found = m_cellItems.find(column);
    return found == m_cellItems.end() ? nullptr : found->second.get();
}

const Item* TreeNode::nodeItem(int column) const
{
    auto found = m_cellItems.find(column);
    // A slot can exist and be empty after its button was removed, so null covers both cases.
    return found == m_cellItems.end() ? nullptr : found->second.get();
}

void TreeNode::setData(int column, const plix::Any& data)
{
    m_data[column] = data;
}

plix::Any TreeNode::data(int column) const
{
    auto found = m_data.find(column);
    // A column without data answers an empty Any, and the lookup adds no entry.
    return found == m_data.end() ? plix::Any() : found->second;
}

void TreeNode::setColEnabled(int column, bool enabled)
{
    m_colEnabled[column] = enabled;
}

bool TreeNode::colEnabled(int column) const
{
    auto found = m_colEnabled.find(column);
    // A column without an entry counts as enabled; only an explicit false disables it.
    return found == m_colEnabled.end() || found->second;
}

bool TreeNode::isShown() const
{
    // A row alone is not enough: a detached one belongs to no widget. The row-state setters below
    // then do nothing, and the getters answer false.
    return m_qtItem && m_qtItem->treeWidget();
}

void TreeNode::enabledDrag(bool enabled)
{
    // The wish is remembered even when the row is not in a tree, unlike the other row states.
    m_dragEnabled = enabled;
    if (isShown())
        m_qtItem->enabledDrag(enabled);
}

void TreeNode::setActive(bool active)
{
    if (isShown())
        m_qtItem->active = active;
}

bool TreeNode::isActived() const
{
    return isShown() && m_qtItem->active;
}

void TreeNode::setEnable(bool enabled)
{
    if (isShown())
        m_qtItem->setDisabled(!enabled);
}

bool TreeNode::enabled() const
{
    // False can also mean that the node is not shown, so it does not prove that the row was
    // disabled.
    return isShown() && !m_qtItem->isDisabled();
}

void TreeNode::setExpanded(bool expanded)
{
    if (isShown())
        m_qtItem->setExpanded(expanded);
}

bool TreeNode::isExpanded() const
{
    return isShown() && m_qtItem->isExpanded();
}

void TreeNode::setSelect(bool selected)
{
    if (isShown())
        m_qtItem->setSelected(selected);
}

bool TreeNode::isSelected() const
{
    return isShown() && m_qtItem->isSelected();
}

void TreeNode::setSelectable(bool selectable)
{
    if (isShown())
        m_qtItem->setSelectable(selectable);
}

void TreeNode::setVisible(bool visible)
{
    if (isShown())
        m_qtItem->setHidden(!visible);
}

bool TreeNode::isVisible() const
{
    return isShown() && !m_qtItem->isHidden();
}

void TreeNode::setSorter(TreeNodeSorter* sorter)
{
    if (m_sorter != sorter)
        m_sorter = sorter;
}

void TreeNode::sort(bool ascending)
{
    // Reorders the rows by column 0. The order in m_subNodes stays, so subNodeAfter and
    // subNodeBefore do not follow the sorting.
    if (isShown())
        m_qtItem->sortChildren(0, ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
}

void TreeNode::toString(bool preOrder, std::wstring& out) const
{
    const Info* caption = nodeInfo(0);
    // A missing caption still writes its slash, so a nameless node keeps its place in the string.
    const std::wstring part = (caption ? caption->caption() : std::wstring()) + L"/";
    if (preOrder)
        out += part;
    // With a row, the children are read in displayed order, which can differ from m_subNodes after
    // a sort. Rows without a node are skipped. Without a row, the stored order is used.
    if (m_qtItem) {
        for (int index = 0; index < m_qtItem->childCount(); ++index) {
            auto* row = dynamic_cast<QtTreeItem*>(m_qtItem->child(index));
            if (row && row->node())
                row->node()->toString(preOrder, out);
        }
    } else {
        for (const plix::OwnerPtr<TreeNode>& node : m_subNodes)
            node->toString(preOrder, out);
    }
    // For "A" with the children "B" and "C" this gives "B/C/A/", against "A/B/C/" in pre-order.
    if (!preOrder)
        out += part;
}

void TreeNode::onPostAppearanceSettingChanged()
{
    if (!m_qtItem)
        return;
    m_qtItem->refresh(QtItem::eAppearanceSetting);
    for (const auto& [column, cell] : m_cells) {
        // A check picture or a button needs the setting to be made at all: one filled in before
        // the setting came is made now.
        if (cell.type == NodeType::Text)
            m_qtItem->setNodeIcon(column, &cell);
        else
            m_qtItem->setNodeInfo(column, &cell);
    }
}

void TreeNode::onDisconnectFromMyQtItem()
{
    if (m_qtItem)
        m_qtItem->disconnectFromItem();
    // The row's disconnectFromItem has to clear this side of the link as well, which is checked
    // here.
    TOVI_ASSERT(nullptr == qtItem());
}

}  // namespace tovi
