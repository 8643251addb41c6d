#pragma once

#include <tovi/NotificationCenter/INotificationCenterEvent.h>

#include <QString>

/// What the drafter answers to the library: its configuration folder, its add-in files, the keys
/// it lets through, and the close of the main window.
class Host : public tovi::INotificationCenterEventHandler {
public:
    /// `configurationFolder` is where the user's preferences are written; without `addIns` the
    /// folder is used as it is, with none of the drafter's own toolbar and hotkey files.
    Host(const QString& configurationFolder, bool addIns);
    ~Host() override;

    void onEvent(tovi::INotificationCenterEventArgs* args) override;

private:
    QString m_configurationFolder;
    bool m_addIns;
};
