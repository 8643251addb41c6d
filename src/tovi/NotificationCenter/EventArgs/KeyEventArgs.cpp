/*
 * Defines the runtime types by which handlers tell the three keyboard events apart.
 */
#include "KeyEventArgs.h"

namespace tovi {

TOVI_CLASS_TYPE_DEFINE(CombineKeyEventArgs, INotificationCenterEventArgs)
TOVI_CLASS_TYPE_DEFINE(ProcessKeyEventArgs, INotificationCenterEventArgs)
TOVI_CLASS_TYPE_DEFINE(HotkeysEventArgs, INotificationCenterEventArgs)

}  // namespace tovi
