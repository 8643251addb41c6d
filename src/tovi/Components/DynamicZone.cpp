#include <tovi/Components/DynamicZone.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Components/DynamicPanel.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

namespace tovi {

DynamicZone::DynamicZone() : ArrangementAreaContent(kKey) { }

DynamicZone::~DynamicZone()
{
    if (ArrangementArea* area = arrangementArea())
        area->disconnectFromArrangementAreaContent();
    m_panels.clear();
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
    NotificationCenter::get()->send(ENotificationChannel::eOutput, &request);
    request.take(m_panels);
}

void DynamicZone::onPreDisconnectedFromArrangementArea()
{
    m_panels.clear();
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
        if (one->uniqueKey() == uniqueKey)
            return true;
    }
    return false;
}

DynamicPanel* DynamicZone::clearDynamicPanel(int index, bool recreate)
{
    ArrangementArea* zone = arrangementArea();
    ArrangementArea* previous = nullptr;
    int count = -1;
    for (const plix::OwnerPtr<DynamicPanel>& entry : m_panels) {
        ++count;
        TOVI_CHECK(entry, "dyPanel为空", continue);
        DynamicPanel* panel = entry.get();
        if (count < index) {
            if (panel->arrangementArea())
                previous = panel->arrangementArea();
            continue;
        }
        if (count > index)
            break;
        if (ArrangementArea* old = panel->arrangementArea()) {
            if (ArrangementArea* parent = old->parent())
                parent->removeArrangementArea(old);
            else
                old->disconnectFromArrangementAreaContent();
        }
        if (!recreate)
            return panel;
        ArrangementArea* area = zone ? zone->addArrangementArea(ELayoutPattern::Fill) : nullptr;
        TOVI_CHECK(area, "newArea为空", return nullptr);
        area->setArrangementAreaContent(panel);
        const int position = previous ? previous->index() : zone->positionForDynamicPanels();
        ArrangementArea::moveArrangementArea(area, zone, position + 1);
        return panel;
    }
    return nullptr;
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
