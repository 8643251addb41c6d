/*
 * Draws a grid of fixed-size cells and turns mouse and key input into a current and a selected
 * cell. A press or arrow key goes through setCurrent; a release or Space passes the current cell
 * to setSelected. Both store the new position, repaint the two cells involved and then signal.
 * Painting runs from paintEvent through paintCell to the virtual paintCellContents, where the
 * colour well adds its fill.
 */
#include <tovi/Components/Qt/ColorBoards/QtWellArray.h>

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFrame>

namespace tovi {

QtWellArray::QtWellArray(int rows, int columns, QWidget* parent) : QWidget(parent), m_rows(rows), m_columns(columns)
{
    setFocusPolicy(Qt::StrongFocus);
}

void QtWellArray::setCellBorderColor(const QColor& color)
{
    if (color == m_cellBorder)
        return;
    m_cellBorder = color;
    update();
}

QRect QtWellArray::cellRect(int row, int column) const
{
    // Mirrored columns count from the right: with 13 columns of 14 pixels, column 0 starts at 14 *
    // 12 = 168. columnAt undoes this, so x = 170 gives 170 / 14 = 12 and then 13 - 12 - 1 = 0.
    const int x = isRightToLeft() ? m_cellWidth * (m_columns - column - 1) : m_cellWidth * column;
    return QRect(x, m_cellHeight * row, m_cellWidth, m_cellHeight);
}

int QtWellArray::columnAt(int x) const
{
    const int column = x / m_cellWidth;
    return isRightToLeft() ? m_columns - column - 1 : column;
}

void QtWellArray::updateCell(int row, int column)
{
    // A position of -1 stands for no cell and has nothing to repaint.
    if (row >= 0 && column >= 0)
        update(cellRect(row, column));
}

void QtWellArray::setCurrent(int row, int column)
{
    if (row == m_currentRow && column == m_currentColumn)
        return;
    if (row < 0 || column < 0)
        row = column = -1;
    const int oldRow = m_currentRow;
    const int oldColumn = m_currentColumn;
    m_currentRow = row;
    m_currentColumn = column;
    // The fields already hold the new cell here, so both repaints and the slots of currentChanged
    // see the new state.
    updateCell(oldRow, oldColumn);
    updateCell(row, column);
    emit currentChanged(row, column);
}

void QtWellArray::setSelected(int row, int column)
{
    if (row < 0 || column < 0)
        row = column = -1;
    const int oldRow = m_selectedRow;
    const int oldColumn = m_selectedColumn;
    m_selectedRow = row;
    m_selectedColumn = column;
    updateCell(oldRow, oldColumn);
    updateCell(row, column);
    // Choosing the same cell again is reported again, since there is no early return as in
    // setCurrent; clearing the selection is not reported.
    if (row >= 0)
        emit selected(row, column);
}

void QtWellArray::mousePressEvent(QMouseEvent* event)
{
    setCurrent(event->pos().y() / m_cellHeight, columnAt(event->pos().x()));
}

void QtWellArray::mouseReleaseEvent(QMouseEvent*)
{
    // The cell pressed is the one selected, even if the pointer has moved to another before the
    // release.
    setSelected(m_currentRow, m_currentColumn);
}

void QtWellArray::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Left:
        if (m_currentColumn > 0)
            setCurrent(m_currentRow, m_currentColumn - 1);
        break;
    case Qt::Key_Right:
        if (m_currentColumn < m_columns - 1)
            setCurrent(m_currentRow, m_currentColumn + 1);
        break;
    case Qt::Key_Up:
        if (m_currentRow > 0)
            setCurrent(m_currentRow - 1, m_currentColumn);
        break;
    case Qt::Key_Down:
        if (m_currentRow < m_rows - 1)
            setCurrent(m_currentRow + 1, m_currentColumn);
        break;
    case Qt::Key_Space:
        setSelected(m_currentRow, m_currentColumn);
        break;
    default:
        // Unhandled keys go on to the parent widget; the arrows are consumed even at the edge of
        // the grid, where they move nothing.
        event->ignore();
        return;
    }
}

void QtWellArray::focusInEvent(QFocusEvent*)
{
    updateCell(m_currentRow, m_currentColumn);
    // Sent although the cell is unchanged, so that listeners learn the current cell when focus
    // arrives.
    emit currentChanged(m_currentRow, m_currentColumn);
}

void QtWellArray::focusOutEvent(QFocusEvent*)
{
    updateCell(m_currentRow, m_currentColumn);
}

void QtWellArray::paintEvent(QPaintEvent* event)
{
    const QRect dirty = event->rect();
    QPainter painter(this);
    for (int row = 0; row < m_rows; ++row) {
        for (int column = 0; column < m_columns; ++column) {
            const QRect cell = cellRect(row, column);
            // Cells outside the dirty area are skipped, so a move of the current cell does not
            // redraw the whole grid.
            if (cell.intersects(dirty))
                paintCell(&painter, row, column, cell);
        }
    }
}

void QtWellArray::paintCell(QPainter* painter, int row, int column, const QRect& rect)
{
    // A 14 pixel cell leaves 12 x 12 for the contents. The focus outline below runs on the outer
    // ring, where the contents do not cover it.
    const QRect inner = rect.adjusted(m_frameMargin, m_frameMargin, -m_frameMargin, -m_frameMargin);
    QStyleOptionFrame frame;
    frame.initFrom(this);
    frame.rect = inner;
    frame.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, this);
    frame.midLineWidth = 1;
    frame.state |= QStyle::State_Sunken;
    style()->drawPrimitive(QStyle::PE_Frame, &frame, painter, this);
    if (row == m_currentRow && column == m_currentColumn && hasFocus()) {
        const QRect r = rect.adjusted(0, 0, -1, -1);
        painter->drawLine(r.topLeft(), r.topRight());
        painter->drawLine(r.topRight(), r.bottomRight());
        painter->drawLine(r.bottomRight(), r.bottomLeft());
        painter->drawLine(r.bottomLeft(), r.topLeft());
    }
    paintCellContents(painter, row, column, inner);
}

void QtWellArray::paintCellContents(QPainter* painter, int, int, const QRect& rect)
{
    // One painter serves every cell, so the pen is restored; otherwise later focus outlines would
    // take the cell border colour.
    painter->save();
    painter->setPen(m_cellBorder);
    painter->drawRect(rect.adjusted(0, 0, -1, -1));
    painter->restore();
}

QtColorWell::QtColorWell(QWidget* parent, int rows, int columns, const Colors& colors)
    : QtWellArray(rows, columns, parent), m_colors(colors)
{
    // Missing rows and cells are filled with invalid colours and surplus ones dropped, so each
    // index inside the grid is valid in m_colors.
    m_colors.resize(rows);
    for (std::vector<QColor>& row : m_colors)
        row.resize(columns);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setFixedSize(columns * kCellSide, rows * kCellSide);
}

QColor QtColorWell::colorAt(int row, int column) const
{
    if (row < 0 || column < 0 || row >= rows() || column >= columns())
        return {};
    return m_colors[row][column];
}

bool QtColorWell::setColorAt(int row, int column, const QColor& color)
{
    if (row < 0 || column < 0 || row >= rows() || column >= columns())
        return false;
    // An invalid colour blanks the cell. The current and selected cells stay as they are, and no
    // signal is sent.
    m_colors[row][column] = color;
    update(cellRect(row, column));
    return true;
}

void QtColorWell::paintCellContents(QPainter* painter, int row, int column, const QRect& rect)
{
    QtWellArray::paintCellContents(painter, row, column, rect);
    const QColor color = colorAt(row, column);
    // The fill keeps clear of the border line the base class has just drawn: 10 x 10 inside the 12
    // x 12 contents.
    if (color.isValid())
        painter->fillRect(rect.adjusted(1, 1, -1, -1), color);
}

}  // namespace tovi
