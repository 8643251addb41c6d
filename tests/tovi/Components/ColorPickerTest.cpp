/*
 * Exercises the process-wide colour picker in its forms, a modeless or modal dialog and a popup
 * with boards, and then the commonly used board by itself. A click on a preset cell is noted in
 * ColorBoardsState, from where the add button takes it into the commonly used list; on the popup
 * the click also sets the picker's colour and calls the host's handler. Closed popups are
 * destroyed by deferred deletion, so tests deliver those events themselves where the order
 * matters.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "support/Wait.h"

#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/FamilyType/FamilyTypeButton.h>
#include <tovi/Base/Items/Qt/QtFamilyType/QtFamilyTypeButton.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Components/ColorPicker.h>
#include <tovi/Components/Qt/ColorBoards/QtColorBoards.h>
#include <tovi/Components/Qt/ColorBoards/QtColorPicker.h>
#include <tovi/Components/Qt/QtOriginColorPicker.h>

#include <plix/UniqueString.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <vector>

namespace tovi {
namespace {

// Finds the picker's dialog among the application's top-level widgets by dynamic type; null when
// none exists. It is looked up afresh at each use, so no test holds a pointer to it.
QtOriginColorPicker* dialog()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* found = dynamic_cast<QtOriginColorPicker*>(top))
            return found;
    return nullptr;
}

// Red, green, blue, alpha in that order, as a vector that the test macros can compare and print.
std::vector<int> bytes(const Color& color)
{
    return {color.red(), color.green(), color.blue(), color.alpha()};
}

/// The picker is process-wide: each test leaves it closed, and the shared colour lists empty.
class ColorPickerTest : public ::testing::Test {
protected:
    ColorPickerTest()
    {
        test::tolerateDiagnostic("This plugin does not support");
        resetBoards();
    }
    // Undoes what a test may have changed on the shared picker. The deferred deletes are delivered
    // last, since no event loop runs between tests and a closed popup would otherwise live on into
    // the next one.
    ~ColorPickerTest() override
    {
        picker->close();
        picker->enableAlphaChannel(true);
        resetBoards();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Clears the list and the flag; pickedColor keeps its old value.
    static void resetBoards()
    {
        ColorBoardsState::get().commonlyUsedColors.clear();
        ColorBoardsState::get().picked = false;
    }

    // Declared before the picker, so the palette is in place if getInstance() has to create it.
    test::ScopedPalette palette {ETheme::Light};
    ColorPicker* picker = ColorPicker::getInstance();
};

TEST_F(ColorPickerTest, IsOneObjectWithItsToolbarOfAddAndDeleteButtons)
{
    EXPECT_EQ(picker, ColorPicker::getInstance());
    ASSERT_NE(nullptr, picker->getToolBar());
    EXPECT_EQ(plix::UniqueString::Find("AddCommonUsedColorPickerToolBar", false), picker->getToolBar()->uniqueKey());
    const std::vector<FamilyTypeButton*> buttons = picker->buttons();
    ASSERT_EQ(2u, buttons.size());
    // A plus and a minus, large enough to hit, each saying what it does.
    EXPECT_EQ(L":/images/ColorPicker/Add/", buttons[0]->info()->iconDir());
    EXPECT_EQ(L":/images/ColorPicker/Delete/", buttons[1]->info()->iconDir());
    EXPECT_FALSE(buttons[0]->info()->tooltip().empty());
    EXPECT_FALSE(buttons[1]->info()->tooltip().empty());
    EXPECT_EQ(picker->getToolBar(), buttons[1]->parent());
    EXPECT_GE(picker->getButtonAppearanceSetting()->width(), 20);
}

TEST_F(ColorPickerTest, ReadsAndWritesAllFourBytesAndOffersAlphaOnlyWhileEnabled)
{
    EXPECT_TRUE(picker->isAlphaChannelEnabled());
    // Four different values, so that two swapped channels would show.
    picker->setColor(10, 20, 30, 40);
    EXPECT_EQ((std::vector<int> {10, 20, 30, 40}), bytes(picker->color()));
    picker->enableAlphaChannel(false);
    EXPECT_FALSE(picker->isAlphaChannelEnabled());
    ASSERT_NE(nullptr, dialog());
    EXPECT_FALSE(dialog()->testOption(QColorDialog::ShowAlphaChannel));
    EXPECT_TRUE(dialog()->testOption(QColorDialog::DontUseNativeDialog));
}

TEST_F(ColorPickerTest, AModelessShowReturnsAtOnceAndTheDialogKeepsItsColourWhenShownAgain)
{
    picker->setColor(1, 2, 3, 255);
    picker->show(false);
    ASSERT_NE(nullptr, dialog());
    EXPECT_TRUE(dialog()->isVisible());
    EXPECT_TRUE(dialog()->windowFlags().testFlag(Qt::Tool));
    picker->close();
    EXPECT_FALSE(dialog()->isVisible());

    // Queued before the blocking call below and run by the dialog's own event loop. Closing the
    // picker here is what lets show(true) return; without it the test would hang.
    QTimer::singleShot(0, [this] {
        EXPECT_TRUE(dialog()->isVisible()) << "the modal run shows the dialog";
        picker->close();
    });
    picker->show(true);
    EXPECT_FALSE(dialog()->isVisible());
    EXPECT_EQ((std::vector<int> {1, 2, 3, 255}), bytes(picker->color()));
}

TEST_F(ColorPickerTest, AModalRunThatEndsWithTheDialogUpLeavesNoModalWindowOnceTheDialogCloses)
{
    // Hiding ends the modal run, and showing at once means show(true) returns with the dialog on
    // screen. The close that follows must then leave no window registered as modal, or input to
    // the other windows would stay blocked.
    QTimer::singleShot(0, [] {
        dialog()->hide();
        dialog()->show();
    });
    picker->show(true);
    ASSERT_TRUE(dialog()->isVisible());
    picker->close();
    ASSERT_FALSE(dialog()->isVisible());
    EXPECT_EQ(QGuiApplication::modalWindow(), nullptr);
}

TEST_F(ColorPickerTest, APickOnThePopupBecomesTheColourAndReachesTheHostWhileThePopupStays)
{
    std::vector<std::vector<int>> picks;
    picker->popup(QRect(100, 100, 40, 20), [&](const Color& color) { picks.push_back(bytes(color)); });
    QtColorPicker* popup = picker->shownPopup();
    ASSERT_NE(nullptr, popup);
    EXPECT_EQ(QStringLiteral("QtColorPicker"), popup->objectName());

    QtColorWell* shades = popup->presetBoard()->shadeWell();
    // Read before the click, as the expected colour for both the handler and the picker.
    const QColor cell = shades->colorAt(8, 6);
    QTest::mouseClick(shades, Qt::LeftButton, {}, shades->cellRect(8, 6).center());
    const std::vector<int> expected {cell.red(), cell.green(), cell.blue(), 255};
    EXPECT_EQ((std::vector<std::vector<int>> {expected}), picks);
    EXPECT_EQ(expected, bytes(picker->color()));
    EXPECT_EQ(popup, picker->shownPopup());

    picker->close();
    EXPECT_EQ(nullptr, picker->shownPopup());
}

TEST(QtColorPicker, PopsUpUnderItsAnchorOrAboveItWhereTheScreenEndsAndStaysInside)
{
    const QRect screen(0, 0, 800, 600);
    const QSize size(200, 300);
    // Below the anchor: 100 + 20 plus a gap of 2 gives y 122, with the left edges aligned.
    EXPECT_EQ(QPoint(100, 122), QtColorPicker::popupPosition(QRect(100, 100, 40, 20), size, screen));
    // x 700 is pulled back to 800 - 200 = 600. Below, 592 + 300 would pass 600, so the popup goes
    // above: 570 - 2 - 300 = 268.
    EXPECT_EQ(QPoint(600, 268), QtColorPicker::popupPosition(QRect(700, 570, 40, 20), size, screen));
    // x -50 is raised to 0. Below, 302 + 300 = 602 passes the screen's end, and above, 280 - 302
    // is negative, so y is held at 600 - 300 = 300.
    EXPECT_EQ(QPoint(0, 300), QtColorPicker::popupPosition(QRect(-50, 280, 40, 20), size, screen))
        << "no room below nor above: it stays inside";
}

TEST_F(ColorPickerTest, AHandlerThatClosesThePickerEndsQuietlyAndIsDroppedWithThePopup)
{
    int calls = 0;
    // The handler closes the popup whose click is still being delivered, so the popup and the
    // handler must both last until that call has unwound.
    picker->popup(QRect(0, 0, 10, 10), [&](const Color&) {
        ++calls;
        picker->close();
    });
    QtColorWell* greys = picker->shownPopup()->presetBoard()->greyWell();
    QTest::mouseClick(greys, Qt::LeftButton, {}, greys->cellRect(1, 12).center());
    EXPECT_EQ(1, calls);
    EXPECT_EQ((std::vector<int> {255, 255, 255, 255}), bytes(picker->color()));
    TOVI_WAIT_FOR(!picker->shownPopup());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // A popup may be opened without a handler; the pick must then neither fail nor reach the
    // handler of the popup before it.
    picker->popup(QRect(0, 0, 10, 10), nullptr);
    greys = picker->shownPopup()->presetBoard()->greyWell();
    QTest::mouseClick(greys, Qt::LeftButton, {}, greys->cellRect(0, 0).center());
    EXPECT_EQ(1, calls) << "the first handler went with its popup";
}

TEST_F(ColorPickerTest, PoppedUpAgainRightAfterAClosePicksStillReachTheNewHandler)
{
    picker->popup(QRect(0, 0, 10, 10), nullptr);
    picker->close();
    int calls = 0;
    picker->popup(QRect(0, 0, 10, 10), [&](const Color&) { ++calls; });
    // The first popup is destroyed here, while the second is already up. Its late destruction must
    // not take the new handler or the new popup's buttons with it.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_NE(nullptr, picker->shownPopup());
    QtColorWell* greys = picker->shownPopup()->presetBoard()->greyWell();
    QTest::mouseClick(greys, Qt::LeftButton, {}, greys->cellRect(1, 3).center());
    EXPECT_EQ(1, calls);
    ASSERT_NE(nullptr, picker->shownPopup()->commonlyUsedBoard()->addButton());
    // The picker's add button has to be tied to the widget on the new popup's board, not to the
    // one that has just been deleted.
    EXPECT_EQ(picker->shownPopup()->commonlyUsedBoard()->addButton(), picker->buttons()[0]->qtItem());
}

// Pairs a preset board with a commonly used board. They are not connected to each other: a pick
// passes between them through ColorBoardsState, which the base fixture empties before and after
// each test.
class CommonlyUsedColorBoardTest : public ColorPickerTest {
protected:
    // Clicks the middle of a shade cell with a real mouse event, which leaves its colour as the
    // pending pick for the next add.
    void pickPreset(int row, int column)
    {
        QtColorWell* shades = preset.shadeWell();
        QTest::mouseClick(shades, Qt::LeftButton, {}, shades->cellRect(row, column).center());
    }

    QtPresetColorBoard preset;
    QtCommonlyUsedColorBoard board {picker};
};

TEST_F(CommonlyUsedColorBoardTest, AddingWithoutAPickOnlyHidesTheHint)
{
    board.show();
    EXPECT_TRUE(board.hint()->isVisible());
    EXPECT_FALSE(board.well()->isVisible());
    // The pick flag was reset by the fixture, so there is nothing to add.
    board.addButton()->click();
    EXPECT_FALSE(board.hint()->isVisible());
    EXPECT_FALSE(board.well()->isVisible());
    EXPECT_TRUE(ColorBoardsState::get().commonlyUsedColors.empty());
}

TEST_F(CommonlyUsedColorBoardTest, AddedColoursFillTheWellInOrderAndTheTwentySeventhIsKeptUnshown)
{
    board.show();
    pickPreset(0, 6);
    board.addButton()->click();
    ASSERT_TRUE(board.well()->isVisible());
    EXPECT_EQ(preset.shadeWell()->colorAt(0, 6), board.well()->colorAt(0, 0));
    // The first add used up the pick, so a second one without a new pick leaves the list at one
    // colour.
    board.addButton()->click();
    EXPECT_EQ(1u, ColorBoardsState::get().commonlyUsedColors.size()) << "one pick is added once";

    // Twenty-five more picks fill the two rows of thirteen. The remainders keep the cell within
    // the shade grid and differ for each index; the last, 25, is shade cell (1, 12) and also lands
    // in well cell (1, 12), as 1 * 13 + 12 = 25.
    for (int index = 1; index < 26; ++index) {
        pickPreset(index % 12, index % 13);
        board.addButton()->click();
    }
    EXPECT_EQ(1, board.well()->currentRow());
    EXPECT_EQ(12, board.well()->currentColumn());
    EXPECT_EQ(preset.shadeWell()->colorAt(25 % 12, 25 % 13), board.well()->colorAt(1, 12));

    pickPreset(5, 5);
    // Set before the click that causes it: the list grows to 27 while the well has 26 cells, so
    // its last cell keeps the earlier colour.
    TOVI_EXPECT_WARNING("colorArr的size不对");
    board.addButton()->click();
    EXPECT_EQ(27u, ColorBoardsState::get().commonlyUsedColors.size());
    EXPECT_EQ(preset.shadeWell()->colorAt(25 % 12, 25 % 13), board.well()->colorAt(1, 12));
}

TEST_F(CommonlyUsedColorBoardTest, TheDeleteButtonRemovesTheCurrentColourAndAPickedCellIsReported)
{
    board.show();
    for (int row : {1, 2, 3, 4}) {
        pickPreset(row, 0);
        board.addButton()->click();
    }
    const auto shade = [this](int row) { return preset.shadeWell()->colorAt(row, 0); };
    // The well now holds the shades of rows 1, 2, 3 and 4 in its first cells, so the current cell
    // is the shade of row 2.
    board.well()->setCurrent(0, 1);
    board.deleteButton()->click();
    EXPECT_EQ((std::vector<QColor> {shade(1), shade(3), shade(4)}), ColorBoardsState::get().commonlyUsedColors);
    EXPECT_EQ(shade(3), board.well()->colorAt(0, 1)) << "the colours after it move up";
    EXPECT_FALSE(board.well()->colorAt(0, 3).isValid());
    // On a blank cell the newest colour goes; the last one gone, the hint shows again.
    board.well()->setCurrent(1, 5);
    board.deleteButton()->click();
    EXPECT_EQ((std::vector<QColor> {shade(1), shade(3)}), ColorBoardsState::get().commonlyUsedColors);
    // Two colours are left, so the third of these clicks falls on an empty list and must do
    // nothing.
    board.deleteButton()->click();
    board.deleteButton()->click();
    board.deleteButton()->click();
    EXPECT_TRUE(ColorBoardsState::get().commonlyUsedColors.empty());
    EXPECT_FALSE(board.well()->isVisible());
    // Filled again with two colours, so that below cell (0, 0) has a colour and cell (1, 5) is
    // blank.
    for (int row : {1, 2}) {
        pickPreset(row, 0);
        board.addButton()->click();
    }

    std::vector<QColor> reported;
    QObject::connect(
        &board, &QtCommonlyUsedColorBoard::picked, [&](const QColor& color) { reported.push_back(color); });
    QtColorWell* well = board.well();
    QTest::mouseClick(well, Qt::LeftButton, {}, well->cellRect(0, 0).center());
    QTest::mouseClick(well, Qt::LeftButton, {}, well->cellRect(1, 5).center());
    EXPECT_EQ((std::vector<QColor> {preset.shadeWell()->colorAt(1, 0)}), reported) << "a blank cell reports nothing";
}

TEST_F(CommonlyUsedColorBoardTest, APickerStacksThePresetAndTheCommonlyUsedBoardsAndSwitchesTheFirst)
{
    QtColorPicker stack(picker, nullptr);
    stack.show();
    EXPECT_TRUE(stack.presetBoard()->isVisible());
    EXPECT_FALSE(stack.customizeBoard()->isVisible());
    EXPECT_TRUE(stack.commonlyUsedBoard()->isVisible());
    stack.showBoard(QtColorPicker::eCustomizeBoard);
    EXPECT_FALSE(stack.presetBoard()->isVisible());
    EXPECT_TRUE(stack.customizeBoard()->isVisible());
    // No board has the number 7, so the board on show stays.
    stack.showBoard(7);
    EXPECT_TRUE(stack.customizeBoard()->isVisible());
}

}  // namespace
}  // namespace tovi
