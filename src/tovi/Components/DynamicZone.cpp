/*
 * Owns the host's dynamic panels and gives a shown one a child area inside the zone's area. Panels
 * arrive through a request sent when the zone is connected, and go when it is disconnected or
 * destroyed. Refreshing a panel means clearing it and placing it again, so `clearDynamicPanel`
 * does the work for both. The hooks it sets off can bring down the whole list, and a counter
 * raised at each release tells it whether its plain panel pointer still holds.
 */
#include <tovi/Components/DynamicZone.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Components/DynamicPanel.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <plix/WeakPtr.h>

namespace tovi {

DynamicZone::DynamicZone() : ArrangementAreaContent(kKey) { }

DynamicZone::~DynamicZone()
{
    if (ArrangementArea* area = arrangementArea())
        area->disconnectFromArrangementAreaContent();
    letPanelsGo();
}

DynamicZone* DynamicZone::get()
{
    return dynamic_cast<DynamicZone*>(ArrangementAreaContentManager::get()->contentBy(kKey));
}

QWidget* DynamicZone::qtWidget() const
{
    TOVI_WARN("The logic should not come here!");
    return nullptr;
}

void DynamicZone::onPostConnectedWithArrangementArea()
{
    GetDynamicPanelEventArgs request;
    // Handlers must add their panels during this call: the request is a local object and is
    // emptied into the list right after.
    NotificationCenter::get()->send(ENotificationChannel::eOutput, &request);
    letPanelsGo();
    request.take(m_panels);
}

void DynamicZone::onPreDisconnectedFromArrangementArea()
{
    letPanelsGo();
}

void DynamicZone::letPanelsGo()
{
    // A host's panel may ask the zone about its panels as it goes: the list is empty by then.
    std::list<plix::OwnerPtr<DynamicPanel>> going;
    going.swap(m_panels);
    ++m_panelsLetGo;
    going.clear();
}

const ArrangementArea* DynamicZone::lastAreaBefore(const DynamicPanel* panel) const
{
    const ArrangementArea* last = nullptr;
    for (const plix::OwnerPtr<DynamicPanel>& entry : m_panels) {
        // A panel that is not in the list is never met, and the walk then ends with the last shown
        // area of all.
        if (entry.get() == panel)
            break;
        if (entry && entry->arrangementArea())
            last = entry->arrangementArea();
    }
    return last;
}

DynamicPanel* DynamicZone::getDynamicPanelAt(int index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_panels.size())
        return nullptr;
    auto it = m_panels.begin();
    std::advance(it, index);
    return it->get();
}

bool DynamicZone::isDynamicPanel(const plix::UniqueString* uniqueKey) const
{
    for (const plix::OwnerPtr<DynamicPanel>& one : m_panels) {
        TOVI_CHECK(one, "one为空", continue);
        // Keys are compared by address, not by text, so the caller must pass the same key object
        // that the panel reports.
        if (one->uniqueKey() == uniqueKey)
            return true;
    }
    return false;
}

DynamicPanel* DynamicZone::clearDynamicPanel(int index, bool recreate)
{
    DynamicPanel* panel = nullptr;
    int count = -1;
    for (const plix::OwnerPtr<DynamicPanel>& entry : m_panels) {
        // Counted before the check, so an empty entry still takes up its index. A negative or too
        // large index matches nothing and ends in null.
        ++count;
        TOVI_CHECK(entry, "dyPanel为空", continue);
        if (count == index) {
            panel = entry.get();
            break;
        }
    }
    if (!panel)
        return nullptr;
    // The panel's hooks reach the host, which may take other panels off the screen in its
    // answer, or the zone down with every panel.
    const std::uint64_t letGo = m_panelsLetGo;
    if (ArrangementArea* old = panel->arrangementArea()) {
        if (ArrangementArea* parent = old->parent())
            parent->removeArrangementArea(old);
        else
            old->disconnectFromArrangementAreaContent();
    }
    // A changed counter means `panel` may already be destroyed, so it must not be touched or
    // returned.
    if (letGo != m_panelsLetGo)
        return nullptr;
    if (!recreate)
        return panel;
    const plix::WeakPtr<ArrangementArea> zone(arrangementArea());
    ArrangementArea* area = zone ? zone->addArrangementArea(ELayoutPattern::Fill) : nullptr;
    TOVI_CHECK(area, "newArea为空", return nullptr);
    const plix::WeakPtr<ArrangementArea> placed(area);
    area->setArrangementAreaContent(panel);
    // Placing the panel runs hooks again, so everything is checked anew. The counter comes first
    // because the last test dereferences `panel`.
    if (letGo != m_panelsLetGo || !zone || !placed || panel->arrangementArea() != area)
        return nullptr;
    // Behind the earlier panel shown last, looked for now: the hooks may have cleared one.
    const ArrangementArea* previous = lastAreaBefore(panel);
    // With the previous panel's area at index 3, the new area moves to position 4.
    const int position = previous ? previous->index() : zone->positionForDynamicPanels();
    ArrangementArea::moveArrangementArea(area, zone.get(), position + 1);
    return panel;
}

DynamicPanel* DynamicZone::refreshDynamicPanelAt(int index)
{
    DynamicPanel* panel = clearDynamicPanel(index, true);
    TOVI_CHECK(panel, "Failed to get the dynamic panel!", return nullptr);
    ArrangementArea* area = panel->arrangementArea();
    TOVI_CHECK(area, "area为空", return nullptr);
    area->setPadding(4, 2, 4, 2);
    // The zone's area shows only while it holds a shown panel: its parent decides that.
    area->submit(true);
    return panel;
}

void DynamicZone::clearDynamicPanelAt(int index)
{
    clearDynamicPanel(index, false);
}

void DynamicZone::clearAllDynamicPanel()
{
    // The count is taken once; if the list is let go on the way, the remaining indexes find no
    // panel and do nothing.
    const int count = static_cast<int>(m_panels.size());
    for (int i = 0; i < count; ++i)
        clearDynamicPanel(i, false);
}

void DynamicZone::refreshStatus()
{
    for (const plix::OwnerPtr<DynamicPanel>& one : m_panels) {
        TOVI_CHECK(one, "one为空", continue);
        one->onRefreshStatus();
    }
}

}  // namespace tovi
