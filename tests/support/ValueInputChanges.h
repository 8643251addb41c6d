#pragma once

#include <tovi/NotificationCenter/EventArgs/ValueInputChangeEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <vector>

namespace tovi::test {

/// Writes down, in order, the value inputs whose change the notification centre announces while
/// it lives.
class ValueInputChanges : public INotificationCenterEventHandler {
public:
    ValueInputChanges() { NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, this); }
    ~ValueInputChanges() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, this); }
    void onEvent(INotificationCenterEventArgs* args) override
    {
        if (auto* change = args
                ? static_cast<ValueInputChangeEventArgs*>(args->QueryObject(ValueInputChangeEventArgs::ClassType()))
                : nullptr)
            inputs.push_back(change->valueInput());
    }
    std::vector<ValueInputBase*> inputs;
};

}  // namespace tovi::test
