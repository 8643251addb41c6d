#pragma once

#include <vector>

namespace plix {

/// Plain pointers to the objects that a range of owners (`OwnerPtr`s in a list or a vector)
/// holds, in the range's order. The owners keep their objects.
template<class Owners> auto pointersOf(const Owners& owners)
{
    std::vector<decltype(owners.begin()->get())> result;
    result.reserve(owners.size());
    for (const auto& owner : owners)
        result.push_back(owner.get());
    return result;
}

/// The position of `object` in a range of owners; -1 for null or for an object none of them holds.
template<class Owners, class T> int indexOfOwned(const Owners& owners, const T* object)
{
    if (!object)
        return -1;
    int index = 0;
    for (const auto& owner : owners) {
        if (owner.get() == object)
            return index;
        ++index;
    }
    return -1;
}

}  // namespace plix
