/*
 * Keeps one pointer for the process, null until `install` sets it; `get` hands it out and owns
 * nothing.
 */
#include "AppearanceEnvironment.h"

#include <utility>

namespace tovi {

namespace {
IAppearanceEnvironment* s_environment = nullptr;
}  // namespace

IAppearanceEnvironment* IAppearanceEnvironment::get()
{
    return s_environment;
}

IAppearanceEnvironment* IAppearanceEnvironment::install(IAppearanceEnvironment* environment)
{
    return std::exchange(s_environment, environment);
}

}  // namespace tovi
