/*
 * Defines the runtime types of the folder question and the further-files question.
 */
#include "ConfigurationsEventArgs.h"

namespace tovi {

TOVI_CLASS_TYPE_DEFINE(ConfigurationsEventArgs, INotificationCenterEventArgs)
TOVI_CLASS_TYPE_DEFINE(MinorConfigurationsEventArgs, INotificationCenterEventArgs)

}  // namespace tovi
