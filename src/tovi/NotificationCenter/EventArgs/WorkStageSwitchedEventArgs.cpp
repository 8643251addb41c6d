/*
 * Defines the stage switch types; both kinds name the common switch class as their base, not the
 * root arguments.
 */
#include "WorkStageSwitchedEventArgs.h"

namespace tovi {

TOVI_CLASS_TYPE_DEFINE(WorkStageSwitchedEventArgs, INotificationCenterEventArgs)
TOVI_CLASS_TYPE_DEFINE(WorkStagePreSwitchedEventArgs, WorkStageSwitchedEventArgs)
TOVI_CLASS_TYPE_DEFINE(WorkStagePostSwitchedEventArgs, WorkStageSwitchedEventArgs)

}  // namespace tovi
