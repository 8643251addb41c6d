/*
 * Defines the runtime type by which handlers recognise a workspace switch question.
 */
#include "SwitchWorkspaceEventArgs.h"

namespace tovi {

TOVI_CLASS_TYPE_DEFINE(SwitchWorkspaceEventArgs, INotificationCenterEventArgs)

}  // namespace tovi
