#pragma once

#include <string>

class QWidget;

namespace tovi {

/// What the library's windows ask of the work bench, answered without a warning while there is
/// none, since windows are made in tests and tools without one.
namespace workBenchHosting {

/// The work bench's main window; null without a work bench or before stage 1.
QWidget* mainWindow();
/// The icon of every window: the work bench's icon file when it exists, else the application's
/// compiled-in mark.
std::wstring windowIcon();

}  // namespace workBenchHosting
}  // namespace tovi
