#pragma once

#include <plix/Export.h>

namespace plix {

class WeakReferenceable;

/// The counted stand-in that weak references hold. It outlives its object and then answers null.
class PLIX_EXPORT WeakReferenceProxy {
public:
    explicit WeakReferenceProxy(WeakReferenceable* object) : m_object(object) { }
    WeakReferenceProxy(const WeakReferenceProxy&) = delete;
    WeakReferenceProxy& operator=(const WeakReferenceProxy&) = delete;

    WeakReferenceable* object() const { return m_object; }
    void Ref() { ++m_count; }
    void UnRef();

private:
    friend class WeakReferenceable;
    ~WeakReferenceProxy() = default;

    WeakReferenceable* m_object;
    int m_count = 1;
};

/// Base of objects that weak references observe. A copy is a new object with an identity of its
/// own: references to the original do not see the copy.
class PLIX_EXPORT WeakReferenceable {
public:
    WeakReferenceable() = default;
    WeakReferenceable(const WeakReferenceable&) { }
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): the identity is never assigned.
    WeakReferenceable& operator=(const WeakReferenceable&) { return *this; }
    virtual ~WeakReferenceable();

    WeakReferenceProxy* GetOrCreateProxy() const;

private:
    mutable WeakReferenceProxy* m_proxy = nullptr;
};

/// A reference that turns null when its object is destroyed.
template<class T> class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* object) { assign(object); }
    WeakPtr(const WeakPtr& other) { take(other.m_proxy, other.m_object); }
    // NOLINTNEXTLINE(bugprone-unhandled-self-assignment): equal proxies, self included, change nothing.
    WeakPtr& operator=(const WeakPtr& other)
    {
        if (m_proxy != other.m_proxy) {
            drop();
            take(other.m_proxy, other.m_object);
        }
        return *this;
    }
    WeakPtr& operator=(T* object)
    {
        assign(object);
        return *this;
    }
    ~WeakPtr() { drop(); }

    T* get() const { return m_proxy && m_proxy->object() ? m_object : nullptr; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool expired() const { return get() == nullptr; }

private:
    void assign(T* object)
    {
        if (get() == object && object)
            return;
        drop();
        if (object)
            take(static_cast<const WeakReferenceable*>(object)->GetOrCreateProxy(), object);
    }
    void take(WeakReferenceProxy* proxy, T* object)
    {
        if (!proxy)
            return;
        m_proxy = proxy;
        m_object = object;
        m_proxy->Ref();
    }
    void drop()
    {
        if (m_proxy)
            m_proxy->UnRef();
        m_proxy = nullptr;
        m_object = nullptr;
    }

    WeakReferenceProxy* m_proxy = nullptr;
    T* m_object = nullptr;
};

}  // namespace plix
