/*
 * Defines the runtime types of the work bench's lifetime and window-state news.
 */
#include "MainWindowEventArgs.h"

namespace tovi {

TOVI_CLASS_TYPE_DEFINE(MainWindowALiveChangedEventArgs, INotificationCenterEventArgs)
TOVI_CLASS_TYPE_DEFINE(WindowStateChangedEventArgs, INotificationCenterEventArgs)

}  // namespace tovi
