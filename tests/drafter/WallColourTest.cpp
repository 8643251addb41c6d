/*
 * Opens the wall colour picker from its ribbon button with real clicks, closes it by clicking in
 * the plan's view, and checks that the button no longer looks pressed or hovered.
 */
#include "DrafterRun.h"

#include "support/RealInput.h"

#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Components/ColorPicker.h>

#include <QApplication>

namespace drafter::test {
namespace {

namespace input = tovi::test::input;

/// The ribbon button whose caption reads `caption`.
tovi::QtButtonEx* ribbonButton(QWidget* window, const QString& caption)
{
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QVariant text = widget->property("text");
        if (!widget->isVisible() || !text.isValid() || text.toString() != caption)
            continue;
        // The text may belong to a child of the button, so the search climbs from the matching
        // widget, itself included, to the nearest button. A match outside a button is passed over.
        for (QWidget* up = widget; up; up = up->parentWidget())
            if (auto* button = qobject_cast<tovi::QtButtonEx*>(up))
                return button;
    }
    return nullptr;
}

void clickAt(const QPoint& point)
{
    input::moveTo(point);
    input::pointer({QStringLiteral("click"), QStringLiteral("1")});
}

TEST_F(DrafterRun, TheWallColourButtonLooksAtRestOnceItsPickerClosedElsewhere)
{
    openPlan();
    tovi::QtButtonEx* button = nullptr;
    TOVI_WAIT_OR_STOP(button = ribbonButton(window, QStringLiteral("墙颜色")));
    tovi::ColorPicker* picker = tovi::ColorPicker::getInstance();
    // The second round opens the picker from a button that has already been through one closing.
    for (int round = 0; round < 2; ++round) {
        clickAt(button->mapToGlobal(button->rect().center()));
        TOVI_WAIT_OR_STOP(picker->shownPopup());
        QWidget* view = drafter->plans().activeProject()->shownView();
        clickAt(view->mapToGlobal(view->rect().center()));
        TOVI_WAIT_OR_STOP(!picker->shownPopup());
        TOVI_WAIT_FOR(!QApplication::activePopupWidget());
        // Leaves time for late hover events, which could still change the button's state after the
        // popup has gone.
        QTest::qWait(100);
        EXPECT_EQ(button->state(), tovi::QtButtonEx::Normal) << "round " << round;
        EXPECT_FALSE(button->underMouse()) << "its sheet shows it hovered, round " << round;
    }
    // Back over the button, it shows hovered as ever.
    input::moveTo(button->mapToGlobal(button->rect().center()));
    TOVI_WAIT_FOR(button->state() == tovi::QtButtonEx::Hovered);
    // Takes the pointer off the button, so that it does not stay hovered when the test ends.
    input::moveTo(window->mapToGlobal(window->rect().center()));
}

}  // namespace
}  // namespace drafter::test
