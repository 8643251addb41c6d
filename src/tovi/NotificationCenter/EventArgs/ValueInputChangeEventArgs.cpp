/*
 * Defines the runtime type by which handlers recognise a value input's change.
 */
#include "ValueInputChangeEventArgs.h"

namespace tovi {

TOVI_CLASS_TYPE_DEFINE(ValueInputChangeEventArgs, INotificationCenterEventArgs)

}  // namespace tovi
