#pragma once

#include <plix/WeakPtr.h>

#include <type_traits>
#include <vector>

namespace tovi {

/// Calls `visit` on each object of `objects` that is still alive when its turn comes. The list is
/// first copied as weak references, so a visit may add to the list, remove from it or destroy any
/// of its objects, itself included: what died is skipped, what was added waits for the next walk.
/// `objects` holds pointers to T or `plix::WeakPtr`s of T; null entries are skipped. A `visit` that
/// answers `bool` ends the walk by answering false.
///
///     forEachAlive<Item>(m_children, [&](Item* child) { child->disconnectFromQtItem(); });
template<class T, class Objects, class Visit> void forEachAlive(const Objects& objects, Visit&& visit)
{
    std::vector<plix::WeakPtr<T>> snapshot;
    snapshot.reserve(objects.size());
    for (const auto& object : objects) {
        T* pointer = nullptr;
        if constexpr (std::is_convertible_v<decltype(object), T*>)
            pointer = object;
        else
            pointer = object.get();
        if (pointer)
            snapshot.emplace_back(pointer);
    }
    for (const plix::WeakPtr<T>& reference : snapshot) {
        T* object = reference.get();
        if (!object)
            continue;
        if constexpr (std::is_same_v<decltype(visit(object)), bool>) {
            if (!visit(object))
                return;
        } else {
            visit(object);
        }
    }
}

}  // namespace tovi
