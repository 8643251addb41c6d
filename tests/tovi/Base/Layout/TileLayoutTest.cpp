#include <tovi/Base/Layout/TileLayout.h>

#include <gtest/gtest.h>

#include <vector>

using namespace tovi;

namespace {

QRect corners(int left, int top, int right, int bottom)
{
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

struct TileCase {
    const char* name;
    int count;
    std::vector<QRect> cells;
};

class TileLayouts : public ::testing::TestWithParam<TileCase> { };

// A canvas at (100, 50) of 1000 x 604: bounds (98, 52, 1000, 600), right 1097, bottom 651.
TEST_P(TileLayouts, CoverTheCanvasAsASquareGrid)
{
    const TileLayout layout = layOutTiles(GetParam().count, QPoint(100, 50), QSize(1000, 604));
    EXPECT_EQ(layout.bounds, QRect(98, 52, 1000, 600));
    EXPECT_EQ(layout.cells, GetParam().cells);
}

INSTANTIATE_TEST_SUITE_P(Cases, TileLayouts,
    ::testing::Values(TileCase {"None", 0, {}}, TileCase {"One", 1, {corners(100, 50, 1097, 651)}},
        // 2 x 2 with one cell short: the first window takes the whole first column.
        TileCase {"Three", 3, {corners(100, 50, 600, 651), corners(601, 50, 1097, 350), corners(601, 351, 1097, 651)}},
        TileCase {"Five", 5,
            {corners(100, 50, 433, 651), corners(434, 50, 767, 350), corners(768, 50, 1097, 350),
                corners(434, 351, 767, 651), corners(768, 351, 1097, 651)}},
        // 3 x 3 with two cells short: the first two of the top row are two cells high.
        TileCase {"Seven", 7,
            {corners(100, 50, 433, 451), corners(434, 50, 767, 451), corners(768, 50, 1097, 250),
                corners(768, 251, 1097, 451), corners(100, 452, 433, 651), corners(434, 452, 767, 651),
                corners(768, 452, 1097, 651)}}),
    [](const ::testing::TestParamInfo<TileCase>& info) { return std::string(info.param.name); });

// Windows that cannot be made smaller than their least size: as many as fit are tiled, apart and
// inside the canvas, and the first always is.
TEST(TileLayout, TilesOnlyAsManyAsFitAtTheirLeastSize)
{
    const QPoint origin(100, 50);
    const QSize canvas(1000, 604);
    const QSize least(240, 60);
    const TileLayout layout = layOutTiles(31, origin, canvas, least);
    ASSERT_EQ(layout.cells.size(), 16u);  // 4 x 4 cells of 250 x 150; 5 columns would be 200 wide
    const QRect inside(origin, layout.bounds.bottomRight());
    for (std::size_t i = 0; i < layout.cells.size(); ++i) {
        const QRect& cell = layout.cells[i];
        EXPECT_TRUE(inside.contains(cell)) << i;
        EXPECT_GE(cell.width(), least.width()) << i;
        EXPECT_GE(cell.height(), least.height()) << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(cell.intersects(layout.cells[j])) << i << " and " << j;
    }
    // All fit: the same cells as without a least size.
    EXPECT_EQ(layOutTiles(7, origin, canvas, least).cells, layOutTiles(7, origin, canvas).cells);
    EXPECT_EQ(layOutTiles(3, origin, QSize(100, 40), least).cells.size(), 1u);
}

}  // namespace
