/*
 * Holds a tree of arrangement areas read from a layout file, and a background widget that exists
 * only while an area is connected to this content. Connecting, which can happen during the read in
 * initialize, creates the widget; deleting the tree disconnects and discards it. Theme changes
 * arrive through onEvent and recolour the widget.
 */
#include <tovi/Components/Desktop.h>

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Configuration/LayoutConfiguration.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/Qt/QtDesktop.h>
#include <tovi/Base/Preferences/PreferenceEntry.h>
#include <tovi/Base/Preferences/Preferences.h>

namespace tovi {

Desktop::Desktop(const std::wstring& key) : ArrangementAreaContent(key) { }

Desktop::~Desktop()
{
    // The tree goes first, while this class's disconnect hook can still run and discard the
    // widget.
    releaseArrangementArea();
    if (ArrangementArea* area = arrangementArea())
        area->disconnectFromArrangementAreaContent();
}

void Desktop::initialize(const std::wstring& layoutFile, bool fromDefaultDirectory)
{
    TOVI_CHECK(!m_rootArea, "Should not initialize the desktop, over and over again!", return );
    DesktopLayoutConfiguration reader;
    // Contents are connected during the read, before this assignment, so rootArrangementArea()
    // still answers null in their connect hooks.
    m_rootArea = reader.read(layoutFile, fromDefaultDirectory);
}

void Desktop::releaseArrangementArea()
{
    m_rootArea = nullptr;
}

QWidget* Desktop::qtWidget() const
{
    return m_qtDesktop;
}

void Desktop::onPostGeometryChanged() { }

void Desktop::onPostVisibilityChanged()
{
    TOVI_FAIL();
}

void Desktop::onEvent(ArrangementAreaEvent* event)
{
    if (!event || event->type() != ArrangementAreaEvent::EType::PreferencesChanged)
        return;
    const Preferences* preferences = static_cast<PreferencesChangedAreaEvent*>(event)->preferences();
    TOVI_CHECK(preferences, "preferences is nullptr", return );
    const PreferenceEntry* entry = preferences->changedEntryBy(PreferenceEntry::Theme);
    if (entry && entry->type() == PreferenceEntry::Theme && m_qtDesktop)
        m_qtDesktop->refreshBackground(static_cast<const ThemePreferenceEntry*>(entry)->theme());
}

void Desktop::onPostConnectedWithArrangementArea()
{
    m_qtDesktop = new QtDesktop(this);
    // The event reports only later changes, so a new widget takes the current theme here.
    m_qtDesktop->refreshBackground(BaseUtil::currentTheme());
}

void Desktop::onPreDisconnectedFromArrangementArea()
{
    if (!m_qtDesktop)
        return;
    QtDesktop* widget = m_qtDesktop;
    // Cleared before the discard, so qtWidget() no longer hands out the widget while it is going
    // away.
    m_qtDesktop = nullptr;
    widget->discard();
}

}  // namespace tovi
