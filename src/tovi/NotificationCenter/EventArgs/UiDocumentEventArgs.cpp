/*
 * Defines the runtime types of the document news, the view news and the canvas question.
 */
#include "UiDocumentEventArgs.h"

namespace tovi {

TOVI_CLASS_TYPE_DEFINE(UiDocumentEventArgs, INotificationCenterEventArgs)
TOVI_CLASS_TYPE_DEFINE(UiViewEventArgs, INotificationCenterEventArgs)
TOVI_CLASS_TYPE_DEFINE(UiViewSeekerEventArgs, INotificationCenterEventArgs)

}  // namespace tovi
