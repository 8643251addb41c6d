#pragma once

#include <tovi/Export.h>

#include <plix/WeakPtr.h>

#include <string>

namespace tovi {

class Item;

/// The frame of one item event, open while the event dispatcher handles it. While it is open its
/// sender, and so every ancestor of the sender, is on event, and the trash bin keeps them. Code
/// that runs during the event (a control's handler, a command, the host) finds the frame with
/// `current` and may accept it, which keeps the dispatcher from forwarding the event to the tree's
/// handler. Only the dispatcher opens frames; frames nest.
class TOVI_EXPORT ItemEvent {
public:
    ItemEvent(const ItemEvent&) = delete;
    ItemEvent& operator=(const ItemEvent&) = delete;

    /// The innermost open frame that has a sender, or null.
    static ItemEvent* current();

    /// The item the event is about; null once it is gone, or when the frame has none.
    Item* sender() const { return m_sender.get(); }
    /// The dispatcher operation that opened the frame, "tovi::ItemEventDispatcher::onClicked".
    const std::string& whatsThis() const { return m_whatsThis; }

    bool accepted() const { return m_accepted; }
    /// For good: there is no way back.
    void setAccepted() { m_accepted = true; }

private:
    friend class ItemEventDispatcher;

    ItemEvent(Item* sender, const char* whatsThis);
    ~ItemEvent();

    plix::WeakPtr<Item> m_sender;
    std::string m_whatsThis;
    bool m_accepted = false;
    bool m_stacked = false;
};

}  // namespace tovi
