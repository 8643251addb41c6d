#pragma once

#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Base/Items/Table/Table.h>
#include <tovi/Export.h>

#include <QObject>
#include <QPointer>
#include <QTableWidget>

#include <list>
#include <vector>

namespace tovi {

class QtTable;
class QtTableRowHeader;
class TableAppearanceSetting;

/// The Qt side of one table row: puts the row header into column 0 and a view per cell item into
/// the columns after it, every further column holding an empty-cell item. A child of its table.
class QtTableRow : public QtItemWith<QObject, TableRow, QObject*> {
public:
    QtTableRow(TableRow* row, QtTable* table);
    ~QtTableRow() override;

    /// Places the header and the cells at `row` of the table's body; once.
    void dumpContentsAt(int row);
    void dumpCells();
    void clearCells();
    /// As `clearCells` when the table goes and no cell is in use: each cell's widget goes at once,
    /// with the table, but for a widget its owner kept.
    void dropCells();
    /// The body row, -1 until placed.
    int rowIndex() const { return m_rowIndex; }
    /// Its place among the data rows, below the header rows.
    int externalRowIndex() const;
    void setVisible(bool visible);
    /// The row's expansion changed: the header's arrow follows.
    void onExpansionChanged();

    void refresh(EWhatDirty) override { }

private:
    /// A cell's view, and whether it is still there: an agent goes by itself once its cell item
    /// has gone, a table item that dies before its view included.
    struct CellView {
        QtItem* view;
        QPointer<QObject> alive;
        QtItem* get() const { return alive ? view : nullptr; }
    };

    QtItem* makeCellView(Item* cell) const;

    int m_rowIndex = -1;
    QtTableRowHeader* m_header = nullptr;
    QtTable* m_table;
    std::vector<CellView> m_cellViews;
};

/// The view of a `Table`: a table widget with the header rows and the data rows, and a borderless
/// copy of the header rows laid over its top edge that stays in view while the body scrolls. It
/// reads the model once; afterwards only row expansion, row visibility and cell rebuilds reach it.
class TOVI_EXPORT QtTable : public QtItemWith<QTableWidget, Table> {
    friend class QtTableRow;

public:
    explicit QtTable(Table* table);
    ~QtTable() override;

    /// The table item; with a row and a column, the widget's cell item.
    using QtItemWith<QTableWidget, Table>::item;
    using QTableWidget::item;

    void addQtTableRow(QtTableRow* row);
    bool isCellEmpty(const QtTableRow* row, int column) const;
    /// Puts `widget` into an empty cell. The cell holds it in a holder of its own, so that taking
    /// it out again never deletes a widget that belongs to someone else.
    void setWidget(const QtTableRow* row, int column, QWidget* widget);
    void unsetWidget(const QtTableRow* row, int column);
    void setEmptyItem(const QtTableRow* row, int column);
    void unsetEmptyItem(const QtTableRow* row, int column);
    void setVisible(const QtTableRow* row, bool visible);
    int headerRowCount() const;
    /// The header copy that lies over the body.
    QTableWidget* headerOverlay() const { return m_header; }

    void refresh(EWhatDirty) override { }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void initializeHeader();
    void initializeBody();
    void dumpHeader(QTableWidget* widget);
    void dumpContents();
    void adjustRowHeightAndColumnWidth(QTableWidget* widget);
    void setHeaderDataForJournal(QTableWidget* widget);
    void updateHeaderGeometry();
    void clearContents();
    /// The table's look, or null after a warning.
    const TableAppearanceSetting* tableLook() const;
    /// An empty cell holder in the viewport: a row header or text view made in it stays in it when
    /// `setWidget` places it.
    QWidget* newCellHolder();
    bool isPlaced(const QtTableRow* row) const { return row && row->rowIndex() >= 0; }

    QTableWidget* m_header;
    std::list<QtTableRow*> m_rows;
};

}  // namespace tovi
