#pragma once

#include <tovi/Export.h>

#include <QColor>
#include <QWidget>

#include <vector>

namespace tovi {

/// A grid of 14 x 14 cells with a current cell (moved by mouse and arrow keys) and a selected one
/// (a release or Space), each reported by a signal.
class TOVI_EXPORT QtWellArray : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int selectedRow READ selectedRow)
    Q_PROPERTY(int selectedColumn READ selectedColumn)
public:
    static constexpr int kCellSide = 14;

    QtWellArray(int rows, int columns, QWidget* parent);

    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    int currentRow() const { return m_currentRow; }
    int currentColumn() const { return m_currentColumn; }
    int selectedRow() const { return m_selectedRow; }
    int selectedColumn() const { return m_selectedColumn; }

    /// A negative row or column clears it to -1 for both.
    virtual void setCurrent(int row, int column);
    virtual void setSelected(int row, int column);

    /// The line around each cell's contents, (239, 239, 239) at first.
    void setCellBorderColor(const QColor& color);

    /// The cell's rectangle; the first column is at the right in a right-to-left layout.
    QRect cellRect(int row, int column) const;

signals:
    void selected(int row, int column);
    void currentChanged(int row, int column);

protected:
    virtual void paintCell(QPainter* painter, int row, int column, const QRect& rect);
    virtual void paintCellContents(QPainter* painter, int row, int column, const QRect& rect);

    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int columnAt(int x) const;
    void updateCell(int row, int column);

    int m_rows;
    int m_columns;
    int m_cellWidth = kCellSide;
    int m_cellHeight = kCellSide;
    int m_currentRow = 0;
    int m_currentColumn = 0;
    int m_selectedRow = -1;
    int m_selectedColumn = -1;
    int m_frameMargin = 1;
    QColor m_cellBorder {239, 239, 239};
};

/// A well whose cells show colours, one list of colours per row; a cell with an invalid colour is
/// blank.
class TOVI_EXPORT QtColorWell : public QtWellArray {
public:
    using Colors = std::vector<std::vector<QColor>>;

    QtColorWell(QWidget* parent, int rows, int columns, const Colors& colors);

    const Colors& colors() const { return m_colors; }
    /// The colour at a cell, invalid outside the grid.
    QColor colorAt(int row, int column) const;
    /// False, changing nothing, outside the grid.
    bool setColorAt(int row, int column, const QColor& color);

protected:
    void paintCellContents(QPainter* painter, int row, int column, const QRect& rect) override;

private:
    Colors m_colors;
};

}  // namespace tovi
