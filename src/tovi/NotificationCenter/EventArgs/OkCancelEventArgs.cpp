/*
 * Defines the runtime type by which handlers recognise a confirm bar click.
 */
#include "OkCancelEventArgs.h"

namespace tovi {

TOVI_CLASS_TYPE_DEFINE(OkCancelEventArgs, INotificationCenterEventArgs)

}  // namespace tovi
