#include "FrameSystem.h"

namespace plix {

namespace {
FrameSystem* s_installed = nullptr;
}

FrameSystem::~FrameSystem() = default;

FrameSystem* installedFrameSystem()
{
    return s_installed;
}

FrameSystem* installFrameSystem(FrameSystem* system)
{
    FrameSystem* previous = s_installed;
    s_installed = system;
    return previous;
}

}  // namespace plix
