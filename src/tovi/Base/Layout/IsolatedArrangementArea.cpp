/*
 * Runs the life of an isolated window: an area owns a content, and the content drives a window
 * shell built by an installed maker. Connecting the two makes the shell, and disconnecting
 * discards it. Closing starts at the content, which asks the area's subtree through an event and,
 * if nothing objects, has the desktop delete the area and thereby the content itself. The area
 * also owns the content clones made through it.
 */
#include <tovi/Base/Layout/IsolatedArrangementArea.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/IsolatedWindowShell.h>

#include <plix/GuidUtils.h>

#include <QCursor>
#include <QPoint>
#include <QWidget>

namespace tovi {

namespace {
// The static is built on first use, so a maker can be installed even during static initialisation.
IIsolatedWindowShell::Maker& shellMaker()
{
    static IIsolatedWindowShell::Maker maker;
    return maker;
}
}  // namespace

void IIsolatedWindowShell::install(Maker maker)
{
    shellMaker() = std::move(maker);
}

plix::OwnerPtr<IIsolatedWindowShell> IIsolatedWindowShell::make(IsolatedArrangementAreaContent* owner)
{
    // A copy runs: the maker may install another as it runs.
    const Maker maker = shellMaker();
    // With no maker installed the content stays without a shell, which is why its methods test
    // `m_shell` before using it.
    if (!maker)
        return {};
    return maker(owner);
}

IsolatedArrangementAreaContent::IsolatedArrangementAreaContent()
    : ArrangementAreaContent(plix::GuidUtils::ToString(plix::GuidUtils::Generate(), false, true))
{
}

IsolatedArrangementAreaContent::~IsolatedArrangementAreaContent()
{
    // A successful `close` leaves the flag set, so the warning marks a content destroyed by
    // another route.
    if (!m_closing)
        TOVI_WARN("Should be closing!");
    m_shell.reset();
}

QWidget* IsolatedArrangementAreaContent::qtWidget() const
{
    return m_shell ? m_shell->contentWidget() : nullptr;
}

void IsolatedArrangementAreaContent::onPostConnectedWithArrangementArea()
{
    m_shell = IIsolatedWindowShell::make(this);
}

void IsolatedArrangementAreaContent::onPreDisconnectedFromArrangementArea()
{
    // The shell takes its widget out of the window while this content still answers with it.
    if (m_shell)
        m_shell->discard();
    m_shell.release();
}

void IsolatedArrangementAreaContent::onEvent(ArrangementAreaEvent* event)
{
    if (event && event->type() == ArrangementAreaEvent::EType::PreferencesChanged && m_shell)
        m_shell->respondTo(static_cast<PreferencesChangedAreaEvent*>(event)->preferences());
}

// Returns true when the area is gone or the request was granted, false when it was refused, cannot
// be made or is already under way. After true the caller must not count on this content being
// alive.
bool IsolatedArrangementAreaContent::close(bool force)
{
    if (m_closing)
        return false;
    ArrangementArea* area = arrangementArea();
    if (!area || area->type() != ArrangementArea::Isolated) {
        TOVI_WARN("Failed to close!");
        return false;
    }
    // Set before the event goes out, so a handler that calls `close` again gets false instead of
    // starting a second round.
    m_closing = true;
    const plix::WeakPtr<ArrangementArea> alive(area);
    CloseIsolatedArrangementAreaEvent event(area, force);
    event.send();
    // A content that heard the request may have taken the window away, and this content with it.
    if (!alive)
        return true;
    if (event.closable) {
        // Deleting the area deletes this content too, so no member may be touched from here on.
        if (DesktopArrangementArea* desktop = area->desktop())
            desktop->removeIsolatedArrangementArea(static_cast<IsolatedArrangementArea*>(area));
        return true;
    }
    // A refusal clears the flag, so the window can be asked again later.
    m_closing = false;
    return false;
}

void IsolatedArrangementAreaContent::show()
{
    ArrangementArea* area = arrangementArea();
    if (!area || !m_shell || !m_shell->hasWindow()) {
        TOVI_WARN("Failed to initialize!");
        return;
    }
    // The window opens at the mouse pointer, in the size the area has at this moment.
    m_shell->showWindowAt(QCursor::pos(), area->width(), area->height());
}

void IsolatedArrangementAreaContent::move(int x, int y)
{
    if (QWidget* widget = qtWidget())
        widget->move(x, y);
}

void IsolatedArrangementAreaContent::offset(int dx, int dy)
{
    if (QWidget* widget = qtWidget())
        widget->move(widget->pos() + QPoint(dx, dy));
}

void IsolatedArrangementAreaContent::setWindowTitle(const std::wstring& title)
{
    if (m_shell)
        m_shell->setWindowTitle(title);
}

IsolatedArrangementArea::IsolatedArrangementArea(DesktopArrangementArea* desktop)
    : StandaloneArrangementArea(Isolated, desktop, ELayoutPattern::Row), m_content(new IsolatedArrangementAreaContent)
{
    // Connecting runs the content's hook, so the shell is made while the area is still being
    // constructed.
    setArrangementAreaContent(m_content.get());
}

IsolatedArrangementArea::~IsolatedArrangementArea()
{
    // The children and the content connection go first, which retires the window; the clones
    // that the children showed are deleted only after that.
    erase();
    disconnectFromArrangementAreaContent();
    // Clones go one at a time, oldest first.
    while (!m_clones.empty())
        m_clones.pop_front();
    m_content.reset();
}

// The area keeps ownership of the copy: the returned pointer is valid until the area is destroyed,
// and callers must not delete it. Null comes back for a null content or one that yields no copy.
ArrangementAreaContent* IsolatedArrangementArea::clone(ArrangementAreaContent* content)
{
    if (!content)
        return nullptr;
    plix::OwnerPtr<ArrangementAreaContent> copy = content->clone();
    TOVI_CHECK(copy, "Failed to colone an arrangement area content!", return nullptr);
    m_clones.push_back(std::move(copy));
    return m_clones.back().get();
}

// Only stores the two strings; the layout itself is not touched here.
void IsolatedArrangementArea::setLayoutConfigration(const std::string& version, const std::string& encoding)
{
    m_layoutVersion = version;
    m_layoutEncoding = encoding;
}

}  // namespace tovi
