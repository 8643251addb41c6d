/*
 * Defines the runtime type by which handlers recognise a preferences change.
 */
#include "PreferencesChangedEventArgs.h"

namespace tovi {

TOVI_CLASS_TYPE_DEFINE(PreferencesChangedEventArgs, INotificationCenterEventArgs)

}  // namespace tovi
