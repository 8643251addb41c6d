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
    /// One cell for each window, in window order.
    std::vector<QRect> cells;
};

/// The tiles of `count` windows over a canvas area at the global point `origin` with `size`.
/// No windows give no cells.
TOVI_EXPORT TileLayout layOutTiles(int count, const QPoint& origin, const QSize& size);

}  // namespace tovi
