/*
 * Defines the runtime types that tell the two closing questions apart.
 */
#include "CloseEventArgs.h"

namespace tovi {

TOVI_CLASS_TYPE_DEFINE(PreCloseApplicationEventArgs, INotificationCenterEventArgs)
TOVI_CLASS_TYPE_DEFINE(CloseDesktopEventArgs, INotificationCenterEventArgs)

}  // namespace tovi
