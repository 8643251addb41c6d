/*
 * Defines the runtime type by which handlers recognise a welcome panel click.
 */
#include "WelcomePanelEventArgs.h"

namespace tovi {

TOVI_CLASS_TYPE_DEFINE(WelcomePanelEventArgs, INotificationCenterEventArgs)

}  // namespace tovi
