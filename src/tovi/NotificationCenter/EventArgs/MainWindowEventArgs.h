#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>

#include <cstdint>

namespace tovi {

/// Sent on `eOutput` when the work bench has been made and when it begins to go.
class TOVI_EXPORT MainWindowALiveChangedEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    enum State : std::int32_t {
        Constructed = 0,
        Destroying = 1,
    };

    explicit MainWindowALiveChangedEventArgs(State state) : m_state(state) { }

    State state() const { return m_state; }

private:
    State m_state;
};

/// Sent on `eOutput` at every change of the main window's states (Qt window-state flags).
class TOVI_EXPORT WindowStateChangedEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    WindowStateChangedEventArgs(std::int32_t oldQtWindowStates, std::int32_t newQtWindowStates)
        : m_oldQtWindowStates(oldQtWindowStates), m_newQtWindowStates(newQtWindowStates)
    {
    }

    std::int32_t oldQtWindowStates() const { return m_oldQtWindowStates; }
    std::int32_t newQtWindowStates() const { return m_newQtWindowStates; }

private:
    std::int32_t m_oldQtWindowStates;
    std::int32_t m_newQtWindowStates;
};

}  // namespace tovi
