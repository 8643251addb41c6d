#pragma once

#include <tovi/NotificationCenter/INotificationCenterEvent.h>

#include <QString>

#include <functional>

/// What the drafter answers to the library: its configuration folder, its add-in files, the keys
/// it lets through, and the close of the main window.
class Host : public tovi::INotificationCenterEventHandler {
public:
    /// Answers whether the main window may close, as when the user has agreed to lose the plans.
    using CloseQuestion = std::function<bool()>;

    /// `configurationFolder` is where the user's preferences are written; without `addIns` the
    /// folder is used as it is, with none of the drafter's own toolbar and hotkey files.
    /// `mayClose` is asked once for each close of the main window; a second close while it asks
    /// is refused.
    Host(const QString& configurationFolder, bool addIns, CloseQuestion mayClose);
    ~Host() override;

    void onEvent(tovi::INotificationCenterEventArgs* args) override;

private:
    QString m_configurationFolder;
    bool m_addIns;
    CloseQuestion m_mayClose;
    bool m_askingToClose = false;
};
