#pragma once

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Base/Items/RootItem.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <list>
#include <vector>

namespace tovi {

class QtTable;
class QtTableRow;
class Table;
class TableRow;

/// One header cell. Its leaves are the table's columns; with more than one header row each node
/// sits at its `position`, which the host must set.
class TOVI_EXPORT TableHeaderNode : public Item {
public:
    static constexpr EItemType Type = EItemType::TableHeaderNode;

    /// Row, column, row span and column span in the header grid.
    struct Position {
        int row = 0;
        int column = 0;
        int rowSpan = 1;
        int columnSpan = 1;
    };

    /// The node takes the Info out of `info`.
    TableHeaderNode(Table* parent, plix::OwnerPtr<Info>&& info);
    TableHeaderNode(TableHeaderNode* parent, plix::OwnerPtr<Info>&& info);
    ~TableHeaderNode() override;

    TableHeaderNode* addTableHeaderNode(plix::OwnerPtr<Info>&& info);
    std::vector<TableHeaderNode*> rawTableNodes() const;
    const Position& position() const { return m_position; }
    void setPosition(int row, int column, int rowSpan, int columnSpan);
    /// How many header nodes are above this one; 0 for a top-level node.
    int tableHeaderNodeDepth() const;

protected:
    void onDisconnectFromMyQtItem() override { }

private:
    plix::OwnerPtr<Info> m_info;
    Position m_position;
    std::list<plix::OwnerPtr<TableHeaderNode>> m_nodes;
};

/// A button in a row's header; a click reaches the host as `onClicked` with the row and the
/// button's index, after the button's own click.
class TOVI_EXPORT TableRowHeaderButton : public ButtonEx {
public:
    static constexpr EItemType Type = EItemType::TableRowHeaderButton;

    explicit TableRowHeaderButton(TableRow* parent);
    ~TableRowHeaderButton() override;
};

/// One row of a table: a caption, header buttons, the cell items of columns 1, 2, ... and child
/// rows shown indented below it. Once its view exists, only expansion, visibility and cell
/// rebuilds reach it.
class TOVI_EXPORT TableRow : public ItemWith<QtTableRow, Item> {
public:
    static constexpr EItemType Type = EItemType::TableRow;

    TableRow(Table* parent, plix::OwnerPtr<Info>&& info);
    TableRow(TableRow* parent, plix::OwnerPtr<Info>&& info);
    ~TableRow() override;

    TableRow* addTableRow(plix::OwnerPtr<Info>&& info);
    std::vector<TableRow*> rawTableRows() const;

    /// Adds a header button showing copies of the Infos; an empty `info` warns and adds nothing.
    void addRowHeaderButton(const plix::OwnerPtr<Info>& info, const plix::OwnerPtr<Info>& toggledInfo);
    const std::vector<plix::OwnerPtr<TableRowHeaderButton>>& buttons() const { return m_buttons; }
    std::vector<plix::OwnerPtr<TableRowHeaderButton>>& rawRuttons() { return m_buttons; }
    TableRowHeaderButton* buttonByIndex(int index) const;
    /// The button's place among this row's buttons; -1 for null or another row's button.
    int buttonIndex(const TableRowHeaderButton* button) const;
    /// The table's number of button slots in every row header.
    int buttonCount() const;

    /// Appends a cell item made with this row as its parent; the row owns it. Only before the view
    /// exists or between `beginToRebuildCells` and `endToRebuildCells`.
    Item* addCell(plix::OwnerPtr<Item> cell);
    const std::list<plix::OwnerPtr<Item>>& cells() const { return m_cells; }
    std::vector<Item*> rawCells() const;

    bool expanded() const { return m_expanded; }
    /// Shows or hides the descendants whose row ancestors are all expanded.
    void setExpanded(bool expanded);

    bool isRebuildingCells() const { return m_rebuilding; }
    /// Takes the shown cells down; the host then appends new ones and calls `endToRebuildCells`.
    /// A cell that goes may hand a pending edit to the host, whose answer may append new cells
    /// already but neither begins nor ends a rebuild.
    void beginToRebuildCells();
    void endToRebuildCells();

    /// How many rows are above this one; 0 for a top-level row.
    int tableRowDepth() const;
    /// Its place among the shown data rows; -1 without view.
    int tableRowIndex() const;

protected:
    void onPostVisibilityChanged() override;
    void onDisconnectFromMyQtItem() override;

private:
    void onExpansionChanged(bool recursive);
    bool isPlacedInView() const;

    plix::OwnerPtr<Info> m_info;
    bool m_expanded = true;
    std::vector<plix::OwnerPtr<TableRowHeaderButton>> m_buttons;
    std::list<plix::OwnerPtr<TableRow>> m_rows;
    std::list<plix::OwnerPtr<Item>> m_cells;
    bool m_rebuilding = false;
    /// While the shown cells go, which may hand an edit to the host: no rebuild ends meanwhile.
    bool m_takingCellsDown = false;
};

/// The root of a table: a tree of header nodes, whose leaves are the columns, and a tree of rows.
/// It owns its appearance setting (the table style). The host builds the whole model, then makes a
/// `QtTable`, which reads it once.
class TOVI_EXPORT Table : public ItemWith<QtTable, RootItem> {
public:
    static constexpr EItemType Type = EItemType::Table;

    Table();
    ~Table() override;

    TableHeaderNode* addTableHeaderNode(plix::OwnerPtr<Info>&& info);
    TableRow* addTableRow(plix::OwnerPtr<Info>&& info);
    /// The number of header leaves, the row-header column included.
    int columnCount() const;
    std::vector<TableHeaderNode*> rawTableNodes() const;
    std::vector<TableRow*> rawTableRows() const;

    /// Pixels per column; a negative width stretches its column.
    const std::vector<int>& columnWidth() const { return m_columnWidth; }
    void setColumnWidth(const std::vector<int>& widths) { m_columnWidth = widths; }
    /// Applied only when above 0.
    int rowHeight() const { return m_rowHeight; }
    void setRowHeight(int height) { m_rowHeight = height; }
    int buttonCountOnRowTableHeader() const { return m_buttonSlots; }
    void setButtonCountOnRowTableHeader(int count) { m_buttonSlots = count; }

protected:
    void onDisconnectFromMyQtItem() override;

private:
    std::list<plix::OwnerPtr<TableHeaderNode>> m_nodes;
    std::list<plix::OwnerPtr<TableRow>> m_rows;
    std::vector<int> m_columnWidth;
    int m_rowHeight = -1;
    int m_buttonSlots = 0;
};

}  // namespace tovi
