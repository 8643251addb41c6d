#pragma once

#include <tovi/Base/ValueInput/ValueInputBase.h>
#include <tovi/Export.h>

#include <string>
#include <utility>
#include <vector>

namespace tovi {

/// A value input that holds a typed value and an enabled flag. The concrete inputs push the value
/// and the flag into their controls from the hooks, and announce each change (see `setValue`).
///
/// Used with bool, int, `std::wstring`, `std::vector<bool>` and `std::pair<int, bool>`.
template<class T> class TOVI_EXPORT ValueInput : public ValueInputBase {
public:
    const T& value() const { return m_value; }
    bool isEnable() const { return m_enabled; }

    /// An equal value does nothing. Otherwise `onPreValueChanged` runs while the old value is still
    /// held, the value is replaced, and `onPostValueChanged` runs: the concrete inputs then push
    /// the value into their controls, which announces it once and updates the bound rows.
    void setValue(const T& value) { setValue(value, false); }
    /// A changed flag is stored and `onPostAbilityChanged` runs.
    void setEnable(bool enabled)
    {
        if (enabled == m_enabled)
            return;
        m_enabled = enabled;
        onPostAbilityChanged();
    }

protected:
    ValueInput(std::uint16_t id, const T& value) : ValueInputBase(id), m_value(value) { }
    ~ValueInput() override = default;

    /// Replaces a different value and tells nobody: no hook, no control, no event.
    void setValueNoiselessly(const T& value)
    {
        if (!onIsEqualTo(value))
            m_value = value;
    }

    virtual bool onIsEqualTo(const T& candidate) const { return m_value == candidate; }
    virtual void onPreValueChanged(const T&) { }
    virtual void onPostValueChanged() { }
    virtual void onPostAbilityChanged() { }

private:
    void setValue(const T& value, bool silent)
    {
        if (onIsEqualTo(value))
            return;
        if (!silent)
            onPreValueChanged(value);
        m_value = value;
        if (!silent)
            onPostValueChanged();
    }

    bool m_enabled = true;
    T m_value;
};

}  // namespace tovi
