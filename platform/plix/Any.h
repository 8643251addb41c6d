#pragma once

#include <any>
#include <typeinfo>

namespace plix {

namespace anyimpl {
/// Thrown when an `Any` is read as a type that it does not hold.
class bad_any_cast : public std::bad_cast {
public:
    const char* what() const noexcept override { return "plix::Any holds another type"; }
};
}  // namespace anyimpl

/// A copyable value of any type, empty by default.
class Any {
public:
    Any() = default;
    template<class T, class = std::enable_if_t<!std::is_same_v<std::decay_t<T>, Any>>>
    Any(T&& value) : m_value(std::forward<T>(value))
    {
    }

    bool empty() const { return !m_value.has_value(); }
    void reset() { m_value.reset(); }
    const std::type_info& type() const { return m_value.type(); }

    /// Whether the value is a T; never throws.
    template<class T> bool is() const { return std::any_cast<T>(&m_value) != nullptr; }

    /// The value as a T; throws `anyimpl::bad_any_cast` when it holds another type.
    template<class T> const T& cast() const
    {
        const T* value = std::any_cast<T>(&m_value);
        if (!value)
            throw anyimpl::bad_any_cast();
        return *value;
    }

    /// The value as a T, or null when it holds another type.
    template<class T> const T* tryCast() const { return std::any_cast<T>(&m_value); }

private:
    std::any m_value;
};

}  // namespace plix
