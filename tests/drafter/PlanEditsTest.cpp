#include "DrafterRun.h"

#include "PlanDocument.h"
#include "support/RealInput.h"

#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Components/Display/IAssetDisplay.h>
#include <tovi/Components/Fall.h>
#include <tovi/Components/Qt/ArcProgressBar.h>
#include <tovi/Components/ViewTabBar.h>
#include <tovi/Components/WindowTitleBar.h>
#include <tovi/NotificationCenter/Announcement/AnnouncementManager.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTimer>
#include <QTreeWidget>

#include <algorithm>
#include <functional>
#include <list>

namespace drafter::test {
namespace {

namespace input = tovi::test::input;

/// Waits for a message board to come up and clicks its button `button`, after running `seen`.
class BoardAnswer {
public:
    BoardAnswer(const QString& button, std::function<void()> seen)
    {
        m_poll.setInterval(50);
        QObject::connect(&m_poll, &QTimer::timeout, [this, button, seen] {
            QWidget* target = showing(QApplication::activeModalWidget(), button);
            if (!target)
                return;
            m_poll.stop();
            seen();
            input::moveTo(centreOf(target));
            input::pointer({QStringLiteral("click"), QStringLiteral("1")});
            answered = true;
        });
        m_poll.start();
    }
    bool answered = false;

private:
    QTimer m_poll;
};

bool lies(const FloorPlan::Door& door, const QLineF& wall)
{
    const QRectF span = QRectF(wall.p1(), wall.p2()).normalized();
    const QPointF end = door.at + (door.inVerticalWall ? QPointF(0, door.width) : QPointF(door.width, 0));
    const bool vertical = wall.dx() == 0;
    return vertical == door.inVerticalWall && span.adjusted(-0.01, -0.01, 0.01, 0.01).contains(door.at)
        && span.adjusted(-0.01, -0.01, 0.01, 0.01).contains(end);
}

/// The stretch along its wall that a door takes, as the wall's line and the two ends.
struct Opening {
    bool vertical;
    double across;
    double from;
    double to;
};

Opening openingOf(const FloorPlan::Door& door)
{
    const double start = door.inVerticalWall ? door.at.y() : door.at.x();
    return {door.inVerticalWall, door.inVerticalWall ? door.at.x() : door.at.y(), start, start + door.width};
}

/// Whether a visible widget under `root` shows a text that holds `part`.
bool showsTextWith(QWidget* root, const QString& part)
{
    for (QWidget* widget : root ? root->findChildren<QWidget*>() : QList<QWidget*>()) {
        const QVariant text = widget->property("text");
        if (widget->isVisible() && text.isValid() && text.toString().contains(part))
            return true;
    }
    return false;
}

std::wstring newestNotice()
{
    const auto& cards = tovi::AnnouncementManager::get()->lowFall()->bulletins();
    return cards.empty() ? std::wstring() : cards.back()->text();
}

TEST_F(DrafterRun, DoorsGoIntoWallsWhereTheyFitUntilNoWallHasRoomAndTheFittedViewShowsEachOfThem)
{
    FloorPlan& plan = openPlan();
    plan.walls.emplace_back(QPointF(1400, -300), QPointF(1400, 100));  // far outside the rooms
    const std::size_t before = plan.doors.size();
    constexpr int kTries = 200;
    for (int i = 0; i < kTries; ++i)
        run(L"DrafterDoor");
    ASSERT_GT(plan.doors.size(), before + 10);
    ASSERT_LT(plan.doors.size(), before + kTries);
    EXPECT_EQ(newestNotice(), L"墙上没有地方再开一扇门了");
    for (std::size_t i = 0; i < plan.doors.size(); ++i) {
        const FloorPlan::Door& door = plan.doors[i];
        EXPECT_TRUE(
            std::any_of(plan.walls.begin(), plan.walls.end(), [&](const QLineF& wall) { return lies(door, wall); }))
            << "door " << i << " at " << door.at.x() << ", " << door.at.y() << " is in no wall";
        EXPECT_TRUE(plan.bounds().contains(QRectF(door.at, QSizeF(door.width, door.width)))) << "door " << i;
        const Opening one = openingOf(door);
        // Nor does its leaf sweep through another door's, where walls meet in a T.
        const QRectF swing = QRectF(door.at, QSizeF(door.width, door.width)).adjusted(1, 1, -1, -1);
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(swing.intersects(QRectF(plan.doors[j].at, QSizeF(plan.doors[j].width, plan.doors[j].width))))
                << "the leaves of doors " << j << " and " << i << " overlap";
        for (std::size_t j = 0; j < i; ++j) {
            const Opening other = openingOf(plan.doors[j]);
            EXPECT_FALSE(one.vertical == other.vertical && one.across == other.across && one.from < other.to
                && other.from < one.to)
                << "doors " << j << " and " << i << " overlap";
        }
        // No door opens where another wall meets its own.
        for (const QLineF& wall : plan.walls) {
            const bool vertical = wall.dx() == 0;
            if (vertical == one.vertical)
                continue;
            const double at = vertical ? wall.x1() : wall.y1();
            const QRectF span = QRectF(wall.p1(), wall.p2()).normalized();
            const double low = vertical ? span.top() : span.left();
            const double high = vertical ? span.bottom() : span.right();
            EXPECT_FALSE(one.across >= low && one.across <= high && at > one.from && at < one.to)
                << "door " << i << " crosses a wall";
        }
    }

    // Without a wall long enough there is no door, and the user is told why.
    plan.clear();
    plan.addWall(QLineF(0, 0, 50, 0));
    run(L"DrafterDoor");
    EXPECT_TRUE(plan.doors.empty());
}

TEST_F(DrafterRun, TablesStandClearOfWallsAndOfEachOtherUntilThePlanHasNoRoom)
{
    FloorPlan& plan = openPlan();
    constexpr int kTries = 100;
    for (int i = 0; i < kTries; ++i)
        run(L"DrafterTable");
    ASSERT_GT(plan.furniture.size(), 3u);
    ASSERT_LT(plan.furniture.size(), std::size_t(kTries));
    EXPECT_EQ(newestNotice(), L"平面图上没有地方再放一张桌子了");
    const double half = plan.look.wallWidth / 2;
    for (std::size_t i = 0; i < plan.furniture.size(); ++i) {
        const QRectF place = plan.furniture[i].place;
        for (const QLineF& wall : plan.walls)
            EXPECT_FALSE(QRectF(wall.p1(), wall.p2()).normalized().adjusted(-half, -half, half, half).intersects(place))
                << "table " << i << " stands across a wall";
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(plan.furniture[j].place.intersects(place)) << "tables " << j << " and " << i << " overlap";
    }
}

TEST_F(DrafterRun, EditsOnTheSheetLeaveTheViewWhereItWasAndWallsEndOnTheSheet)
{
    FloorPlan& plan = openPlan();
    const QRectF framed = plan.bounds();
    // From an empty plan too: its first table must not zoom the view in until the table fills it.
    plan.clear();
    EXPECT_EQ(plan.bounds(), framed);
    for (int i = 0; i < 30; ++i) {
        for (const wchar_t* edit : {L"DrafterWall", L"DrafterTable", L"DrafterDoor"}) {
            run(edit);
            ASSERT_EQ(plan.bounds(), framed) << QString::fromWCharArray(edit).toStdString() << " moved the view";
        }
    }
    for (const QLineF& wall : plan.walls) {
        EXPECT_TRUE(FloorPlan::sheet().contains(wall.p1()) && FloorPlan::sheet().contains(wall.p2()))
            << wall.x1() << ", " << wall.y1() << " to " << wall.x2() << ", " << wall.y2();
        const double half = plan.look.wallWidth / 2;
        const QRectF drawn = QRectF(wall.p1(), wall.p2()).normalized().adjusted(-half, -half, half, half);
        for (const FloorPlan::Piece& piece : plan.furniture)
            EXPECT_FALSE(drawn.intersects(piece.place)) << "a wall runs through a table";
    }
}

TEST_F(DrafterRun, ThePlanMenusClearAsksFirstAsTheRibbonsDoes)
{
    // Each board gets a window of its own, and the window system may still ask after the
    // coordinates of the one just replaced.
    tovi::test::tolerateDiagnostic("XCB error: 3 (BadWindow)");
    FloorPlan& plan = openPlan();
    QWidget* view = drafter->plans().activeProject()->shownView();
    ASSERT_TRUE(view);
    TOVI_WAIT_OR_STOP(view->isVisible() && view->width() > 100);
    const std::size_t walls = plan.walls.size();
    ASSERT_GT(walls, 0u);

    for (const bool clear : {false, true}) {
        tovi::test::ModalPatience patience;
        input::moveTo(centreOf(view));
        input::pointer({QStringLiteral("click"), QStringLiteral("3")});
        TOVI_WAIT_OR_STOP(showing(QApplication::activePopupWidget(), QStringLiteral("清空")));
        // The board runs a loop of its own: what it shows is judged and answered from inside it.
        std::size_t wallsWhileAsked = 0;
        bool named = false;
        BoardAnswer answer(clear ? QStringLiteral("清空") : QStringLiteral("取消"), [&] {
            wallsWhileAsked = plan.walls.size();
            named = showsTextWith(QApplication::activeModalWidget(), plan.title);
        });
        input::moveTo(centreOf(showing(QApplication::activePopupWidget(), QStringLiteral("清空"))));
        input::pointer({QStringLiteral("click"), QStringLiteral("1")});
        TOVI_WAIT_FOR(answer.answered);
        TOVI_WAIT_FOR(!QApplication::activeModalWidget());
        EXPECT_EQ(wallsWhileAsked, walls) << "cleared before the user answered";
        EXPECT_TRUE(named) << "the board does not say which plan it clears";
        TOVI_WAIT_FOR(plan.walls.size() == (clear ? 0u : walls));
    }
    // The notice that the plan is empty goes once the plan is not.
    const std::wstring cleared = QCoreApplication::translate("Drafter", "平面图已清空").toStdWString();
    EXPECT_EQ(newestNotice(), cleared);
    run(L"DrafterTable");
    ASSERT_FALSE(plan.furniture.empty());
    // At once, not when the card would have left by itself.
    EXPECT_NE(newestNotice(), cleared) << "the plan is said to be empty after a table went on it";
}

// Elements hides families of the plan: what is added to a hidden family is told of, and a plan
// with every family hidden says so instead of looking empty.
TEST_F(DrafterRun, APieceAddedToAHiddenFamilyIsToldOfAndAPlanWithAllHiddenSaysSo)
{
    FloorPlan& plan = openPlan();
    QWidget* view = drafter->plans().activeProject()->shownView();
    ASSERT_TRUE(view);
    TOVI_WAIT_OR_STOP(view->isVisible() && view->width() > 100);
    struct Family {
        const wchar_t* command;
        bool FloorPlan::Look::*shown;
        const char* notice;
    };
    const Family families[] = {
        {L"DrafterWall", &FloorPlan::Look::showWalls, "已添加一面墙，但墙已隐藏：在“图元”中勾选“墙”即可看到。"},
        {L"DrafterDoor", &FloorPlan::Look::showDoors, "已添加一扇门，但门已隐藏：在“图元”中勾选“门”即可看到。"},
        {L"DrafterTable", &FloorPlan::Look::showTables, "已放一张桌子，但家具已隐藏：在“图元”中勾选“家具”即可看到。"},
    };
    FloorPlan::Look look = plan.look;
    look.grid = false;
    for (const Family& family : families) {
        look.*family.shown = false;
        plan.setLook(look);
        const std::size_t pieces = plan.walls.size() + plan.doors.size() + plan.furniture.size();
        run(family.command);
        ASSERT_EQ(plan.walls.size() + plan.doors.size() + plan.furniture.size(), pieces + 1);
        EXPECT_EQ(newestNotice(), QCoreApplication::translate("Drafter", family.notice).toStdWString())
            << QString::fromWCharArray(family.command).toStdString();
    }

    // Nothing of the plan is drawn now, and the grid is off: only the hint can put ink on the paper.
    const QImage picture = view->grab().toImage();
    const QRgb paper = picture.pixel(2, 2);
    int inked = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            inked += picture.pixel(x, y) != paper ? 1 : 0;
    EXPECT_GT(inked, 200) << "a plan with every family hidden looks blank";
}

// While views are tiled, the export's ring shows on the view the title bar names, the one the
// user brought up last, and not on whichever tile comes first.
TEST_F(DrafterRun, ExportWhileTiledShowsItsRingOnTheViewBroughtUpLast)
{
    QStandardPaths::setTestModeEnabled(true);
    openPlan();
    PlanProject* project = drafter->plans().activeProject();
    for (int view = 0; view < 3; ++view)
        run(L"DrafterNewView");
    tovi::ViewTabBar::get()->tileIsolatedWindows();  // as the tab bar's tile button does
    TOVI_WAIT_OR_STOP(tovi::DesktopArrangementArea::isTileWindowMode());
    const std::list<tovi::IAssetDisplay*> views = project->assetDisplayList();
    TOVI_WAIT_OR_STOP(std::all_of(views.begin(), views.end(),
        [](tovi::IAssetDisplay* view) { return view->qtWidget() && view->qtWidget()->isVisible(); }));
    tovi::IAssetDisplay* last = views.back();
    EXPECT_EQ(drafter->workBench().windowTitleBar()->windowTitle(), last->fullCaption());

    run(L"DrafterExport");
    const auto ring = [] {
        for (QWidget* widget : QApplication::allWidgets())
            if (dynamic_cast<drox::ArcProgressBar*>(widget) && widget->isVisible())
                return widget;
        return static_cast<QWidget*>(nullptr);
    };
    TOVI_WAIT_OR_STOP(ring());
    EXPECT_EQ(ring()->parentWidget(), last->qtWidget()) << "the ring shows on another tile";
    TOVI_WAIT_FOR(!ring());
    tovi::ViewTabBar::get()->retrieveIsolatedWindows();
    TOVI_WAIT_FOR(!tovi::DesktopArrangementArea::isTileWindowMode());
    QStandardPaths::setTestModeEnabled(false);
}

TEST_F(DrafterRun, ALongPlanNameEndsInAnEllipsisOnTheCanvas)
{
    FloorPlan& plan = openPlan();
    PlanView* view = nullptr;
    TOVI_WAIT_OR_STOP((view = [this]() -> PlanView* {
        for (QWidget* one : window->findChildren<QWidget*>())
            if (auto* shown = dynamic_cast<PlanView*>(one); shown && shown->isVisible())
                return shown;
        return nullptr;
    }()));
    const QString longName
        = QStringLiteral("North wing, ground floor, with the long gallery and the old stables").repeated(3);
    for (const QString& name : {QStringLiteral("Hall"), longName}) {
        FloorPlan::Look look = plan.look;
        look.name = name;
        plan.setLook(look);
        const QString shown = view->shownName();
        QFont font = view->font();
        font.setPixelSize(16);
        EXPECT_LE(QFontMetrics(font).horizontalAdvance(shown), view->width() - 32) << shown.toStdString();
        if (name == longName)
            EXPECT_TRUE(shown.endsWith(QChar(0x2026)) && name.startsWith(shown.chopped(1))) << shown.toStdString();
        else
            EXPECT_EQ(shown, name);
    }
}

}  // namespace
}  // namespace drafter::test
