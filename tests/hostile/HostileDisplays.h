#pragma once

#include <tovi/Components/Display/IAssetDisplay.h>
#include <tovi/Components/Display/IDisplayManager.h>
#include <tovi/Components/Display/IProjectDisplay.h>

#include <QPointer>
#include <QWidget>

#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

class HostileHost;
class HostileProject;

/// One view of a hostile project. Its widget takes the keyboard as the pointer passes, as a host's
/// view must for typed hotkeys. Every call of the library is counted, and the calls that change
/// something are answered by the host's table.
class HostileView : public tovi::IAssetDisplay {
public:
    HostileView(HostileHost& host, HostileProject& project, int number);
    ~HostileView() override;

    tovi::IProjectDisplay* projectDisplay() override;
    void close() override;
    void activate() override;
    bool isChecked() override;
    const std::string& id() const override { return m_id; }
    const std::wstring& caption() override;
    const std::wstring& fullCaption() override;
    QWidget* qtWidget() override;

    HostileProject& project() { return m_project; }
    /// The full caption, as the host knows it, without counting a call.
    const std::wstring& fullName() const { return m_fullCaption; }
    /// Renames the view, and tells the library.
    void rename(const std::wstring& caption);
    /// Tells the library the view is active, and notes it as the titled one.
    void tellActivated();
    bool isClosing() const { return m_closing; }
    void setClosing() { m_closing = true; }

private:
    HostileHost& m_host;
    HostileProject& m_project;
    std::string m_id;
    std::wstring m_caption;
    std::wstring m_fullCaption;
    QPointer<QWidget> m_widget;
    bool m_closing = false;
};

/// The host's projects, three at the start.
class HostileProjects : public tovi::IDisplayManager {
public:
    explicit HostileProjects(HostileHost& host) : m_host(host) { }
    ~HostileProjects() override;

    void setShowingAllProjects(bool showAll) override;
    bool isShowingAllProjects() override;
    std::list<tovi::IProjectDisplay*> projectDisplayList() override;

    HostileProject* open();
    /// Tells the library the project closed (its views first), then lets it go at once.
    void close(HostileProject* project);
    /// Tells the library every project closed, as the host ends.
    void closeAll();
    HostileProject* active() const;
    /// Makes `project` the only active one and tells the library. A switch made from inside the
    /// answer to one of its P3 wins: this one then ends there.
    void takeOver(HostileProject* project);
    const std::vector<std::unique_ptr<HostileProject>>& projects() const { return m_projects; }
    std::vector<HostileView*> views() const;
    bool isOpen(const HostileProject* project) const;
    /// Whether the host reported the view under `id` closed (A4).
    bool wasClosed(const std::string& id) const { return m_closed.count(id) != 0; }
    void noteClosed(const std::string& id) { m_closed.insert(id); }
    bool isLive(const tovi::IAssetDisplay* view) const;
    /// The view under `id` in any project, or null.
    HostileView* viewById(const std::string& id) const;
    bool showingAll() const { return m_showAll; }
    /// Whether the host is sending news of a display now.
    static bool telling();
    /// Switches the show-all mode and tells the library, as a host does of its own accord.
    void changeShowAll(bool showAll);
    /// Keeps a closed view until the next turn of the event loop, then deletes it and tells its
    /// project's canvas, if the project is still open.
    void deleteLater(std::unique_ptr<HostileView> view, HostileProject* project);

private:
    HostileHost& m_host;
    std::vector<std::unique_ptr<HostileProject>> m_projects;
    /// Views closed with `later`, deleted once the library has let go of them, or with the manager.
    std::vector<std::unique_ptr<HostileView>> m_leaving;
    std::set<std::string> m_closed;
    bool m_showAll = false;
    int m_opened = 0;
    int m_switches = 0;
};

/// One document and its views.
class HostileProject : public tovi::IProjectDisplay {
public:
    HostileProject(HostileHost& host, HostileProjects& manager, int number);
    ~HostileProject() override;

    tovi::IDisplayManager* displayManager() override;
    bool isClosing() override;
    void setActive(bool active) override;
    bool isActive() override;
    void setAssetDisplayOrder(const std::vector<std::string>& ids) override;
    const std::vector<std::string>& assetDisplayOrder() override;
    std::size_t assetDisplayCount() override;
    tovi::IAssetDisplay* assetDisplayById(const std::string& id) override;
    std::list<tovi::IAssetDisplay*> assetDisplayList() override;
    const std::wstring& caption() override;

    int number() const { return m_number; }
    bool active() const { return m_active; }
    void setActiveFlag(bool active) { m_active = active; }
    /// Opens a view and activates it.
    HostileView* openView();
    /// A4 while the view and its widget live; the view goes at once, or once the library has let
    /// go of it when `later`.
    void closeView(HostileView* view, bool later);
    const std::vector<std::unique_ptr<HostileView>>& views() const { return m_views; }
    /// The view activated last, or else the last opened, among the views not being closed.
    HostileView* lastActive() const;
    void noteActive(HostileView* view) { m_lastActive = view ? view->id() : std::string(); }

private:
    HostileHost& m_host;
    HostileProjects& m_manager;
    int m_number;
    std::wstring m_caption;
    bool m_active = false;
    bool m_closing = false;
    std::vector<std::unique_ptr<HostileView>> m_views;
    std::vector<std::string> m_order;
    int m_viewsOpened = 0;
    std::string m_lastActive;
};
