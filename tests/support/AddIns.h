/*
 * Answers requests for configuration files that arrive on the output channel by adding its paths
 * to the request. The subscription spans the object's lifetime, so a test declares it before the
 * code that asks.
 */
#pragma once

#include <tovi/NotificationCenter/EventArgs/ConfigurationsEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <string>
#include <vector>

namespace tovi::test {

/// Names add-in files for one kind of toolbar or hotkey file while it lives, as a host does.
class AddIns : public INotificationCenterEventHandler {
public:
    AddIns(MinorConfigurationsEventArgs::EConfigurationType type, std::vector<std::wstring> paths)
        : m_type(type), m_paths(std::move(paths))
    {
        NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, this);
    }
    ~AddIns() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, this); }
    void onEvent(INotificationCenterEventArgs* args) override
    {
        // QueryObject tells whether the event is a configurations request; null arguments and
        // events of another class end up as null and are passed over.
        auto* asked = args
            ? static_cast<MinorConfigurationsEventArgs*>(args->QueryObject(MinorConfigurationsEventArgs::ClassType()))
            : nullptr;
        if (asked && asked->configurationType() == m_type)
            for (const std::wstring& path : m_paths)
                asked->addFilePath(path);
    }

private:
    MinorConfigurationsEventArgs::EConfigurationType m_type;
    std::vector<std::wstring> m_paths;
};

}  // namespace tovi::test
