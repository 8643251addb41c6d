/*
 * Interns class names through `plix::UniqueString`, so that `QueryObject` can compare addresses.
 */
#include "ClassType.h"

#include <plix/UniqueString.h>

namespace tovi {

const char* internClassType(const char* name)
{
    return plix::UniqueString::Find(name, true)->c_str();
}

}  // namespace tovi
