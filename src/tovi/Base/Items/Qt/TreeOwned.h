#pragma once

#include <tovi/Base/Items/Item.h>

#include <plix/WeakPtr.h>

namespace tovi {

/// A view's pointer to something that its item's tree owns: a setting, for one. A host may delete
/// the tree while the view is still shown; from then on the pointer answers null, so that the
/// view's handlers read nothing that went with the tree. It watches the view's item, which the tree
/// deletes before what it owns, and which owns what is its own.
template<class T> class TreeOwned {
public:
    TreeOwned() = default;
    TreeOwned(T* target, const Item* item) : m_target(target), m_item(target ? item : nullptr) { }

    T* get() const { return m_item ? m_target : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* m_target = nullptr;
    plix::WeakPtr<const Item> m_item;
};

}  // namespace tovi
