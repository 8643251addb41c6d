/*
 * Keeps a board's root nodes and its current node in step with the bound tree widget. Adding a
 * root needs the view, because the node's row is placed there while the node itself goes into
 * m_trees. Removal runs in a fixed order: the current node is forgotten and the view gives up the
 * row before the node is retired. The switches are stored here even without a view.
 */
#include <tovi/Base/Items/Tree/TreeBoard.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeBoard.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeItem.h>

#include <QSignalBlocker>

#include <algorithm>

namespace tovi {

namespace {

// A node with an event open still has calls running on it, so it is cut from its row now and
// handed to the trash bin instead of being destroyed under them. The owner must not be null.
void retire(plix::OwnerPtr<TreeNode>& node)
{
    if (node->isOnEvent()) {
        node->disconnectFromQtItem();
        Trash::deleteLater(node);
    } else {
        node.reset();
    }
}

}  // namespace

TreeBoard::TreeBoard(Item* parent) : ItemWith("tovi::TreeBoard::TreeBoard", Type, parent) { }

TreeBoard::~TreeBoard()
{
    // The view goes first, then the nodes, which die here while the board's other members are
    // still alive.
    disconnectFromQtItem();
    m_currentNode = nullptr;
    m_trees.clear();
}

TreeNode* TreeBoard::addTree()
{
    TOVI_CHECK(m_qtItem, "tree的qtItem不应该为空", return nullptr);
    plix::OwnerPtr<TreeNode> node(new TreeNode(this, false));
    TreeNode* added = node.get();
    // The constructor was given detached as false, so the row was already created against the
    // board's widget before this call.
    m_qtItem->addTree(added);
    m_trees.push_back(std::move(node));
    return added;
}

TreeNode* TreeBoard::insertTreeBefore(TreeNode* root)
{
    auto position = std::find_if(
        m_trees.begin(), m_trees.end(), [root](const plix::OwnerPtr<TreeNode>& node) { return node.get() == root; });
    // No stored root is null, so a null or foreign root also ends up in addTree. Without a view
    // the result is therefore null.
    if (!m_qtItem || position == m_trees.end())
        return addTree();
    // The row starts outside the widget, so that the view can put it ahead of root's row instead
    // of at the end.
    plix::OwnerPtr<TreeNode> node(new TreeNode(this, true));
    TreeNode* added = node.get();
    m_qtItem->insertTreeBefore(root, added);
    m_trees.insert(position, std::move(node));
    return added;
}

void TreeBoard::deleteTree(TreeNode* root)
{
    TOVI_CHECK(root, "treeNode is nullptr", return );
    auto position = std::find_if(
        m_trees.begin(), m_trees.end(), [root](const plix::OwnerPtr<TreeNode>& node) { return node.get() == root; });
    if (position == m_trees.end())
        return;
    // This walks up through parent links and needs the nodes alive, so it comes before anything is
    // removed.
    forgetCurrentWithin(root);
    if (m_qtItem && root->qtItem()) {
        QtTreeItem* row = root->qtItem();
        m_qtItem->deleteTree(root);
        row->deleteLater();
    }
    // Ownership leaves the list before the node is retired, so m_trees never shows a node that is
    // being destroyed.
    plix::OwnerPtr<TreeNode> doomed = std::move(*position);
    m_trees.erase(position);
    retire(doomed);
}

void TreeBoard::clear()
{
    if (m_qtItem)
        m_qtItem->takeAllTrees();
    m_currentNode = nullptr;
    TreeNode::Nodes doomed;
    // The list is already empty when the first destructor runs; the nodes are retired from the
    // local copy.
    doomed.swap(m_trees);
    for (plix::OwnerPtr<TreeNode>& node : doomed)
        retire(node);
}

std::vector<TreeNode*> TreeBoard::rawTrees()
{
    std::vector<TreeNode*> nodes;
    nodes.reserve(m_trees.size());
    for (const plix::OwnerPtr<TreeNode>& node : m_trees)
        nodes.push_back(node.get());
    return nodes;
}

void TreeBoard::setCurrentNode(TreeNode* node, bool notify)
{
    // Stored before the view is touched, so a handler called by the view already reads the new
    // node from currentNode().
    m_currentNode = node;
    if (!m_qtItem)
        return;
    // Signals are blocked by default and let through again only with notify. The blocker restores
    // the earlier state on return.
    QSignalBlocker blocker(m_qtItem);
    if (notify)
        blocker.unblock();
    m_qtItem->setCurrentItem(node ? node->qtItem() : nullptr);
}

void TreeBoard::forgetCurrentWithin(const TreeNode* node)
{
    // Climbs from the current node to its root. With R above C above the current node G, passing C
    // or R clears it, while passing a sibling of C does not.
    for (const TreeNode* above = m_currentNode; above; above = above->parentNode()) {
        if (above == node) {
            m_currentNode = nullptr;
            return;
        }
    }
}

void TreeBoard::setColEnabled(int column, bool enabled)
{
    m_colEnabled[column] = enabled;
}

bool TreeBoard::colEnabled(int column) const
{
    auto found = m_colEnabled.find(column);
    return found == m_colEnabled.end() || found->second;
}

void TreeBoard::setEnableHovered(bool enabled)
{
    m_enabledHover = enabled;
    if (!m_qtItem)
        return;
    m_qtItem->setAttribute(Qt::WA_MouseTracking, enabled);
    // In a Qt scroll area the viewport receives the mouse moves, so tracking on the outer widget
    // alone is not enough.
    m_qtItem->viewport()->setAttribute(Qt::WA_MouseTracking, enabled);
}

void TreeBoard::setHasLinkLine(bool hasLinkLine)
{
    if (m_hasLinkLine == hasLinkLine)
        return;
    m_hasLinkLine = hasLinkLine;
    if (m_qtItem)
        m_qtItem->applyLinkLine(hasLinkLine);
}

void TreeBoard::setVisible(bool visible)
{
    if (m_qtItem)
        m_qtItem->setVisible(visible);
}

bool TreeBoard::isVisible() const
{
    // With a view this is the widget's real state, which is false while a parent widget is hidden;
    // without one it is the item's own flag.
    return m_qtItem ? m_qtItem->isVisible() : visible();
}

void TreeBoard::expandAll()
{
    if (m_qtItem)
        m_qtItem->expandAll();
}

void TreeBoard::collapseAll()
{
    if (m_qtItem)
        m_qtItem->collapseAll();
}

void TreeBoard::toString(bool preOrder, std::wstring& out) const
{
    // A root "A" with the children "B" and "C" adds "A/B/C/#" in pre-order and "B/C/A/#"
    // otherwise.
    for (const plix::OwnerPtr<TreeNode>& root : m_trees) {
        root->toString(preOrder, out);
        out += L"#";
    }
}

std::list<std::wstring> TreeBoard::search(const std::wstring& text)
{
    if (m_qtItem)
        m_qtItem->filter(text);
    // The outcome is seen in the filtered rows; an empty list does not mean that nothing matched.
    return {};
}

QtItem* TreeBoard::getQtItem() const
{
    return m_qtItem;
}

void TreeBoard::onPostAbilityChanged()
{
    if (m_qtItem)
        m_qtItem->refresh(QtItem::eAbility);
}

void TreeBoard::onPostAppearanceSettingChanged()
{
    if (m_qtItem)
        m_qtItem->refresh(QtItem::eAppearanceSetting);
}

void TreeBoard::onDisconnectFromMyQtItem()
{
    if (m_qtItem)
        m_qtItem->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

}  // namespace tovi
