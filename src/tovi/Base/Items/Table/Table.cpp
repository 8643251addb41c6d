/*
 * Holds the model of a table as two owned trees, header nodes and rows, with cells and header
 * buttons hanging on the rows. Column count, depths and row visibility are derived by walking
 * these trees and are not kept up to date separately. Expansion flows down through the child rows
 * and reaches their views through the visibility hook. Cells can be exchanged under an existing
 * view, but only by beginning a rebuild, appending the new cells and then ending it.
 */
#include <tovi/Base/Items/Table/Table.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Qt/QtTable/QtTable.h>
#include <tovi/Base/TrashBin/Trash.h>

#include <plix/OwnedRange.h>

namespace tovi {

namespace {

/// How many ancestors of `item` in a row are of `kind`.
int depthOf(const Item* item, EItemType kind)
{
    int depth = 0;
    for (const Item* up = item->parent(); up && up->type() == kind; up = up->parent())
        ++depth;
    return depth;
}

// Counts only nodes without children, since a parent merely spans its leaves. Top-level nodes A
// and B, where B has children B1 and B2, give 1 + 2 = 3.
int leavesOf(const std::vector<TableHeaderNode*>& nodes)
{
    int count = 0;
    for (const TableHeaderNode* node : nodes) {
        TOVI_CHECK(node, "node为空", continue);
        const std::vector<TableHeaderNode*> children = node->rawTableNodes();
        count += children.empty() ? 1 : leavesOf(children);
    }
    return count;
}

}  // namespace

TableHeaderNode::TableHeaderNode(Table* parent, plix::OwnerPtr<Info>&& info)
    : Item("tovi::TableHeaderNode::TableHeaderNode", Type, parent), m_info(std::move(info))
{
    // The base is constructed before `m_info` is filled, so the pointer can be handed to it only
    // here.
    setInfo(m_info.get());
}

TableHeaderNode::TableHeaderNode(TableHeaderNode* parent, plix::OwnerPtr<Info>&& info)
    : Item("tovi::TableHeaderNode::TableHeaderNode", Type, parent), m_info(std::move(info))
{
    setInfo(m_info.get());
}

TableHeaderNode::~TableHeaderNode()
{
    m_nodes.clear();
    // Withdraws the raw pointer before `m_info`, which owns the `Info`, is destroyed.
    setInfo(nullptr);
}

TableHeaderNode* TableHeaderNode::addTableHeaderNode(plix::OwnerPtr<Info>&& info)
{
    m_nodes.emplace_back(new TableHeaderNode(this, std::move(info)));
    return m_nodes.back().get();
}

std::vector<TableHeaderNode*> TableHeaderNode::rawTableNodes() const
{
    return plix::pointersOf(m_nodes);
}

void TableHeaderNode::setPosition(int row, int column, int rowSpan, int columnSpan)
{
    m_position = {row, column, rowSpan, columnSpan};
}

int TableHeaderNode::tableHeaderNodeDepth() const
{
    return depthOf(this, Type);
}

TableRowHeaderButton::TableRowHeaderButton(TableRow* parent)
    : ButtonEx(parent, Type, "tovi::TableRowHeaderButton::TableRowHeaderButton")
{
}

TableRowHeaderButton::~TableRowHeaderButton() = default;

TableRow::TableRow(Table* parent, plix::OwnerPtr<Info>&& info)
    : ItemWith("tovi::TableRow::TableRow", Type, parent), m_info(std::move(info))
{
    setInfo(m_info.get());
}

TableRow::TableRow(TableRow* parent, plix::OwnerPtr<Info>&& info)
    : ItemWith("tovi::TableRow::TableRow", Type, parent), m_info(std::move(info))
{
    setInfo(m_info.get());
}

TableRow::~TableRow()
{
    TOVI_CHECK(!m_rebuilding, "Failed to descturct this TableRow! Fix it, soon!");
    m_cells.clear();
    m_rows.clear();
    m_buttons.clear();
    setInfo(nullptr);
}

TableRow* TableRow::addTableRow(plix::OwnerPtr<Info>&& info)
{
    m_rows.emplace_back(new TableRow(this, std::move(info)));
    return m_rows.back().get();
}

std::vector<TableRow*> TableRow::rawTableRows() const
{
    return plix::pointersOf(m_rows);
}

void TableRow::addRowHeaderButton(const plix::OwnerPtr<Info>& info, const plix::OwnerPtr<Info>& toggledInfo)
{
    plix::OwnerPtr<TableRowHeaderButton> button(new TableRowHeaderButton(this));
    // On an empty `info` the new button is still held only by the local owner, so returning
    // destroys it and the row's list is unchanged.
    TOVI_CHECK(info, "不能添加空按钮", return );
    button->assignInfo(*info);
    if (toggledInfo)
        button->assignToggledInfo(*toggledInfo);
    m_buttons.push_back(std::move(button));
}

TableRowHeaderButton* TableRow::buttonByIndex(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_buttons.size()))
        return nullptr;
    return m_buttons[index].get();
}

int TableRow::buttonIndex(const TableRowHeaderButton* button) const
{
    if (!button)
        return -1;
    for (size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i].get() == button)
            return static_cast<int>(i);
    }
    return -1;
}

int TableRow::buttonCount() const
{
    // Climbs past any parent rows to the table, so a nested row gives the same number as a
    // top-level one; a row with no table above it gives 0.
    for (const Item* up = parent(); up; up = up->parent()) {
        if (const auto* table = itemCast<Table>(up))
            return table->buttonCountOnRowTableHeader();
    }
    return 0;
}

Item* TableRow::addCell(plix::OwnerPtr<Item> cell)
{
    // The cell is taken by value, so a rejected one is destroyed with the parameter and the caller
    // gets null.
    TOVI_CHECK(cell && cell->parent() == this, "A cell is made with its row as parent!", return nullptr);
    m_cells.push_back(std::move(cell));
    return m_cells.back().get();
}

std::vector<Item*> TableRow::rawCells() const
{
    return plix::pointersOf(m_cells);
}

void TableRow::setExpanded(bool expanded)
{
    if (expanded == m_expanded)
        return;
    m_expanded = expanded;
    // The flag has to change first, because the descendants read it while working out their own
    // visibility.
    onExpansionChanged(true);
    if (m_qtItem)
        m_qtItem->onExpansionChanged();
}

// A row is shown when all the rows above it are expanded; its own flag does not count. With A
// above B above C, expanding A while B is collapsed shows B but leaves C hidden. The walk starts
// at this row, so its own visibility is set again as well.
void TableRow::onExpansionChanged(bool recursive)
{
    bool shown = true;
    for (const Item* up = parent(); up && up->type() == Type; up = up->parent()) {
        if (!static_cast<const TableRow*>(up)->m_expanded) {
            shown = false;
            break;
        }
    }
    setVisible(shown);
    if (!recursive)
        return;
    for (const plix::OwnerPtr<TableRow>& child : m_rows) {
        TOVI_CHECK(child, "one为空", continue);
        child->onExpansionChanged(true);
    }
}

bool TableRow::isPlacedInView() const
{
    return m_qtItem && m_qtItem->rowIndex() >= 0;
}

void TableRow::beginToRebuildCells()
{
    // Both steps of a rebuild need a row that has a place in the view, and a second begin before
    // the end is turned away.
    TOVI_CHECK(isPlacedInView() && !m_rebuilding, "", return );
    m_rebuilding = true;
    // Set before any cell view goes, so that an `endToRebuildCells` called from the host's answer
    // is refused while the old cells are still being removed.
    m_takingCellsDown = true;
    // A cell view that goes hands a pending edit in, and the host's answer may already append
    // the new cells: only the cells that were shown go.
    const std::size_t shown = m_cells.size();
    // Host code run by `clearCells` may delete this row; in that case no member may be touched
    // afterwards.
    const plix::WeakPtr<Item> self(this);
    m_qtItem->clearCells();
    if (!self)
        return;
    m_takingCellsDown = false;
    // A cell whose own event asked for the rebuild is still on the stack: it goes to the bin.
    for (std::size_t i = 0; i < shown && !m_cells.empty(); ++i) {
        // With three cells shown and two appended meanwhile, the list holds five; the first three
        // go and the two new ones remain. Each cell leaves the list before it is destroyed, so the
        // list never holds a dying one, and the loop also stops if the list runs empty.
        plix::OwnerPtr<Item> cell = std::move(m_cells.front());
        m_cells.pop_front();
        if (cell && cell->isOnEvent())
            Trash::deleteLater(cell);
    }
}

void TableRow::endToRebuildCells()
{
    TOVI_CHECK(isPlacedInView() && m_rebuilding && !m_takingCellsDown, "", return );
    // The flag falls only after the views are built, so `isRebuildingCells` still answers true
    // while `dumpCells` runs.
    m_qtItem->dumpCells();
    m_rebuilding = false;
}

int TableRow::tableRowDepth() const
{
    return depthOf(this, Type);
}

int TableRow::tableRowIndex() const
{
    return m_qtItem ? m_qtItem->externalRowIndex() : -1;
}

// Carries the result of `onExpansionChanged` to the view; without a view the item's flag alone
// keeps it.
void TableRow::onPostVisibilityChanged()
{
    if (m_qtItem)
        m_qtItem->setVisible(visible());
}

void TableRow::onDisconnectFromMyQtItem()
{
    if (m_qtItem)
        m_qtItem->disconnectFromItem();
    m_qtItem = nullptr;
}

Table::Table() : ItemWith("tovi::Table::Table", Type, nullptr)
{
    // `setAppearanceSetting` takes its owner by non-const reference and empties it, so a named
    // local is needed. Installing it here means a table has a setting from the start.
    plix::OwnerPtr<AppearanceSetting> setting(new AppearanceSetting(AppearanceSetting::EStyle::Table));
    setAppearanceSetting(setting);
}

Table::~Table()
{
    // The view is detached before the rows and header nodes it was built from are destroyed.
    disconnectFromQtItem();
    m_columnWidth.clear();
    m_rows.clear();
    m_nodes.clear();
}

TableHeaderNode* Table::addTableHeaderNode(plix::OwnerPtr<Info>&& info)
{
    m_nodes.emplace_back(new TableHeaderNode(this, std::move(info)));
    return m_nodes.back().get();
}

TableRow* Table::addTableRow(plix::OwnerPtr<Info>&& info)
{
    m_rows.emplace_back(new TableRow(this, std::move(info)));
    return m_rows.back().get();
}

int Table::columnCount() const
{
    // Counted afresh at each call, so header nodes added later are included.
    return leavesOf(rawTableNodes());
}

std::vector<TableHeaderNode*> Table::rawTableNodes() const
{
    return plix::pointersOf(m_nodes);
}

std::vector<TableRow*> Table::rawTableRows() const
{
    return plix::pointersOf(m_rows);
}

void Table::onDisconnectFromMyQtItem()
{
    if (m_qtItem)
        m_qtItem->disconnectFromItem();
    m_qtItem = nullptr;
}

}  // namespace tovi
