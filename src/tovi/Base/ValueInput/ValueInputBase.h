#pragma once

#include <tovi/Export.h>

#include <plix/Any.h>
#include <plix/WeakPtr.h>

#include <cstdint>

namespace tovi {

/// One typed property that a host hands to a dynamic panel, which shows it as a row of a property
/// grid. Whenever the value changes, by the user or by the host, the input announces it with a
/// `ValueInputChangeEventArgs` on the output channel of the notification centre.
///
/// The host owns an input through `plix::OwnerPtr` until it adds it to a `ValueInputGroup`, which
/// then owns it. Weak references to an input read null once it is gone.
class TOVI_EXPORT ValueInputBase : public plix::WeakReferenceable {
public:
    /// `id` is the host's number for the property; nobody checks that it is unique.
    explicit ValueInputBase(std::uint16_t id) : m_id(id) { }
    ValueInputBase(const ValueInputBase&) = delete;
    ValueInputBase& operator=(const ValueInputBase&) = delete;
    ~ValueInputBase() override;

    /// The type test: `QueryObject` answers the object as the asked class, or null.
    static const char* ClassType();
    virtual const char* ObjectKind() const;
    virtual void* QueryObject(const char* classType) const;

    std::uint16_t id() const { return m_id; }

    /// Anything the host attaches; a new datum replaces the one held.
    const plix::Any& userData() const { return m_userData; }
    void setUserData(const plix::Any& userData) { m_userData = userData; }

protected:
    /// Sends a change event carrying this input; every handler has run when it returns, and this
    /// input may be gone by then.
    void sendChangeEvent();

private:
    std::uint16_t m_id;
    plix::Any m_userData;
};

}  // namespace tovi
