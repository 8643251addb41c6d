#include "DrafterRun.h"

#include "PlanDocument.h"
#include "support/RealInput.h"

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/BaseUtil/ETheme.h>
#include <tovi/Base/Items/Qt/QtNameValuePairs.h>

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

#include <cstdlib>
#include <vector>

namespace drafter::test {
namespace {

namespace input = tovi::test::input;

void press(const char* key)
{
    input::pointer({QStringLiteral("key"), QLatin1String(key)});
}

/// What `widget` looks like on the screen now, with a little room around it for a focus frame.
QImage onScreen(const QWidget& widget)
{
    QTest::qWait(150);
    const QPoint at = widget.mapToGlobal(QPoint(-2, -2));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, at.x(), at.y(), widget.width() + 4, widget.height() + 4)
        .toImage();
}

int differingPixels(const QImage& one, const QImage& other)
{
    if (one.size() != other.size())
        return one.width() * one.height();
    int differing = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x)
            differing += one.pixel(x, y) != other.pixel(x, y);
    return differing;
}

/// How many pixels of `widget` on the screen are near `colour`.
int pixelsNear(QWidget& widget, const QColor& colour)
{
    QTest::qWait(200);
    const QPoint at = widget.mapToGlobal(QPoint());
    const QImage picture
        = QGuiApplication::primaryScreen()->grabWindow(0, at.x(), at.y(), widget.width(), widget.height()).toImage();
    int near = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor seen(picture.pixel(x, y));
            near += std::abs(seen.red() - colour.red()) + std::abs(seen.green() - colour.green())
                    + std::abs(seen.blue() - colour.blue())
                < 60;
        }
    return near;
}

TEST_F(DrafterRun, TheWelcomePagesButtonIsRingedWhileItHasTheKeyboard)
{
    auto* start = window->findChild<QPushButton*>(QStringLiteral("start"));
    TOVI_WAIT_OR_STOP(start && start->isVisible() && start->hasFocus());
    const QColor ring
        = tovi::BaseUtil::currentTheme() == tovi::ETheme::Dark ? QColor(0xE6, 0xE8, 0xEB) : QColor(0x1F, 0x23, 0x29);
    const int focused = pixelsNear(*start, ring);
    start->clearFocus();
    const int unfocused = pixelsNear(*start, ring);
    // A ring two pixels wide all around, against none.
    EXPECT_GT(focused, 2 * (start->width() + start->height()));
    EXPECT_LT(unfocused, 10);
    // Down from the project stage, as every other run goes: a drafter that never left the
    // welcome stage leaves a few of its objects behind at exit, which the leak check reports.
    openPlan();
}

TEST_F(DrafterRun, TabAndShiftTabWalkThePlanPropertiesAndTypingThereStaysOutOfTheHotkeys)
{
    FloorPlan& plan = openPlan();
    QTest::qWait(300);
    tovi::QtNameValuePairs* grid = nullptr;
    for (auto* one : window->findChildren<tovi::QtNameValuePairs*>())
        if (one->isVisible())
            grid = one;
    ASSERT_TRUE(grid);
    QLineEdit* name = nullptr;
    for (QLineEdit* one : grid->findChildren<QLineEdit*>())
        if (!name && one->isVisible() && !one->isReadOnly())
            name = one;
    ASSERT_TRUE(name);
    clickOn(name);
    TOVI_WAIT_OR_STOP(name->hasFocus());

    // Name, wall width, the line, grid, elements, zoom: each a stop below the one before, in the
    // pallet, with nothing skipped; then back the same way.
    std::vector<QWidget*> stops {name};
    std::vector<QImage> focused {onScreen(*name)};
    for (int step = 0; step < 5; ++step) {
        press("Tab");
        QTest::qWait(150);
        QWidget* focus = QApplication::focusWidget();
        ASSERT_TRUE(focus && focus != stops.back()) << "Tab " << step;
        EXPECT_GT(focus->mapToGlobal(QPoint()).y(), stops.back()->mapToGlobal(QPoint()).y())
            << "Tab " << step << " reached " << focusName().toStdString() << " out of order";
        EXPECT_TRUE(grid->isAncestorOf(focus))
            << "Tab " << step << " left the pallet for " << focusName().toStdString();
        stops.push_back(focus);
        focused.push_back(onScreen(*focus));
    }
    EXPECT_TRUE(stops.back()->inherits("QSlider")) << "the last field is the zoom";
    for (std::size_t i = stops.size() - 1; i-- > 0;) {
        press("shift+Tab");
        TOVI_WAIT_FOR(stops[i]->hasFocus()) << "Shift+Tab back to " << i << ", at " << focusName().toStdString();
    }

    // The name takes what is typed into it, the plan does not: no wall comes of it.
    ASSERT_TRUE(name->hasFocus());
    const std::size_t walls = plan.walls.size();
    input::pointer({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("wa")});
    press("space");
    TOVI_WAIT_FOR(name->text().startsWith(QStringLiteral("wa")));
    QTest::qWait(200);
    EXPECT_EQ(plan.walls.size(), walls);

    // A click on the plan gives it the keyboard, and the typed hotkeys work again.
    PlanView* view = nullptr;
    for (QWidget* one : window->findChildren<QWidget*>())
        if (auto* shown = dynamic_cast<PlanView*>(one); shown && shown->isVisible())
            view = shown;
    ASSERT_TRUE(view);
    input::moveTo(view->mapToGlobal(QPoint(8, view->height() - 8)));
    input::pointer({QStringLiteral("click"), QStringLiteral("1")});
    TOVI_WAIT_OR_STOP(!name->hasFocus());
    // Each stop showed that it had the keyboard.
    for (std::size_t i = 0; i < stops.size(); ++i)
        EXPECT_GT(differingPixels(focused[i], onScreen(*stops[i])), 10)
            << "stop " << i << ", a " << stops[i]->metaObject()->className()
            << ", looked the same without the keyboard";
    input::pointer({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("wa")});
    press("space");
    TOVI_WAIT_FOR(plan.walls.size() == walls + 1);
}

TEST_F(DrafterRun, TheZoomSliderIsRingedWhileItHasTheKeyboard)
{
    openPlan();
    QTest::qWait(300);
    QWidget* zoom = nullptr;
    for (QWidget* one : window->findChildren<QWidget*>())
        if (one->inherits("QSlider") && one->isVisible())
            zoom = one;
    ASSERT_TRUE(zoom);
    const QColor accent
        = tovi::BaseUtil::currentTheme() == tovi::ETheme::Dark ? QColor(76, 154, 255) : QColor(31, 107, 208);
    const int unfocused = pixelsNear(*zoom, accent);
    zoom->setFocus(Qt::TabFocusReason);
    TOVI_WAIT_OR_STOP(zoom->hasFocus());
    // A ring about two pixels wide around the slider, beyond the blue of its groove.
    EXPECT_GT(pixelsNear(*zoom, accent) - unfocused, 2 * (zoom->width() + zoom->height()));
}

TEST_F(DrafterRun, TheArrowKeysChooseATheme)
{
    openPlan();
    const tovi::ETheme started = tovi::BaseUtil::currentTheme();
    for (const bool back : {false, true}) {
        clickOn(showing(window, QCoreApplication::translate("Drafter", "界面风格")));
        QWidget* board = nullptr;
        TOVI_WAIT_OR_STOP((board = QApplication::activeWindow()) && board != window);
        press(back ? "Left" : "Right");
        press("Return");  // the footer's current button, OK
        TOVI_WAIT_FOR(!board->isVisible());
        TOVI_WAIT_FOR((tovi::BaseUtil::currentTheme() == started) == back) << (back ? "back" : "there");
    }
}

TEST_F(DrafterRun, EscapeInTheNameFieldPutsBackTheNameAndGivesTheKeyboardToThePlan)
{
    FloorPlan& plan = openPlan();
    QTest::qWait(300);
    QLineEdit* name = nullptr;
    for (auto* grid : window->findChildren<tovi::QtNameValuePairs*>())
        for (QLineEdit* one : grid->findChildren<QLineEdit*>())
            if (!name && one->isVisible() && !one->isReadOnly())
                name = one;
    ASSERT_TRUE(name);
    const QString had = plan.look.name;
    clickOn(name);
    TOVI_WAIT_OR_STOP(name->hasFocus());
    input::pointer({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("Hall")});
    TOVI_WAIT_OR_STOP(name->text().endsWith(QStringLiteral("Hall")));
    press("Escape");
    TOVI_WAIT_FOR(!name->hasFocus() && name->text() == had) << "the field shows " << name->text().toStdString();
    EXPECT_EQ(plan.look.name, had);
    const std::size_t walls = plan.walls.size();
    input::pointer({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("wa")});
    press("space");
    TOVI_WAIT_FOR(plan.walls.size() == walls + 1) << "the keyboard went to " << focusName().toStdString();
    EXPECT_EQ(plan.look.name, had);
}

}  // namespace
}  // namespace drafter::test
