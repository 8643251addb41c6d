#pragma once

#include <tovi/NotificationCenter/INotificationCenterEvent.h>

#include <QString>

/// What the drafter answers to the library: its configuration folder, its add-in files, the keys
/// it lets through, and the close of the main window.
class Host : public tovi::INotificationCenterEventHandler {
public:
    /// `configurationFolder` is where the user's preferences are written.
    explicit Host(const QString& configurationFolder);
    ~Host() override;

    void onEvent(tovi::INotificationCenterEventArgs* args) override;

private:
    QString m_configurationFolder;
};
