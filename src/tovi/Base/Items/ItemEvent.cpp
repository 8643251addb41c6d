#include <tovi/Base/Items/ItemEvent.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Item.h>

#include <vector>

namespace tovi {

namespace {

/// The open frames that have a sender, innermost last.
std::vector<ItemEvent*>& frames()
{
    static std::vector<ItemEvent*> stack;
    return stack;
}

}  // namespace

ItemEvent::ItemEvent(Item* sender, const char* whatsThis) : m_sender(sender), m_whatsThis(whatsThis ? whatsThis : "")
{
    if (!sender)
        return;
    sender->setOnEvent(true);
    frames().push_back(this);
    m_stacked = true;
}

ItemEvent::~ItemEvent()
{
    if (Item* sender = m_sender.get())
        sender->setOnEvent(false);
    if (!m_stacked)
        return;
    // Frames close in the reverse order of opening, so this is the innermost one.
    TOVI_ASSERT(!frames().empty() && frames().back() == this, return );
    frames().pop_back();
}

ItemEvent* ItemEvent::current()
{
    return frames().empty() ? nullptr : frames().back();
}

}  // namespace tovi
