/*
 * Joins the notification centre's output channel for as long as it lives and tells key events
 * apart by asking each for its class, which yields null for another kind. A process key is counted
 * and given the answer chosen at construction; a combination just leaves its modifier in the list.
 */
#pragma once

#include <tovi/NotificationCenter/EventArgs/KeyEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <vector>

namespace tovi::test {

/// Answers the desktop's key notifications as a host would, accepting the process keys or not,
/// and remembers them.
class KeyListener : public INotificationCenterEventHandler {
public:
    explicit KeyListener(bool accept) : m_accept(accept)
    {
        NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, this);
    }
    ~KeyListener() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, this); }

    void onEvent(INotificationCenterEventArgs* args) override
    {
        if (auto* key = static_cast<ProcessKeyEventArgs*>(args->QueryObject(ProcessKeyEventArgs::ClassType()))) {
            ++processKeys;
            key->setKeyEventAccept(m_accept);
        }
        if (auto* combination = static_cast<CombineKeyEventArgs*>(args->QueryObject(CombineKeyEventArgs::ClassType())))
            combinations.push_back(combination->keyModifier());
    }

    int processKeys = 0;
    std::vector<int> combinations;

private:
    bool m_accept;
};

}  // namespace tovi::test
