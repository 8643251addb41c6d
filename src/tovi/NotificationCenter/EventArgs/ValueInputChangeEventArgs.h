#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>

namespace tovi {

class ValueInputBase;

/// Sent on `eOutput` by a value input whenever its value changes.
class TOVI_EXPORT ValueInputChangeEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    explicit ValueInputChangeEventArgs(ValueInputBase* valueInput) : m_valueInput(valueInput) { }

    ValueInputBase* valueInput() const { return m_valueInput; }

private:
    ValueInputBase* m_valueInput;
};

}  // namespace tovi
