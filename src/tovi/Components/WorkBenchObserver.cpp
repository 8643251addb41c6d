/*
 * Supplies an empty default hook, so subclasses override it only when needed.
 */
#include <tovi/Components/WorkBenchObserver.h>

namespace tovi {

void WorkBenchObserver::onInitialized(const std::list<plix::OwnerPtr<SdkImplement>>&) { }

}  // namespace tovi
