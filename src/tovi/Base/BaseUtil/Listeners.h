#pragma once

#include <tovi/Base/BaseUtil/WeakSnapshot.h>

#include <plix/OwnerPtr.h>
#include <plix/WeakPtr.h>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace tovi {

/// Functions to be told of something, in the order they were added, each known by the id that
/// adding it answers. A listener may add or remove listeners, itself included, while it is told:
/// one removed meanwhile is not called any more, one added meanwhile waits for the next time.
///
///     const int id = m_removalListeners.add([this](const ToolDefinition* gone) { forget(gone); });
///     m_removalListeners.tell(definition);
template<class... Args> class Listeners {
public:
    using Listener = std::function<void(Args...)>;

    int add(Listener listener)
    {
        const int id = m_nextId++;
        m_entries.push_back(plix::makeOwner<Entry>(id, std::move(listener)));
        return id;
    }

    /// An unknown id changes nothing.
    void remove(int id)
    {
        m_entries.erase(std::remove_if(m_entries.begin(), m_entries.end(),
                            [id](const plix::OwnerPtr<Entry>& entry) { return entry->id == id; }),
            m_entries.end());
    }

    void tell(Args... args) const
    {
        forEachAlive<Entry>(m_entries, [&](Entry* entry) {
            // The listener may remove itself, which would destroy the function while it runs.
            const Listener listener = entry->listener;
            listener(args...);
        });
    }

private:
    struct Entry : plix::WeakReferenceable {
        Entry(int id, Listener listener) : id(id), listener(std::move(listener)) { }
        int id;
        Listener listener;
    };

    std::vector<plix::OwnerPtr<Entry>> m_entries;
    int m_nextId = 0;
};

}  // namespace tovi
