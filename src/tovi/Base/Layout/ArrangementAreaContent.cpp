/*
 * Links a content to the area that shows it and registers contents by key for lookup across the
 * program. The area starts both connecting and disconnecting; connectWith and disconnectFrom then
 * keep this side of the link and run the derived hooks. The base constructor registers the content
 * and the destructor unlinks and unregisters it. Requests about the isolated window or the display
 * unit go through the linked area and need a connection.
 */
#include <tovi/Base/Layout/ArrangementAreaContent.h>

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/IsolatedArrangementArea.h>
#include <tovi/Util/Utility/Utility.h>

#include <plix/GuidUtils.h>

#include <QWidget>

namespace tovi {

namespace {
constexpr const char* kNotConnected = "Not connected with any arrangement area, yet!";
}

ArrangementAreaContent::ArrangementAreaContent(const std::wstring& key) : m_key(key)
{
    ArrangementAreaContentManager::get()->add(this);
}

ArrangementAreaContent::~ArrangementAreaContent()
{
    if (m_arrangementArea) {
        // Unlink only: the derived part is gone, so no hook may run from here.
        ArrangementArea* area = m_arrangementArea;
        m_arrangementArea = nullptr;
        area->m_content = nullptr;
    }
    ArrangementAreaContentManager::get()->remove(this);
}

const char* ArrangementAreaContent::ClassType()
{
    static const char* const type = internClassType("ArrangementAreaContent");
    return type;
}

void* ArrangementAreaContent::QueryObject(const char* classType) const
{
    // Compares pointers and not text, so callers must pass the pointer that ClassType returned.
    return classType && classType == ClassType() ? const_cast<ArrangementAreaContent*>(this) : nullptr;
}

std::wstring ArrangementAreaContent::generateKey() const
{
    // A new GUID is appended on each call, so two calls on the same content give different keys.
    return m_key + plix::GuidUtils::ToString(plix::GuidUtils::Generate(), false, true);
}

void ArrangementAreaContent::onPostParentChanged()
{
    QWidget* widget = qtWidget();
    if (!widget)
        return;
    // QWidget::setParent hides a widget, so the visibility is noted before the change of parent
    // and restored after it.
    const bool wasVisible = widget->isVisible();
    Utility::setQtWidgetParent(this);
    widget->setVisible(wasVisible);
}

void ArrangementAreaContent::onPostOpacityChanged()
{
    // ArrangementArea::setOpacity calls this on contents that are not blank, so those whose
    // opacity changes must override it.
    TOVI_FAIL();
}

void ArrangementAreaContent::onEvent(ArrangementAreaEvent*) { }

bool ArrangementAreaContent::onDoesAcceptDrop(DragMove*) const
{
    return false;
}

void ArrangementAreaContent::onDrop(DragMove*) { }

bool ArrangementAreaContent::onReplayJournal(const std::map<std::wstring, std::wstring>&)
{
    return false;
}

plix::OwnerPtr<ArrangementAreaContent> ArrangementAreaContent::clone()
{
    return {};
}

void ArrangementAreaContent::connectWith(ArrangementArea* area)
{
    if (m_arrangementArea || !area)
        TOVI_FAIL(return );
    m_arrangementArea = area;
    onPostConnectedWithArrangementArea();
}

void ArrangementAreaContent::disconnectFrom(const ArrangementArea* area)
{
    if (!m_arrangementArea || m_arrangementArea != area)
        TOVI_FAIL(return );
    // The hook still sees the area, as the link is cut afterwards. It may also delete this
    // content, and then the member must not be written.
    const plix::WeakPtr<plix::WeakReferenceable> alive = life();
    onPreDisconnectedFromArrangementArea();
    if (alive)
        m_arrangementArea = nullptr;
}

bool ArrangementAreaContent::isInIsolatedWindow() const
{
    TOVI_CHECK(m_arrangementArea, kNotConnected, return false);
    return m_arrangementArea->isolatedArrangementArea() != nullptr;
}

bool ArrangementAreaContent::closeIsolatedWindow(bool force)
{
    TOVI_CHECK(m_arrangementArea, kNotConnected, return false);
    auto* isolated = static_cast<IsolatedArrangementArea*>(m_arrangementArea->isolatedArrangementArea());
    if (!isolated)
        return false;
    IsolatedArrangementAreaContent* content = isolated->isolatedArrangementAreaContent();
    // A close already under way is not started a second time from here.
    if (!content || content->isClosing())
        return false;
    return content->close(force);
}

void ArrangementAreaContent::setDisplayUnitActive(bool active)
{
    TOVI_CHECK(m_arrangementArea, kNotConnected, return );
    m_arrangementArea->setDirectDisplayUnitActive(active);
}

ArrangementAreaContentManager* ArrangementAreaContentManager::get()
{
    // Built during the first content's constructor at the latest, so it is destroyed after
    // contents with static lifetime.
    static ArrangementAreaContentManager manager;
    return &manager;
}

ArrangementAreaContent* ArrangementAreaContentManager::contentBy(const std::wstring& key) const
{
    auto found = m_byKey.find(key);
    return found == m_byKey.end() ? nullptr : found->second;
}

void ArrangementAreaContentManager::add(ArrangementAreaContent* content)
{
    // The first content keeps its key; a later one with the same key lives on unregistered.
    if (m_byKey.count(content->key()))
        TOVI_FAIL(return );
    m_contents.insert(content);
    m_byKey.emplace(content->key(), content);
}

void ArrangementAreaContentManager::remove(ArrangementAreaContent* content)
{
    // By pointer: a refused duplicate must not unregister the content that owns the key.
    if (!m_contents.erase(content))
        return;
    // Relies on the key being the same as when the content was added.
    m_byKey.erase(content->key());
}

}  // namespace tovi
