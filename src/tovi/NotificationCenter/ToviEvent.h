#pragma once

#include <tovi/Base/BaseUtil/WeakSnapshot.h>

#include <plix/WeakPtr.h>

#include <list>
#include <string>

namespace tovi {

/// A channel that hands arguments to its subscribed handlers, in the order they subscribed.
/// Handlers are held by weak reference. A delivery walks a snapshot taken when it starts, so a
/// handler may subscribe, unsubscribe, destroy others or send again from its `onEvent`: one
/// subscribed meanwhile waits for the next delivery, one unsubscribed meanwhile is still called,
/// one destroyed meanwhile is skipped. Entries of dead handlers are dropped after each delivery.
template<class Owner, class EventInterface, class Handler, class Args> class ToviEvent : public EventInterface {
public:
    ToviEvent(std::wstring name, Owner* owner) : m_name(std::move(name)), m_owner(owner) { }

    bool subscribe(Handler* handler) override
    {
        if (!handler || find(handler) != m_handlers.end())
            return false;
        m_handlers.emplace_back(handler);
        return true;
    }

    bool unsubscribe(Handler* handler) override
    {
        if (!handler)
            return false;
        const auto found = find(handler);
        if (found == m_handlers.end())
            return false;
        m_handlers.erase(found);
        return true;
    }

    Owner* owner() const override { return m_owner; }
    const std::wstring& name() const { return m_name; }

    void send(Args* args)
    {
        if (args)
            args->setEvent(this);
        forEachAlive<Handler>(m_handlers, [args](Handler* handler) { handler->onEvent(args); });
        m_handlers.remove_if([](const plix::WeakPtr<Handler>& entry) { return entry.expired(); });
    }

private:
    typename std::list<plix::WeakPtr<Handler>>::iterator find(Handler* handler)
    {
        for (auto entry = m_handlers.begin(); entry != m_handlers.end(); ++entry) {
            if (entry->get() == handler)
                return entry;
        }
        return m_handlers.end();
    }

    std::wstring m_name;
    Owner* m_owner;
    std::list<plix::WeakPtr<Handler>> m_handlers;
};

}  // namespace tovi
