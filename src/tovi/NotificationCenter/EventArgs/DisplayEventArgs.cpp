/*
 * Defines the class types that visitDisplayEvent queries to tell manager, project and view events
 * apart.
 */
#include "DisplayEventArgs.h"

namespace tovi {

TOVI_CLASS_TYPE_DEFINE(AssetDisplayEventArgs, INotificationCenterEventArgs)
TOVI_CLASS_TYPE_DEFINE(ProjectDisplayEventArgs, INotificationCenterEventArgs)
TOVI_CLASS_TYPE_DEFINE(DisplayManagerEventArgs, INotificationCenterEventArgs)

}  // namespace tovi
