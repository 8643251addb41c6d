#pragma once

#include <tovi/NotificationCenter/INotificationCenterEvent.h>

#include <memory>

class DrafterCommand;

/// The drafter's block in the library's assistant panel: the library's help and a switch that
/// shows or hides the plan's further tools. The switch rebuilds the very block it stands in, so
/// its own button is replaced while its click is still being handled. The block is filled when the
/// project stage first opens.
class QuickTools : public tovi::INotificationCenterEventHandler {
public:
    QuickTools();
    ~QuickTools() override;

    void onEvent(tovi::INotificationCenterEventArgs* args) override;

private:
    void rebuild();

    std::unique_ptr<DrafterCommand> m_switch;
    bool m_expanded = false;
    bool m_filled = false;
};
