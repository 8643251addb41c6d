/*
 * Opens a free pallet and checks its place as both Qt and the X server report it, before and after
 * a real drag of its header. The two can differ while a window manager is moving the window, so
 * the test lets it settle first and afterwards waits for the server's answer.
 */
#include "support/Palette.h"
#include "support/RealInput.h"

#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtPallet.h>

#include <gtest/gtest.h>

#include <QLabel>
#include <QScreen>
#include <QTest>

namespace tovi::test {
namespace {

TEST(FreePallet, OpensCentredWhereQtBelievesItIsAndFollowsADragOfItsHeader)
{
    ScopedPalette palette {ETheme::Light};
    Pallet pallet(false);
    pallet.rHeader().caption = L"Layers";
    pallet.rFooter().rightButtons = {L"OK"};
    pallet.setQtContent(new QLabel(QStringLiteral("Three layers")), true);
    pallet.setWidth(300);
    pallet.setHeight(200);
    input::moveTo(QPoint(400, 300));
    pallet.show(false);
    QWidget* window = pallet.qtWidget();
    ASSERT_TRUE(window && QTest::qWaitForWindowExposed(window));
    QTest::qWait(100);

    const QPoint shown = input::windowPosition(*window);
    EXPECT_EQ(window->pos(), shown) << "Qt and the X server agree";
    const QRect screen = window->screen()->availableGeometry();
    // The Manhattan length adds both offsets, so a centre that is off by one pixel in x and one in
    // y still passes.
    EXPECT_LE((window->geometry().center() - screen.center()).manhattanLength(), 2);

    QWidget* header = pallet.qtPallet()->headerWidget();
    const QPoint from = header->mapToGlobal(QPoint(40, header->height() / 2));
    // Grabbed 40 pixels in from the header's left edge, halfway down. The window must move by the
    // same (120, 80) as the pointer.
    input::drag(from, from + QPoint(120, 80));
    ASSERT_TRUE(QTest::qWaitFor([&] { return input::windowPosition(*window) == shown + QPoint(120, 80); }))
        << "at " << input::windowPosition(*window).x() << "," << input::windowPosition(*window).y();
    // The pallet's own coordinates must have followed the drag too, not just the native window.
    EXPECT_EQ(pallet.x(), shown.x() + 120);
    EXPECT_EQ(pallet.y(), shown.y() + 80);
    pallet.hide(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace tovi::test
