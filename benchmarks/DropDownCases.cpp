// Mouse moves over a ribbon with many closed drop-down menus: a closed board must cost nothing.

#include "Harness.h"
#include "Ribbon.h"

#include <QCursor>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>

namespace bench {
namespace {

constexpr int kMoves = 10000;

Results ours(int menus)
{
    // The display's own pointer starts in the middle of the screen, which is over a button of
    // the larger ribbon and over nothing of the smaller one: that button would be hovered with
    // its balloon up, and the first move would take both down. Every size starts with the
    // pointer off the ribbon, so nothing is hovered before the moves. The pointer goes back
    // afterwards, so that the runs after this one on the same display start as before.
    const QPoint pointer = QCursor::pos();
    QCursor::setPos(QGuiApplication::primaryScreen()->geometry().bottomRight());
    OurRibbon ribbon(menus, "DropdownMenu");
    ribbon.build();
    Application::get()->settle(Application::get()->now());
    QWindow* window = ribbon.window()->windowHandle();
    // Back and forth along the toolbar below its buttons, where nothing opens.
    const int y = kRibbonHeight - 4;
    const double moves = timeUntilPainted("moves", [&] {
        for (int move = 0; move < kMoves; ++move) {
            const QPoint local(10 + (move * 7) % 1800, y);
            QMouseEvent event(
                QEvent::MouseMove, local, window->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(window, &event);
        }
    });
    QCursor::setPos(pointer);
    return {{"moves", moves}};
}

Register dropDowns("dropdowns", [](bool, int menus) { return ours(menus); });

}  // namespace
}  // namespace bench
