/*
 * Drives the shared colour picker with real X input, once in each theme: a click on a host button
 * opens the popup, and the callback given to it collects the reported colours in picks. The test
 * then waits on that vector and on shownPopup() to learn that an input has taken effect. Because
 * the picker and the commonly used colours outlive a test, the fixture resets them on the way in
 * and closes the picker on the way out.
 */
#include "../Base/Items/RealInput.h"
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "support/RealInput.h"
#include "support/Wait.h"

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/Items/Qt/QtFamilyType/QtFamilyTypeButton.h>
#include <tovi/Components/ColorPicker.h>
#include <tovi/Components/Qt/ColorBoards/QtColorBoards.h>
#include <tovi/Components/Qt/ColorBoards/QtColorPicker.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace tovi {
namespace {

/// A host window with a button that pops the picker up under itself, as a ribbon button would.
class ColorPickerPopupTest : public ::testing::TestWithParam<ETheme> {
protected:
    ColorPickerPopupTest() : palette(GetParam())
    {
        // The kept colours are process-wide state. Without this reset, the colour kept in the
        // Light run would already be on the board when the Dark run starts.
        ColorBoardsState::get().commonlyUsedColors.clear();
        ColorBoardsState::get().picked = false;
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&button);
        layout->addStretch();
        window.setGeometry(200, 150, 500, 450);
        QObject::connect(&button, &QPushButton::clicked, [this] {
            // The picker gets the button's rectangle in screen coordinates, and its callback
            // writes to this fixture's picks, so the popup must not outlive the fixture.
            picker->popup(QRect(button.mapToGlobal(QPoint(0, 0)), button.size()),
                [this](const Color& colour) { picks.push_back(QColor(colour.red(), colour.green(), colour.blue())); });
        });
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    ~ColorPickerPopupTest() override
    {
        // Closed while picks still exists, since the popup's callback captures this fixture. The
        // deferred deletes are run below for the same reason, before the members go.
        picker->close();
        ColorBoardsState::get().commonlyUsedColors.clear();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    test::ScopedPalette palette;
    ColorPicker* picker = ColorPicker::getInstance();
    QWidget window;
    QPushButton button {QStringLiteral("Wall colour")};
    std::vector<QColor> picks;
};

TEST_P(ColorPickerPopupTest, PopsUpUnderItsButtonReportsPicksKeepsAColourAndClosesOnAClickOutside)
{
    ASSERT_TRUE(test::xdo(QStringLiteral("mousemove ") + test::centreOf(&button) + QStringLiteral(" click 1")));
    TOVI_WAIT_OR_STOP(picker->shownPopup() && picker->shownPopup()->isActiveWindow());
    QtColorPicker* popup = picker->shownPopup();
    const QPoint underButton = button.mapToGlobal(QPoint(0, button.height()));
    // The popup opens two pixels below the button, with one pixel of tolerance. A button whose
    // lower edge is at y 190 expects it at 191 to 193.
    EXPECT_NEAR(underButton.y() + 2, popup->mapToGlobal(QPoint(0, 0)).y(), 1);
    EXPECT_NEAR(underButton.x(), popup->mapToGlobal(QPoint(0, 0)).x(), 1);

    QtColorWell* shades = popup->presetBoard()->shadeWell();
    ASSERT_TRUE(test::xdo(QStringLiteral("mousemove ") + test::screenPoint(shades, shades->cellRect(8, 3).center())
        + QStringLiteral(" click 1")));
    TOVI_WAIT_OR_STOP(picks.size() == 1u);
    EXPECT_EQ(shades->colorAt(8, 3).rgba(), picks[0].rgba());
    EXPECT_EQ(popup, picker->shownPopup()) << "the picker stays up for the next try";

    // The keyboard reaches the popup: the current cell moves and Space picks it.
    ASSERT_TRUE(test::xdo(QStringLiteral("key Right key space")));
    TOVI_WAIT_OR_STOP(picks.size() == 2u);
    // Right moved the current cell from (8, 3) to (8, 4), so the second index runs along the row.
    EXPECT_EQ(shades->colorAt(8, 4).rgba(), picks[1].rgba());

    QtCommonlyUsedColorBoard* kept = popup->commonlyUsedBoard();
    ASSERT_TRUE(
        test::xdo(QStringLiteral("mousemove ") + test::centreOf(kept->addButton()) + QStringLiteral(" click 1")));
    TOVI_WAIT_OR_STOP(kept->well()->isVisible());
    EXPECT_EQ(shades->colorAt(8, 4), kept->well()->colorAt(0, 0));
    test::input::screenshot(GetParam() == ETheme::Dark ? "colour-picker-dark" : "colour-picker-light");

    // The point (450, 420) is still inside the 500 by 450 host window but away from the button, so
    // this click cannot open the picker again.
    ASSERT_TRUE(test::xdo(
        QStringLiteral("mousemove ") + test::screenPoint(&window, QPoint(450, 420)) + QStringLiteral(" click 1")));
    TOVI_WAIT_FOR(!picker->shownPopup());
    EXPECT_EQ(2u, picks.size());

    // Popped up again, it shows the colour kept before.
    ASSERT_TRUE(test::xdo(QStringLiteral("mousemove ") + test::centreOf(&button) + QStringLiteral(" click 1")));
    TOVI_WAIT_OR_STOP(picker->shownPopup());
    EXPECT_TRUE(picker->shownPopup()->commonlyUsedBoard()->well()->isVisible());
    ASSERT_TRUE(test::xdo(QStringLiteral("key Escape")));
    TOVI_WAIT_FOR(!picker->shownPopup());
}

INSTANTIATE_TEST_SUITE_P(BothThemes, ColorPickerPopupTest, ::testing::Values(ETheme::Light, ETheme::Dark));

}  // namespace
}  // namespace tovi
