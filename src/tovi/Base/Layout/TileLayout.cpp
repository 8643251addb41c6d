#include <tovi/Base/Layout/TileLayout.h>

#include <algorithm>
#include <cmath>

namespace tovi {

namespace {

/// The grid of `count` cells over `bounds`: as square as the count allows.
struct Grid {
    int cols;
    int rows;
    int cellW;
    int cellH;
};

Grid gridFor(int count, const QRect& bounds)
{
    const int cols = std::max(1, int(std::ceil(std::sqrt(double(count)))));
    const int rows = std::max(1, count / cols + (count % cols ? 1 : 0));
    return {cols, rows, bounds.width() / cols, bounds.height() / rows};
}

/// How many of `count` windows a grid over `bounds` holds without a cell below `least`.
int tiledCount(int count, const QRect& bounds, const QSize& least)
{
    int tiled = count;
    while (tiled > 1) {
        const Grid grid = gridFor(tiled, bounds);
        if (grid.cellW >= least.width() && grid.cellH >= least.height())
            break;
        --tiled;
    }
    return tiled;
}

}  // namespace

TileLayout layOutTiles(int count, const QPoint& origin, const QSize& size, const QSize& least)
{
    TileLayout layout;
    layout.bounds = QRect(origin.x() - 2, origin.y() + 2, size.width(), size.height() - 4);
    if (count <= 0)
        return layout;

    count = tiledCount(count, layout.bounds, least);
    const auto [cols, rows, cellW, cellH] = gridFor(count, layout.bounds);
    const int empty = count % cols ? cols - count % cols : 0;

    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            if (int(layout.cells.size()) == count)
                return layout;
            // The empty cells of the second row belong to the tall cells above them.
            if (row == 1 && col < empty)
                continue;
            const int left = origin.x() + col * (cellW + 1);
            const int top = origin.y() + row * (cellH + 1);
            int right = left + cellW;
            int bottom = top + cellH;
            if (row == 0 && col < empty)
                bottom = rows == 2 ? layout.bounds.bottom() : top + 2 * cellH + 1;
            if (col == cols - 1)
                right = layout.bounds.right();
            if (row == rows - 1)
                bottom = layout.bounds.bottom();
            layout.cells.emplace_back(QPoint(left, top), QPoint(right, bottom));
        }
    }
    return layout;
}

}  // namespace tovi
