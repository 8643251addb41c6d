#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace plix {

/// How an owner deletes its object. Bound once, when the owner is made from a pointer of the
/// object's own type, so that an owner of a base without virtual destructor, or of a type that is
/// incomplete where the owner dies, still deletes the right object.
class OwnerPtrDeleter {
public:
    OwnerPtrDeleter() = default;

    template<class U> static OwnerPtrDeleter bind(U* object)
    {
        static_assert(sizeof(U) > 0, "an owner is made from a complete type");  // NOLINT(bugprone-sizeof-expression)
        return OwnerPtrDeleter(object, [](void* raw) { delete static_cast<U*>(raw); });
    }

    void destroy()
    {
        if (m_object)
            m_destroy(m_object);
        release();
    }
    void release()
    {
        m_object = nullptr;
        m_destroy = nullptr;
    }
    bool empty() const { return m_object == nullptr; }

private:
    OwnerPtrDeleter(void* object, void (*destroy)(void*)) : m_object(object), m_destroy(destroy) { }

    void* m_object = nullptr;  // the object as it was made, before any conversion to a base
    void (*m_destroy)(void*) = nullptr;
};

/// Sole owner of one object, handed on by moving. An owner of a derived class converts to an
/// owner of its base; `release` lets the object go without deleting it.
template<class T> class OwnerPtr {
public:
    OwnerPtr() = default;
    OwnerPtr(std::nullptr_t) { }

    template<class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    explicit OwnerPtr(U* object) : m_object(object), m_deleter(OwnerPtrDeleter::bind(object))
    {
    }

    OwnerPtr(OwnerPtr&& other) noexcept : m_object(other.m_object), m_deleter(other.m_deleter) { other.forget(); }

    template<class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    OwnerPtr(OwnerPtr<U>&& other) noexcept : m_object(other.m_object), m_deleter(other.m_deleter)
    {
        other.forget();
    }

    OwnerPtr& operator=(OwnerPtr&& other) noexcept
    {
        if (this != &other) {
            OwnerPtr old(std::move(*this));
            m_object = other.m_object;
            m_deleter = other.m_deleter;
            other.forget();
        }
        return *this;
    }

    template<class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    OwnerPtr& operator=(OwnerPtr<U>&& other) noexcept
    {
        return *this = OwnerPtr(std::move(other));
    }

    OwnerPtr(const OwnerPtr&) = delete;
    OwnerPtr& operator=(const OwnerPtr&) = delete;

    ~OwnerPtr() { m_deleter.destroy(); }

    /// Deletes the object held, if any, and takes the new one.
    template<class U = T> void reset(U* object = nullptr) { *this = object ? OwnerPtr(object) : OwnerPtr(); }

    /// Lets go of the object without deleting it; the caller owns it from now on.
    T* release()
    {
        T* object = m_object;
        forget();
        return object;
    }

    T* get() const { return m_object; }
    T* operator->() const { return m_object; }
    T& operator*() const { return *m_object; }
    explicit operator bool() const { return m_object != nullptr; }

    friend bool operator==(const OwnerPtr& owner, std::nullptr_t) { return !owner.m_object; }
    friend bool operator!=(const OwnerPtr& owner, std::nullptr_t) { return owner.m_object; }

private:
    template<class U> friend class OwnerPtr;

    void forget()
    {
        m_object = nullptr;
        m_deleter.release();
    }

    T* m_object = nullptr;
    OwnerPtrDeleter m_deleter;
};

template<class T, class... Arguments> OwnerPtr<T> makeOwner(Arguments&&... arguments)
{
    return OwnerPtr<T>(new T(std::forward<Arguments>(arguments)...));
}

}  // namespace plix
