#pragma once

#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <list>

namespace tovi {

class SdkImplement;

/// The host's observer of the work bench, subscribed on channel 2 of `WorkBench`'s registry.
class TOVI_EXPORT WorkBenchObserver {
public:
    virtual ~WorkBenchObserver() = default;

    /// Told once by `WorkBench::initialize` of the service objects it made for other modules.
    virtual void onInitialized(const std::list<plix::OwnerPtr<SdkImplement>>& sdkImplements);
};

}  // namespace tovi
