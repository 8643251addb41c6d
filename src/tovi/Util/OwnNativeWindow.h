#pragma once

#include <tovi/Export.h>

class QWidget;

namespace tovi {

/// Gives `widget` a native window of its own and nothing else one. By default a native child
/// makes its ancestors native, and every native widget its siblings; once a widget of the desktop
/// has turned native that way, it keeps a surface made for the desktop's window wherever it moves
/// later, and a translucent floating window cannot take it. Only widgets that must show above
/// native windows of the host should ask. The native window hangs from the nearest native
/// ancestor's: when an alien ancestor moves to another window, give it up (`QWidget::destroy`)
/// and ask again. Null or a widget that has its native window already does nothing.
TOVI_EXPORT void giveOwnNativeWindow(QWidget* widget);

}  // namespace tovi
