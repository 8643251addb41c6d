#include "support/Appearance.h"
#include "support/AreaContents.h"
#include "support/Diagnostics.h"
#include "support/EventLoop.h"
#include "support/RealInput.h"
#include "support/Wait.h"

#include <tovi/Base/Layout/Adjoinment.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/FloatingArrangementArea.h>
#include <tovi/Base/Layout/Qt/QtDesktop.h>
#include <tovi/Base/Layout/Qt/QtResizeGrip.h>
#include <tovi/Base/Layout/ResizeSticker.h>
#include <tovi/Util/Utility/Utility.h>

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <memory>

namespace tovi::test {
namespace {

/// The panels' paint, which the stick must show over.
const QString kPanelSheet = QStringLiteral("background: #E6EAF0; border: 1px solid #A9B0BB;");

/// A desktop window of two stacked panels, the upper and the lower, each 200 high.
class BoundaryDragTest : public ::testing::Test {
protected:
    BoundaryDragTest()
    {
        area.setArrangementAreaContent(&desktopContent);
        upper = area.addArrangementArea(ELayoutPattern::Row);
        upper->setExpectedHeight(200);
        upper->setArrangementAreaContent(&upperContent);
        lower = area.addArrangementArea(ELayoutPattern::Row);
        lower->setExpectedHeight(200);
        lower->setArrangementAreaContent(&lowerContent);
        QtDesktop* window = desktopContent.widget;
        window->setGeometry(200, 200, 400, 400);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        const QPoint origin = window->mapToGlobal(QPoint());
        area.setGlobalPos(origin.x(), origin.y());
        area.setX(0);
        area.setY(0);
        area.submit();
    }
    ~BoundaryDragTest() override
    {
        QPointer<QtDesktop> window = desktopContent.widget;
        if (window) {
            window->discard();
            delete window.data();
        }
        recoverFromQuit();
    }

    /// A point of the desktop widget, on the screen.
    QPoint onScreen(int x, int y) const { return desktopContent.widget->mapToGlobal(QPoint(x, y)); }

    ScopedAppearance appearance {ETheme::Light};
    DesktopContent desktopContent {L"boundary-test-desktop"};
    LabelContent upperContent {L"boundary-test-upper", kPanelSheet};
    LabelContent lowerContent {L"boundary-test-lower", kPanelSheet};
    DesktopArrangementArea area;
    ArrangementArea* upper;
    ArrangementArea* lower;
};

/// The resize stick, when it is shown over a boundary.
QWidget* shownStick(QWidget* desktop)
{
    for (QLabel* label : desktop->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (label->isVisible() && label->height() == Adjoinment::kStickThickness)
            return label;
    }
    return nullptr;
}

TEST_F(BoundaryDragTest, HoveringShowsTheStickAndDraggingMovesTheBoundaryForGood)
{
    input::moveTo(onScreen(200, 100));
    input::moveTo(onScreen(200, 200));
    TOVI_WAIT_OR_STOP(shownStick(desktopContent.widget));
    input::screenshot("boundary-stick");

    input::drag(onScreen(200, 200), onScreen(200, 240));
    TOVI_WAIT_FOR(upper->height() == 240);
    EXPECT_EQ(lower->height(), 160);
    area.submit();
    EXPECT_EQ(upper->height(), 240);

    // Off every boundary the stick goes.
    input::moveTo(onScreen(200, 100));
    TOVI_WAIT_FOR(!shownStick(desktopContent.widget));

    // Dragged past the lower panel's minimum, the boundary stops there. (Input sent in one burst
    // while the test processes no events loses the plain moves after a drag on the stick; a press
    // in between starts afresh. Paced input, as a user's, shows the stick again on hover.)
    input::drag(onScreen(200, 100), onScreen(200, 100));
    input::moveTo(onScreen(200, 230));
    input::moveTo(onScreen(200, 240));
    TOVI_WAIT_OR_STOP(shownStick(desktopContent.widget));
    input::drag(onScreen(200, 240), onScreen(200, 395));
    TOVI_WAIT_FOR(lower->height() == lower->minimumHeight());
    EXPECT_EQ(upper->height(), 400 - lower->minimumHeight());
    area.submit();
    EXPECT_EQ(lower->height(), lower->minimumHeight());
}

TEST(BoundaryDragSideways, DraggingTheStickBetweenAreasSideBySideMovesTheBoundaryBy40Pixels)
{
    ScopedAppearance appearance {ETheme::Light};
    DesktopContent desktopContent {L"boundary-sideways-desktop"};
    LabelContent leftContent {L"boundary-sideways-left", kPanelSheet};
    LabelContent rightContent {L"boundary-sideways-right", kPanelSheet};
    DesktopArrangementArea area;
    area.setArrangementAreaContent(&desktopContent);
    ArrangementArea* row = area.addArrangementArea(ELayoutPattern::Column);
    ArrangementArea* left = row->addArrangementArea(ELayoutPattern::Row);
    left->setExpectedWidth(200);
    left->setArrangementAreaContent(&leftContent);
    ArrangementArea* right = row->addArrangementArea(ELayoutPattern::Row);
    right->setExpectedWidth(200);
    right->setArrangementAreaContent(&rightContent);
    QPointer<QtDesktop> window = desktopContent.widget;
    window->setGeometry(200, 200, 400, 300);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    area.setX(0);
    area.setY(0);
    area.submit();
    const auto onScreen = [&](int x, int y) { return window->mapToGlobal(QPoint(x, y)); };

    input::moveTo(onScreen(100, 150));
    input::moveTo(onScreen(200, 150));
    // The stick stands upright between the two, as thick as every stick.
    const auto upright = [&]() -> QWidget* {
        for (QLabel* label : window->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (label->isVisible() && label->width() == Adjoinment::kStickThickness && label->height() == 300)
                return label;
        }
        return nullptr;
    };
    TOVI_WAIT_OR_STOP(upright());
    EXPECT_EQ(upright()->cursor().shape(), Qt::SizeHorCursor);
    input::drag(onScreen(200, 150), onScreen(240, 150));
    TOVI_WAIT_FOR(left->width() == 240);
    EXPECT_EQ(right->x(), 240);
    EXPECT_EQ(right->width(), 160);

    window->discard();
    delete window.data();
    recoverFromQuit();
}

/// The latest pointer position on the screen that any object of the application heard; the stick
/// has a native window of its own, which hears the moves over it.
class PointerWatcher : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove)
            last = static_cast<QMouseEvent*>(event)->globalPos();
        return false;
    }
    QPoint last;
};

TEST_F(BoundaryDragTest, WhileABoardIsOpenHoveringShowsNoStickAndLeavesAShownOneUntilThePointerLeaves)
{
    QtDesktop* window = desktopContent.widget;
    PointerWatcher pointer;
    qApp->installEventFilter(&pointer);
    struct Reopen {
        PointerWatcher* pointer;
        ~Reopen()
        {
            qApp->removeEventFilter(pointer);
            ResizeSticker::get()->m_enabled = true;
        }
    } reopen {&pointer};
    const auto hover = [&](int x, int y) {
        input::moveTo(onScreen(x, y));
        TOVI_WAIT_OR_STOP(pointer.last == onScreen(x, y));
    };

    ResizeSticker::get()->m_enabled = false;
    hover(200, 100);
    hover(200, 200);
    EXPECT_FALSE(shownStick(window));

    // Shown before the board opened, the stick stays on its boundary, and goes once the pointer
    // is off every boundary.
    ResizeSticker::get()->m_enabled = true;
    hover(200, 100);
    hover(200, 200);
    TOVI_WAIT_OR_STOP(shownStick(window));
    ResizeSticker::get()->m_enabled = false;
    hover(150, 200);
    EXPECT_TRUE(shownStick(window));
    hover(150, 100);
    EXPECT_FALSE(shownStick(window));
}

TEST_F(BoundaryDragTest, NoStickShowsOverAShownPanelForABoundaryInsideAHiddenOne)
{
    // The lower panel holds two parts of its own, split at 300; then it hides, as its host hides
    // its widget, and the upper panel takes its room.
    LabelContent firstContent {L"boundary-test-first", kPanelSheet};
    LabelContent secondContent {L"boundary-test-second", kPanelSheet};
    ArrangementArea* first = lower->addArrangementArea(ELayoutPattern::Row);
    first->setExpectedHeight(100);
    first->setArrangementAreaContent(&firstContent);
    ArrangementArea* second = lower->addArrangementArea(ELayoutPattern::Row);
    second->setExpectedHeight(100);
    second->setArrangementAreaContent(&secondContent);
    area.submit();
    ASSERT_EQ(lower->y() + first->height(), 300);
    lower->setExpectedVisibility(false);
    area.submit();
    lowerContent.qtWidget()->hide();
    ASSERT_EQ(upper->height(), 400);

    QtDesktop* window = desktopContent.widget;
    PointerWatcher pointer;
    qApp->installEventFilter(&pointer);
    struct Unwatch {
        PointerWatcher* pointer;
        ~Unwatch() { qApp->removeEventFilter(pointer); }
    } unwatch {&pointer};
    const auto hover = [&](int x, int y) {
        input::moveTo(onScreen(x, y));
        TOVI_WAIT_OR_STOP(pointer.last == onScreen(x, y));
    };
    hover(200, 250);
    hover(200, 300);
    EXPECT_FALSE(shownStick(window));
    input::drag(onScreen(200, 300), onScreen(200, 340));
    hover(200, 100);
    EXPECT_EQ(first->height(), 100) << "a drag over the upper panel resized a hidden part";

    // Shown again, the lower panel's own boundary has its stick.
    lower->setExpectedVisibility(true);
    area.submit();
    lowerContent.qtWidget()->show();
    hover(200, 300);
    TOVI_WAIT_FOR(shownStick(window));
}

/// The colour of one pixel of the screen.
QColor onScreenColour(const QPoint& point)
{
    return QGuiApplication::primaryScreen()->grabWindow(0, point.x(), point.y(), 1, 1).toImage().pixelColor(0, 0);
}

TEST_F(BoundaryDragTest, TheStickShowsInAHostWindowAboveANativeViewAndMakesNoOtherWidgetNative)
{
    // The desktop in a host's window under a bar of the host's own, as a work bench holds it.
    auto host = std::make_unique<QWidget>();
    host->setGeometry(200, 160, 400, 480);
    auto* bar = new QLabel(QStringLiteral("bar"), host.get());
    bar->setGeometry(0, 0, 400, 40);
    QtDesktop* desktop = desktopContent.widget;
    desktop->setParent(host.get());
    struct GiveBack {
        QPointer<QtDesktop> desktop;
        ~GiveBack()
        {
            if (desktop)
                desktop->setParent(nullptr);
        }
    } giveBack {desktop};
    desktop->setGeometry(0, 40, 400, 400);
    desktop->show();
    host->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(host.get()));
    const auto hoverTheBoundary = [&] {
        const QPoint origin = desktop->mapToGlobal(QPoint());
        area.setGlobalPos(origin.x(), origin.y());
        input::moveTo(onScreen(200, 100));
        TOVI_WAIT_FOR(!shownStick(desktop));
        input::moveTo(onScreen(200, 200));
        TOVI_WAIT_FOR(shownStick(desktop));
    };
    // The stick lies across the boundary, over both panels.
    const QColor stickColour(0xBD, 0xC7, 0xD5);
    const auto stickShowsOverBothPanels = [&] {
        return onScreenColour(onScreen(100, 198)) == stickColour && onScreenColour(onScreen(100, 202)) == stickColour;
    };

    hoverTheBoundary();
    QWidget* stick = shownStick(desktop);
    ASSERT_TRUE(stick);
    EXPECT_TRUE(stick->internalWinId());
    for (const QWidget* other :
        {static_cast<QWidget*>(desktop), static_cast<QWidget*>(bar), upperContent.qtWidget(), lowerContent.qtWidget()})
        EXPECT_FALSE(other->internalWinId()) << other->metaObject()->className();
    TOVI_WAIT_FOR(stickShowsOverBothPanels());
    input::screenshot("boundary-stick-in-host");

    // The host's bar grows: the stick's own window follows the desktop.
    bar->resize(400, 60);
    desktop->move(0, 60);
    hoverTheBoundary();
    TOVI_WAIT_FOR(stickShowsOverBothPanels());

    // A host's view in the lower panel with a native window of its own, one that leaves the
    // widgets around it alien: raised, the stick still shows over it.
    auto* view = new QWidget(lowerContent.qtWidget());
    view->setAttribute(Qt::WA_DontCreateNativeAncestors);
    view->setStyleSheet(QStringLiteral("background: #406080;"));
    view->setAttribute(Qt::WA_StyledBackground);
    view->setGeometry(lowerContent.qtWidget()->rect());
    view->show();
    view->winId();
    ASSERT_FALSE(lowerContent.qtWidget()->internalWinId());
    TOVI_WAIT_FOR(onScreenColour(onScreen(100, 210)) == QColor(0x40, 0x60, 0x80));
    hoverTheBoundary();
    TOVI_WAIT_FOR(stickShowsOverBothPanels());
    input::screenshot("boundary-stick-over-native");

    // Taken out of the host's window, which then goes, the desktop shows the stick in its own.
    delete view;
    desktop->setParent(nullptr);
    host.reset();
    desktop->setGeometry(200, 200, 400, 400);
    desktop->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(desktop));
    hoverTheBoundary();
    TOVI_WAIT_FOR(stickShowsOverBothPanels());
}

TEST_F(BoundaryDragTest, AnAreaUndocksResizesByItsGripAndDocksAgain)
{
    area.setFloating(lower);
    auto* floating = static_cast<FloatingArrangementArea*>(lower->parent());
    ASSERT_EQ(floating->type(), ArrangementArea::Floating);
    QWidget* window = floating->arrangementAreaContent()->qtWidget();
    TOVI_WAIT_OR_STOP(window->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* grip = window->findChild<QtResizeGrip*>();
    ASSERT_TRUE(grip);
    const int width = floating->width();
    const int height = floating->height();
    const QPoint gripCentre = grip->mapToGlobal(grip->rect().center());
    input::drag(gripCentre, gripCentre + QPoint(40, 30));
    TOVI_WAIT_FOR(floating->height() > height);
    EXPECT_GE(floating->width(), width);
    input::screenshot("floating-resized");

    area.dock(lower, nullptr);
    EXPECT_EQ(lower->parent(), &area);
    EXPECT_EQ(lower->index(), 1);
    EXPECT_TRUE(area.floatingArrangementAreas().empty());
}

TEST_F(BoundaryDragTest, AFloatingAreaResizesByItsSideAndBottomEdges)
{
    area.setFloating(lower);
    auto* floating = static_cast<FloatingArrangementArea*>(lower->parent());
    QWidget* window = floating->arrangementAreaContent()->qtWidget();
    TOVI_WAIT_OR_STOP(window->isVisible());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    ASSERT_TRUE(lower->stretchable().horizontal && lower->stretchable().vertical);
    using ESide = QtResizeEdge::ESide;
    const auto edge = [window](ESide side) -> QWidget* {
        for (auto* one : window->findChildren<QtResizeEdge*>())
            if (one->side() == side && one->isVisible())
                return one;
        return nullptr;
    };
    struct Case {
        ESide side;
        QPoint by;
        QSize grows;
        int moves;
    };
    for (const Case& one : {Case {ESide::Right, {50, 0}, {50, 0}, 0}, Case {ESide::Bottom, {0, 40}, {0, 40}, 0},
             Case {ESide::Left, {-30, 0}, {30, 0}, -30}}) {
        SCOPED_TRACE(int(one.side));
        QWidget* strip = edge(one.side);
        ASSERT_TRUE(strip);
        const QSize size(floating->width(), floating->height());
        const int x = floating->x();
        const QPoint from = strip->mapToGlobal(strip->rect().center());
        input::drag(from, from + one.by);
        TOVI_WAIT_FOR(QSize(floating->width(), floating->height()) == size + one.grows)
            << floating->width() << " x " << floating->height();
        EXPECT_EQ(floating->x(), x + one.moves);
        TOVI_WAIT_FOR(window->size() == QSize(floating->width(), floating->height()));
    }
    area.dock(lower, nullptr);
}

TEST_F(BoundaryDragTest, AFloatingWindowShowsAtItsPlaceAndMayDockFromItsOwnEvent)
{
    // The window is where its area is the moment it shows, not first at a corner.
    std::vector<QRect> shownAt;
    struct ShowWatcher : QObject {
        std::vector<QRect>* shownAt = nullptr;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (event->type() == QEvent::Show && widget && widget->isWindow()
                && widget->findChild<QtResizeGrip*>(QString(), Qt::FindDirectChildrenOnly))
                shownAt->push_back(widget->geometry());
            return false;
        }
    } watcher;
    watcher.shownAt = &shownAt;
    qApp->installEventFilter(&watcher);
    area.setFloating(lower);
    qApp->removeEventFilter(&watcher);
    auto* floating = static_cast<FloatingArrangementArea*>(lower->parent());
    ASSERT_EQ(shownAt.size(), 1u);
    EXPECT_EQ(shownAt[0], QRect(floating->x(), floating->y(), floating->width(), floating->height()));

    // Docking from inside the grip's drag retires the window once the drag's event is over.
    QPointer<QWidget> window = floating->arrangementAreaContent()->qtWidget();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    auto* grip = window->findChild<QtResizeGrip*>();
    ASSERT_TRUE(grip);
    QObject::connect(grip, &QtResizeGrip::onDraggedAndMoved, [this] {
        if (lower->isFloating())
            area.dock(lower, nullptr);
    });
    const QPoint gripCentre = grip->mapToGlobal(grip->rect().center());
    input::drag(gripCentre, gripCentre + QPoint(30, 30));
    TOVI_WAIT_FOR(!window);
    EXPECT_EQ(lower->parent(), &area);
}

}  // namespace
}  // namespace tovi::test
