// Mouse moves over a ribbon with many closed drop-down menus: a closed board must cost nothing.

#include "Harness.h"
#include "Ribbon.h"

#include <QMouseEvent>
#include <QWindow>

namespace bench {
namespace {

constexpr int kMoves = 10000;

Results ours(int menus)
{
    OurRibbon ribbon(menus, "DropdownMenu");
    ribbon.build();
    Application::get()->settle(Application::get()->now());
    QWindow* window = ribbon.window()->windowHandle();
    // Back and forth along the toolbar below its buttons, where nothing opens.
    const int y = kRibbonHeight - 4;
    return {{"moves", timeUntilPainted("moves", [&] {
                 for (int move = 0; move < kMoves; ++move) {
                     const QPoint local(10 + (move * 7) % 1800, y);
                     QMouseEvent event(QEvent::MouseMove, local, window->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                         Qt::NoModifier);
                     QCoreApplication::sendEvent(window, &event);
                 }
             })}};
}

Register dropDowns("dropdowns", [](bool, int menus) { return ours(menus); });

}  // namespace
}  // namespace bench
