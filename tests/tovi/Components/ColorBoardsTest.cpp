/*
 * Checks the colour series behind the preset board and the cell grid the boards are built on. The
 * grid tests send real key and mouse events and read back the current cell or the selected signal,
 * while the series are compared by value and saturation. A pick travels to other boards through
 * the shared ColorBoardsState.
 */
#include <tovi/Components/Qt/ColorBoards/QtColorBoards.h>

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>

#include <set>

namespace tovi {
namespace {

TEST(QtPresetColorBoard, ShadesRunFromDarkThroughTheHueToPale)
{
    const QColor hue(QStringLiteral("#1890ff"));
    const std::vector<QColor> shades = QtPresetColorBoard::shadesOf(hue);
    ASSERT_EQ(shades.size(), 13u);
    // Index 6 is the middle of the thirteen shades, where the hue itself sits; the tolerance of 2
    // leaves room for rounding in the colour conversion.
    EXPECT_NEAR(shades[6].red(), hue.red(), 2);
    EXPECT_NEAR(shades[6].blue(), hue.blue(), 2);
    EXPECT_LT(shades[0].valueF(), shades[5].valueF());
    EXPECT_LT(shades[12].saturationF(), shades[7].saturationF());

    // Twenty-six greys, none twice, from black at the first cell to white at the last.
    const QtColorWell::Colors greys = QtPresetColorBoard::greyRamp();
    EXPECT_EQ(greys[0][0], QColor(Qt::black));
    EXPECT_EQ(greys[1][12], QColor(Qt::white));
    std::set<QRgb> distinct;
    for (const std::vector<QColor>& row : greys)
        for (const QColor& grey : row) {
            EXPECT_EQ(grey.saturation(), 0);
            distinct.insert(grey.rgb());
        }
    EXPECT_EQ(distinct.size(), 26u);
}

TEST(QtPresetColorBoard, PickingACellKeepsItsColourForTheCommonlyUsedBoard)
{
    QtPresetColorBoard board;
    // The state is shared by the process, so a pick left by an earlier test would satisfy the
    // check below.
    ColorBoardsState::get().picked = false;
    QTest::mouseClick(board.shadeWell(), Qt::LeftButton, {}, board.shadeWell()->cellRect(2, 6).center());
    EXPECT_TRUE(ColorBoardsState::get().picked);
    EXPECT_EQ(ColorBoardsState::get().pickedColor, board.shadeWell()->colorAt(2, 6));
}

TEST(QtWellArray, KeysMoveTheCurrentCellInsideTheGridAndSpaceSelectsIt)
{
    QtWellArray well(2, 3, nullptr);
    QSignalSpy selected(&well, &QtWellArray::selected);
    // Left at the first column stays put. Right then leads to column 1, and the second Down is
    // stopped by the two-row grid, so Space reports row 1, column 1.
    QTest::keyClick(&well, Qt::Key_Left);
    EXPECT_EQ(well.currentColumn(), 0);
    QTest::keyClick(&well, Qt::Key_Right);
    QTest::keyClick(&well, Qt::Key_Down);
    QTest::keyClick(&well, Qt::Key_Down);
    EXPECT_EQ(well.currentRow(), 1);
    QTest::keyClick(&well, Qt::Key_Space);
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected[0][0].toInt(), 1);
    EXPECT_EQ(selected[0][1].toInt(), 1);
}

TEST(QtWellArray, ARightToLeftLayoutDrawsAndHitsTheFirstColumnAtTheRight)
{
    QtWellArray well(1, 4, nullptr);
    well.setLayoutDirection(Qt::RightToLeft);
    EXPECT_EQ(well.cellRect(0, 0).x(), 3 * QtWellArray::kCellSide);
    // Two pixels inside the rightmost of four cells, which is column 0 when the layout is
    // mirrored.
    QTest::mouseClick(&well, Qt::LeftButton, {}, QPoint(3 * QtWellArray::kCellSide + 2, 2));
    EXPECT_EQ(well.currentColumn(), 0);
}

}  // namespace
}  // namespace tovi
