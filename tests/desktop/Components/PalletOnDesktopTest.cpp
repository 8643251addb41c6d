#include "support/AreaContents.h"
#include "support/Diagnostics.h"
#include "support/EventLoop.h"
#include "support/Palette.h"
#include "support/RealInput.h"
#include "support/Wait.h"

#include <tovi/Base/Layout/Adjoinment.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/Qt/QtDesktop.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtPallet.h>
#include <tovi/Components/Qt/QtPalletHandle.h>
#include <tovi/Util/Utility/Utility.h>

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWindow>

#include <optional>

namespace tovi::test {
namespace {

/// A desktop window whose column holds the working area and, right of it, a pallet with a side
/// handle; a boundary separates the two.
class PalletOnDesktopTest : public ::testing::Test {
protected:
    PalletOnDesktopTest()
    {
        area.setArrangementAreaContent(&desktopContent);
        column = area.addArrangementArea(ELayoutPattern::Column);
        working = column->addArrangementArea(ELayoutPattern::Row);
        working->setKey(L"WorkingArea");
        working->setArrangementAreaContent(&workingContent);
        working->setDockingAccepted(ArrangementArea::Left, true);
        panel = column->addArrangementArea(ELayoutPattern::Row);
        panel->setExpectedWidth(220);
        panel->setArrangementAreaContent(&palletContent);
        pallet.emplace(panel, true);
        pallet->rHeader().caption = L"Layers";
        palletContent.pallet = &*pallet;
        QtDesktop* window = desktopContent.widget;
        window->setGeometry(200, 200, 700, 400);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        const QPoint origin = window->mapToGlobal(QPoint());
        area.setGlobalPos(origin.x(), origin.y());
        area.setX(0);
        area.setY(0);
        area.setOperative(true);
        pallet->show();
        area.submit();
        QCoreApplication::processEvents();
    }
    ~PalletOnDesktopTest() override
    {
        input::pointer({QStringLiteral("mouseup"), QStringLiteral("1")});
        palletContent.pallet = nullptr;
        pallet.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QPointer<QtDesktop> window = desktopContent.widget;
        if (window) {
            window->discard();
            delete window.data();
        }
        recoverFromQuit();
    }

    /// A point of the desktop widget, on the screen.
    QPoint onScreen(int x, int y) const { return desktopContent.widget->mapToGlobal(QPoint(x, y)); }
    QPoint headerPoint() const
    {
        QWidget* header = pallet->qtPallet()->headerWidget();
        return header->mapToGlobal(QPoint(header->width() / 2, header->height() / 2));
    }
    QtPalletHandle* handle() const { return static_cast<QtPalletWithArrangementArea*>(pallet->qtPallet())->handle(); }
    /// Whether the shell's own native surface, if it has one, has the alpha channel of its window.
    bool shellSurfaceSuitsItsWindow() const
    {
        const QWidget* shell = pallet->qtWidget();
        const QWindow* own = shell->internalWinId() ? shell->windowHandle() : nullptr;
        const QWindow* top = shell->window()->windowHandle();
        return !own || (top && own->requestedFormat().hasAlpha() == top->requestedFormat().hasAlpha());
    }
    /// Drags the pallet by its header onto the docking place left of the working area, checks the
    /// strip it floats in, and drops it there.
    void floatAndDockByTheHeader(const char* screenshotName)
    {
        const QPoint start = headerPoint();
        const QPoint target = onScreen(working->x() + 4, 200);
        input::moveTo(start);
        input::pointer({QStringLiteral("mousedown"), QStringLiteral("1")});
        for (int step = 1; step <= 6; ++step)
            input::moveTo(start + (target - start) * step / 6);
        TOVI_WAIT_OR_STOP(panel->isFloating() && column->childAt(0)->type() == ArrangementArea::Docking);
        EXPECT_FLOAT_EQ(panel->parent()->opacity(), 0.7f);
        TOVI_WAIT_FOR(shellSurfaceSuitsItsWindow());
        input::screenshot(screenshotName);
        input::pointer({QStringLiteral("mouseup"), QStringLiteral("1")});
        TOVI_WAIT_OR_STOP(!panel->isFloating());
        EXPECT_EQ(panel->parent(), column);
        EXPECT_EQ(panel->index(), 0);
        EXPECT_FLOAT_EQ(panel->opacity(), 1.0f);
        TOVI_WAIT_FOR(shellSurfaceSuitsItsWindow());
        EXPECT_TRUE(pallet->qtWidget()->updatesEnabled());
    }
    QWidget* shownStick() const
    {
        for (QLabel* label : desktopContent.widget->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
            if (label->isVisible() && label->width() == Adjoinment::kStickThickness)
                return label;
        return nullptr;
    }

    ScopedPalette palette {ETheme::Light};
    DesktopContent desktopContent {L"pallet-desktop"};
    LabelContent workingContent {L"pallet-desktop-working"};
    PalletContent palletContent {L"pallet-desktop-pallet"};
    DesktopArrangementArea area;
    ArrangementArea* column = nullptr;
    ArrangementArea* working = nullptr;
    ArrangementArea* panel = nullptr;
    std::optional<Pallet> pallet;
};

TEST_F(PalletOnDesktopTest, AHeaderDragAfterHoveringTheBoundaryStillFloatsShowsTheStripAndDocks)
{
    const int boundary = panel->x();
    input::moveTo(onScreen(boundary - 40, 200));
    input::moveTo(onScreen(boundary, 200));
    QWidget* stick = nullptr;
    TOVI_WAIT_OR_STOP(stick = shownStick());
    // The stick's native window is its own: the shell beside it stays alien and so moves into
    // the translucent floating window as a plain part of it.
    EXPECT_TRUE(stick->internalWinId());
    EXPECT_FALSE(pallet->qtWidget()->internalWinId());
    EXPECT_FALSE(workingContent.qtWidget()->internalWinId());

    floatAndDockByTheHeader("pallet-strip-after-boundary");
    EXPECT_FALSE(pallet->qtWidget()->internalWinId());
}

TEST_F(PalletOnDesktopTest, AShellMadeNativeByANativeNeighbourGetsASurfaceForEachWindowItMovesTo)
{
    // A host's view with a native window of its own makes its neighbours on the desktop native,
    // the shell among them. Moved into the translucent floating window and back, the shell needs
    // a surface of each window's kind to be drawn at all.
    workingContent.qtWidget()->winId();
    ASSERT_TRUE(pallet->qtWidget()->internalWinId());
    floatAndDockByTheHeader("pallet-strip-native-shell");
}

TEST_F(PalletOnDesktopTest, ClickingTheHandleHidesThePalletBesideTheWorkingAreaAndShowsItAgain)
{
    QtPalletHandle* mark = handle();
    ASSERT_TRUE(mark);
    TOVI_WAIT_OR_STOP(mark->isVisible());
    EXPECT_EQ(mark->side(), QtPalletHandle::eLeft) << "it faces the working area before it";
    const QPoint shownAt = mark->pos();
    EXPECT_EQ(shownAt.x(), onScreen(panel->x(), 0).x() - 16 + 1);
    input::screenshot("pallet-handle-shown");

    input::moveTo(mark->mapToGlobal(mark->rect().center()));
    input::pointer({QStringLiteral("click"), QStringLiteral("1")});
    TOVI_WAIT_OR_STOP(!panel->visible());
    QWidget* shell = pallet->qtWidget();
    TOVI_WAIT_FOR(!shell->isVisible());
    EXPECT_EQ(working->width(), column->width()) << "the working area takes the room";
    TOVI_WAIT_FOR(mark->pos().x() == onScreen(column->width(), 0).x() - 16);
    EXPECT_TRUE(mark->isVisible());
    input::screenshot("pallet-handle-hidden");

    input::moveTo(mark->mapToGlobal(mark->rect().center()));
    input::pointer({QStringLiteral("click"), QStringLiteral("1")});
    TOVI_WAIT_OR_STOP(panel->visible());
    TOVI_WAIT_FOR(shell->isVisible());
    TOVI_WAIT_FOR(mark->pos() == shownAt);
}

}  // namespace
}  // namespace tovi::test
