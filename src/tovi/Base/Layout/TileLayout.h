#pragma once

#include <tovi/Export.h>

#include <QPoint>
#include <QRect>
#include <QSize>

#include <vector>

namespace tovi {

/// Where tiled isolated windows go over the main graphics canvas: a grid of cells over the
/// canvas area, as square as the count allows. When the count does not fill the grid, the first
/// cells of the top row reach down over the second row, whose first cells stay empty, so every
/// window keeps one piece of the canvas. Cells are inclusive rectangles in screen coordinates.
struct TOVI_EXPORT TileLayout {
    /// The rectangle that bounds the last column and row and frames right-to-left mirroring: the
    /// canvas shifted 2 pixels left and 2 down, 4 pixels shorter.
    QRect bounds;
    /// One cell for each window that is tiled, in window order; fewer cells than windows when
    /// not all fit.
    std::vector<QRect> cells;
};

/// The tiles of `count` windows over a canvas area at the global point `origin` with `size`.
/// No windows give no cells. A window cannot be made smaller than `least` (an empty size sets no
/// limit): when the grid of all of them would give smaller cells, the grid is laid out for as
/// many as it holds at that size, and only the first ones get a cell. The first window always
/// gets one, however small the canvas.
TOVI_EXPORT TileLayout layOutTiles(int count, const QPoint& origin, const QSize& size, const QSize& least = QSize());

}  // namespace tovi
