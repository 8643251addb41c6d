#pragma once

#include <plix/OwnerPtr.h>

namespace tovi {

/// The object of an owner, made with its default constructor when the owner is still empty. The
/// settings hand out their sub-settings this way.
template<class T> T* onFirstUse(plix::OwnerPtr<T>& owner)
{
    if (!owner)
        owner = plix::makeOwner<T>();
    return owner.get();
}

}  // namespace tovi
