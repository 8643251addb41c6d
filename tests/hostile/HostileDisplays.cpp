/*
 * Keeps the host's projects and views and tells the library of their changes over the notification
 * centre's input channel. HostileProjects owns the projects, a project owns its views, and a view
 * that is to be deleted later waits with the manager until a timer fires. Opening runs from open()
 * through takeOver() and openView() to the view's activate(). News and answers may call back in
 * and close or switch things before they return, so isOpen() and isLive() tell by address whether
 * a project or view is still there. State is changed before the news of it goes out, so that a
 * receiver asking back sees the new values.
 */
#include "HostileDisplays.h"

#include "HostileHost.h"

#include <tovi/Base/TrashBin/QtDeferredDelete.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <QCoreApplication>
#include <QLabel>
#include <QTimer>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include <algorithm>
#include <cstdio>

namespace {

// A depth and not a flag, since news can set off more news: one message inside another counts 1,
// 2, 1, 0, and telling() stays true until the outermost has returned.
int s_telling = 0;

template<class Args, class Target> void tell(typename Args::EType type, Target* target)
{
    // The arguments live on this stack frame, so a receiver may use the pointer only during the
    // send.
    Args args(type, target);
    ++s_telling;
    tovi::NotificationCenter::get()->send(tovi::ENotificationChannel::eInput, &args);
    --s_telling;
}

}  // namespace

bool HostileProjects::telling()
{
    return s_telling > 0;
}

HostileView::HostileView(HostileHost& host, HostileProject& project, int number)
    : m_host(host),
      m_project(project),
      m_id(std::to_string(project.number()) + "-" + std::to_string(number)),
      m_caption(L"View " + std::to_wstring(number)),
      m_fullCaption(project.caption() + L" - " + m_caption)
{
    auto* widget = new QLabel(QString::fromStdWString(m_fullCaption));
    widget->setAlignment(Qt::AlignCenter);
    widget->setFocusPolicy(Qt::ClickFocus);
    // Lets the label receive mouse moves even while no button is held down.
    widget->setMouseTracking(true);
    m_widget = widget;
}

HostileView::~HostileView()
{
    // The view may end inside Qt's delivery of a press to its widget, as when the focus the press
    // moves makes the library call the host: the widget goes once that is over.
    if (m_widget)
        tovi::deleteQtObjectLater(m_widget);
}

tovi::IProjectDisplay* HostileView::projectDisplay()
{
    m_host.count("IAssetDisplay::projectDisplay");
    return &m_project;
}

void HostileView::close()
{
    // The user closed the view: the host closes it, at once or once the library has let go.
    const bool later = m_host.table().pick(2) == 0;
    // Taken before the answer, because the answer may destroy this view and its members could not
    // be read afterwards. The liveness test needs only the address, and m_project is touched only
    // once it has passed.
    HostileProjects& projects = m_host.projects();
    m_host.answer("IAssetDisplay::close", {{}, [this] { close(); }});
    // The answer may have closed it already, or its project.
    if (projects.isLive(this))
        m_project.closeView(this, later);
}

void HostileView::activate()
{
    // Noted first, so that lastActive() already names this view while the project takes over and
    // sends its news.
    m_project.noteActive(this);
    HostileProjects& projects = m_host.projects();
    if (!m_project.active())
        projects.takeOver(&m_project);
    // Taking over sends news, and an answer to it may have closed this view. The same holds after
    // tellActivated(), hence the second test there.
    if (!projects.isLive(this))
        return;
    tellActivated();
    if (!projects.isLive(this))
        return;
    m_host.answer("IAssetDisplay::activate", {[this] { m_project.closeView(this, false); }, [this] { activate(); }});
}

void HostileView::tellActivated()
{
    m_host.noteTitled(m_id);
    tell<tovi::AssetDisplayEventArgs>(tovi::AssetDisplayEventArgs::EType::Activated, this);
}

bool HostileView::isChecked()
{
    m_host.count("IAssetDisplay::isChecked");
    return true;
}

const std::wstring& HostileView::caption()
{
    m_host.count("IAssetDisplay::caption");
    // The text depends on the manager's mode, "View 3" or "Project 2 - View 3", which is why
    // changeShowAll() sends a caption change for the views although none was renamed.
    return m_host.projects().showingAll() ? m_fullCaption : m_caption;
}

const std::wstring& HostileView::fullCaption()
{
    m_host.count("IAssetDisplay::fullCaption");
    return m_fullCaption;
}

QWidget* HostileView::qtWidget()
{
    m_host.count("IAssetDisplay::qtWidget");
    return m_widget;
}

void HostileView::rename(const std::wstring& caption)
{
    m_caption = caption;
    // Both captions are replaced before the news, so the right one is returned whichever mode the
    // manager is in.
    m_fullCaption = m_project.caption() + L" - " + caption;
    tell<tovi::AssetDisplayEventArgs>(tovi::AssetDisplayEventArgs::EType::CaptionChanged, this);
}

HostileProjects::~HostileProjects() = default;

void HostileProjects::setShowingAllProjects(bool showAll)
{
    // Repeating the call from the answer with the same value sends no further news, because
    // changeShowAll() returns early when nothing changes.
    changeShowAll(showAll);
    m_host.answer("IDisplayManager::setShowingAllProjects", {{}, [this, showAll] { setShowingAllProjects(showAll); }});
}

void HostileProjects::changeShowAll(bool showAll)
{
    if (showAll == m_showAll)
        return;
    m_showAll = showAll;
    tell<tovi::DisplayManagerEventArgs>(tovi::DisplayManagerEventArgs::EType::ShowAllChanged, this);
    // An answer to one rename may close the views after it: each is looked up again by its id.
    std::vector<std::string> ids;
    for (HostileView* view : views())
        ids.push_back(view->id());
    for (const std::string& id : ids)
        if (HostileView* view = viewById(id))
            tell<tovi::AssetDisplayEventArgs>(tovi::AssetDisplayEventArgs::EType::CaptionChanged, view);
}

bool HostileProjects::isShowingAllProjects()
{
    m_host.count("IDisplayManager::isShowingAllProjects");
    return m_showAll;
}

std::list<tovi::IProjectDisplay*> HostileProjects::projectDisplayList()
{
    m_host.count("IDisplayManager::projectDisplayList");
    std::list<tovi::IProjectDisplay*> list;
    for (const auto& project : m_projects)
        list.push_back(project.get());
    return list;
}

HostileProject* HostileProjects::open()
{
    // The project is in the list before Opened is sent, so a receiver can already find it through
    // projectDisplayList().
    m_projects.push_back(std::make_unique<HostileProject>(m_host, *this, ++m_opened));
    HostileProject* project = m_projects.back().get();
    tell<tovi::ProjectDisplayEventArgs>(tovi::ProjectDisplayEventArgs::EType::Opened, project);
    // The news may have closed the project, leaving this pointer stale. takeOver() allows for
    // that: it only compares the address until isOpen() has confirmed it.
    takeOver(project);
    // Any answer inside may have closed it again.
    if (!isOpen(project))
        return nullptr;
    project->openView();
    return isOpen(project) ? project : nullptr;
}

void HostileProjects::close(HostileProject* project)
{
    auto found = std::find_if(
        m_projects.begin(), m_projects.end(), [project](const auto& one) { return one.get() == project; });
    if (found == m_projects.end())
        return;
    // A project one of whose views is closing up the stack, from whose answer this comes, stays:
    // the close in progress still needs it.
    const auto& views = project->views();
    if (std::any_of(views.begin(), views.end(), [](const auto& view) { return view->isClosing(); }))
        return;
    while (!project->views().empty())
        project->closeView(project->views().back().get(), false);
    // Remembered before the flag is cleared, as it decides further down whether another project
    // has to take over.
    const bool wasActive = project->active();
    project->setActiveFlag(false);
    tell<tovi::ProjectDisplayEventArgs>(tovi::ProjectDisplayEventArgs::EType::Deactivated, project);
    tell<tovi::ProjectDisplayEventArgs>(tovi::ProjectDisplayEventArgs::EType::Closed, project);
    // The library may have closed it meanwhile, from inside an answer.
    found = std::find_if(
        m_projects.begin(), m_projects.end(), [project](const auto& one) { return one.get() == project; });
    if (found == m_projects.end())
        return;
    // Moved out before the erase, so the project is off the list but stays alive until this
    // function returns, past the news that its successor's takeover sends.
    std::unique_ptr<HostileProject> gone = std::move(*found);
    m_projects.erase(found);
    // The project opened earliest among those left takes over, and only if the closed one was
    // active; closing a background project switches nothing.
    if (wasActive && !m_projects.empty())
        takeOver(m_projects.front().get());
}

void HostileProjects::closeAll()
{
    while (!m_projects.empty())
        close(m_projects.back().get());
}

void HostileProjects::deleteLater(std::unique_ptr<HostileView> view, HostileProject* project)
{
    // The address serves only to find the entry again when the timer fires; the view itself
    // belongs to m_leaving until then.
    HostileView* gone = view.get();
    m_leaving.push_back(std::move(view));
    QTimer::singleShot(0, qApp, [this, gone, project] {
        auto found
            = std::find_if(m_leaving.begin(), m_leaving.end(), [gone](const auto& one) { return one.get() == gone; });
        if (found == m_leaving.end())
            return;
        // The view is destroyed first and the news follows, so receivers are told of the change
        // when it is really gone. The project may have closed in the meantime, which isOpen()
        // checks by address alone.
        m_leaving.erase(found);
        // Not from inside a walk of the projects: an answer to the news may open or close some.
        if (isOpen(project))
            tell<tovi::ProjectDisplayEventArgs>(tovi::ProjectDisplayEventArgs::EType::ViewsChanged, project);
    });
}

HostileProject* HostileProjects::active() const
{
    // Null also in the middle of a switch, after the old project's flag is cleared and before the
    // new one's is set.
    for (const auto& project : m_projects)
        if (project->active())
            return project.get();
    return nullptr;
}

void HostileProjects::takeOver(HostileProject* project)
{
    // Each P3 may be answered by opening or closing projects, or by another switch: walk a copy,
    // and look again.
    const int switchNumber = ++m_switches;
    std::vector<HostileProject*> others;
    for (const auto& other : m_projects)
        if (other.get() != project)
            others.push_back(other.get());
    for (HostileProject* other : others) {
        // The copied pointers may have gone stale through an earlier answer, so isOpen() has to
        // come before the call on the project.
        if (isOpen(other) && other->active()) {
            other->setActiveFlag(false);
            tell<tovi::ProjectDisplayEventArgs>(tovi::ProjectDisplayEventArgs::EType::Deactivated, other);
        }
    }
    // A newer switch wins. If switch 4 to project A sends Deactivated and the answer starts switch
    // 5 to project B, then on return m_switches is 5 and not 4, and A is not activated over B.
    if (!isOpen(project) || m_switches != switchNumber)
        return;
    // Set before the news, so a view activated from inside it finds its project active and does
    // not start another takeover.
    project->setActiveFlag(true);
    m_host.table().note("the host activates project " + std::to_string(project->number()));
    tell<tovi::ProjectDisplayEventArgs>(tovi::ProjectDisplayEventArgs::EType::Activated, project);
}

bool HostileProjects::isOpen(const HostileProject* project) const
{
    return std::any_of(
        m_projects.begin(), m_projects.end(), [project](const auto& one) { return one.get() == project; });
}

std::vector<HostileView*> HostileProjects::views() const
{
    std::vector<HostileView*> all;
    for (const auto& project : m_projects)
        for (const auto& view : project->views())
            if (!view->isClosing())
                all.push_back(view.get());
    return all;
}

bool HostileProjects::isLive(const tovi::IAssetDisplay* view) const
{
    // Compares addresses without following the pointer, so it may be asked about a view that has
    // already been destroyed.
    const std::vector<HostileView*> all = views();
    return std::find(all.begin(), all.end(), view) != all.end();
}

HostileView* HostileProjects::viewById(const std::string& id) const
{
    for (HostileView* view : views())
        if (view->id() == id)
            return view;
    return nullptr;
}

HostileProject::HostileProject(HostileHost& host, HostileProjects& manager, int number)
    : m_host(host), m_manager(manager), m_number(number), m_caption(L"Project " + std::to_wstring(number))
{
}

HostileProject::~HostileProject() = default;

tovi::IDisplayManager* HostileProject::displayManager()
{
    m_host.count("IProjectDisplay::displayManager");
    return &m_manager;
}

bool HostileProject::isClosing()
{
    m_host.count("IProjectDisplay::isClosing");
    return m_closing;
}

void HostileProject::setActive(bool active)
{
    if (!active) {
        // A project that is already inactive sends no second Deactivated, so a repeated call with
        // false goes straight to the answer.
        if (m_active) {
            m_active = false;
            tell<tovi::ProjectDisplayEventArgs>(tovi::ProjectDisplayEventArgs::EType::Deactivated, this);
        }
    } else {
        if (!m_active)
            m_manager.takeOver(this);
        if (!m_manager.isOpen(this))
            return;
        if (HostileView* view = lastActive())
            view->activate();
        if (!m_manager.isOpen(this))
            return;
        // The welcome panel is left for the desktop only when the project has a view to show;
        // activating an empty project keeps the panel.
        if (tovi::WorkBench::exists() && tovi::WorkBench::get()->workStage() == tovi::EWorkStage::WelcomePanel
            && !m_views.empty())
            tovi::WorkBench::get()->setWorkStage(tovi::EWorkStage::Desktop);
    }
    m_host.answer(
        "IProjectDisplay::setActive", {[this] { m_manager.close(this); }, [this, active] { setActive(active); }});
}

bool HostileProject::isActive()
{
    m_host.count("IProjectDisplay::isActive");
    return m_active;
}

void HostileProject::setAssetDisplayOrder(const std::vector<std::string>& ids)
{
    m_order = ids;
    // The follow-up passes the stored list and not the caller's reference, which need not be valid
    // by then. Assigning the vector to itself leaves it unchanged.
    m_host.answer("IProjectDisplay::setAssetDisplayOrder", {{}, [this] { setAssetDisplayOrder(m_order); }});
}

const std::vector<std::string>& HostileProject::assetDisplayOrder()
{
    m_host.count("IProjectDisplay::assetDisplayOrder");
    return m_order;
}

std::size_t HostileProject::assetDisplayCount()
{
    m_host.count("IProjectDisplay::assetDisplayCount");
    // Counts views that are being closed until they leave m_views, in step with assetDisplayList()
    // and assetDisplayById() but unlike HostileProjects::views().
    return m_views.size();
}

tovi::IAssetDisplay* HostileProject::assetDisplayById(const std::string& id)
{
    m_host.count("IProjectDisplay::assetDisplayById");
    for (const auto& view : m_views)
        if (view->id() == id)
            return view.get();
    return nullptr;
}

std::list<tovi::IAssetDisplay*> HostileProject::assetDisplayList()
{
    m_host.count("IProjectDisplay::assetDisplayList");
    std::list<tovi::IAssetDisplay*> list;
    for (const auto& view : m_views)
        list.push_back(view.get());
    return list;
}

const std::wstring& HostileProject::caption()
{
    m_host.count("IProjectDisplay::caption");
    return m_caption;
}

HostileView* HostileProject::openView()
{
    m_views.push_back(std::make_unique<HostileView>(m_host, *this, ++m_viewsOpened));
    HostileView* view = m_views.back().get();
    m_order.push_back(view->id());
    // A local reference, because the news may end this project, and m_manager could then no longer
    // be read. The last line relies on it too.
    HostileProjects& manager = m_manager;
    tell<tovi::AssetDisplayEventArgs>(tovi::AssetDisplayEventArgs::EType::Opened, view);
    // An answer inside may have closed the view already, or this project.
    if (!manager.isLive(view))
        return nullptr;
    view->activate();
    return manager.isLive(view) ? view : nullptr;
}

void HostileProject::closeView(HostileView* view, bool later)
{
    auto found = std::find_if(m_views.begin(), m_views.end(), [view](const auto& one) { return one.get() == view; });
    // The closing flag stops a nested close of the same view. It also makes
    // HostileProjects::close() leave the project alone until the view is out of the list.
    if (found == m_views.end() || view->isClosing())
        return;
    // An answer inside A4 may close views too, but never this one a second time.
    view->setClosing();
    m_manager.noteClosed(view->id());
    m_host.table().note("the host closes " + view->id() + (later ? ", deleted later" : ""));
#if defined(__SANITIZE_ADDRESS__)
    if (qEnvironmentVariableIsSet("TOVI_HOSTILE_STACKS")) {
        std::fprintf(stderr, "hostile: the host closes %s here:\n", view->id().c_str());
        __sanitizer_print_stack_trace();
    }
#endif
    tell<tovi::AssetDisplayEventArgs>(tovi::AssetDisplayEventArgs::EType::Closed, view);
    // Searched again because answers to the news may have added or removed other views, which
    // invalidates the first iterator. The view itself is still there, since the closing flag kept
    // nested calls from removing it.
    found = std::find_if(m_views.begin(), m_views.end(), [view](const auto& one) { return one.get() == view; });
    std::unique_ptr<HostileView> closing = std::move(*found);
    m_views.erase(found);
    // The id is read through the view, so this has to happen while the local owner still holds it,
    // before either way of deleting it.
    m_order.erase(std::remove(m_order.begin(), m_order.end(), view->id()), m_order.end());
    if (!later) {
        // Deleted at once, inside whatever call led here; the other way keeps the view alive until
        // a timer fires and sends ViewsChanged only then.
        closing.reset();
        tell<tovi::ProjectDisplayEventArgs>(tovi::ProjectDisplayEventArgs::EType::ViewsChanged, this);
        return;
    }
    m_manager.deleteLater(std::move(closing), this);
}

HostileView* HostileProject::lastActive() const
{
    // A view the host is closing is no longer one to report: news of it, as its opening, would
    // contradict the close.
    HostileView* last = nullptr;
    for (const auto& view : m_views) {
        if (view->isClosing())
            continue;
        // The view last noted as active is preferred; if it is closing or gone, the last one still
        // open stands in. With 1-1, 1-2 and 1-3 open and 1-2 closing after being active, the
        // result is 1-3. Null means that no open view is left.
        if (view->id() == m_lastActive)
            return view.get();
        last = view.get();
    }
    return last;
}
