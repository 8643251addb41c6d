/*
 * Plays the host's side of the display interfaces with plain objects that a test can set and
 * inspect. A project enters itself in its manager's list and owns the views it adds, while each
 * view points back to its project. These links are bare pointers, so manager and project must live
 * as long as they are reached through them. State is mostly public: tests change it directly, and
 * callbacks let them react when a view is closed or activated.
 */
#pragma once

#include <tovi/Components/Display/IAssetDisplay.h>
#include <tovi/Components/Display/IDisplayManager.h>
#include <tovi/Components/Display/IProjectDisplay.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>

#include <QWidget>

#include <functional>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace tovi::test {

class FakeProject;

/// A host view with a widget of its own; records the library's calls.
class FakeView : public IAssetDisplay {
public:
    // The long caption is built from the member, since the parameter has been moved from by then;
    // this relies on m_caption being declared before m_fullCaption. "Plan 3" gives "Plan 3
    // (full)".
    FakeView(std::string id, std::wstring caption, FakeProject* project = nullptr)
        : m_id(std::move(id)),
          m_caption(std::move(caption)),
          m_fullCaption(m_caption + L" (full)"),
          m_project(project),
          widget(std::make_unique<QWidget>())
    {
    }
    IProjectDisplay* projectDisplay() override;
    void close() override
    {
        // Counted before the callback, which therefore sees the current call included. Closing
        // only records: the view stays in its project until the test removes it.
        ++closeCalls;
        if (onClose)
            onClose();
    }
    void activate() override
    {
        ++activateCalls;
        if (onActivate)
            onActivate();
    }
    bool isChecked() override { return checked; }
    const std::string& id() const override { return m_id; }
    const std::wstring& caption() override { return m_caption; }
    const std::wstring& fullCaption() override { return m_fullCaption; }
    QWidget* qtWidget() override { return widget.get(); }
    /// Gives the view a new caption, and a long caption made from it; the host then tells the library.
    void rename(std::wstring caption)
    {
        m_caption = std::move(caption);
        m_fullCaption = m_caption + L" (full)";
    }

    int closeCalls = 0;
    int activateCalls = 0;
    bool checked = false;
    std::function<void()> onClose;
    std::function<void()> onActivate;

private:
    std::string m_id;
    std::wstring m_caption;
    std::wstring m_fullCaption;
    FakeProject* m_project;

public:
    // Declared last, so it is destroyed first, while the id and captions still exist.
    std::unique_ptr<QWidget> widget;
};

class FakeManager : public IDisplayManager {
public:
    void setShowingAllProjects(bool showAll) override { showingAll = showAll; }
    bool isShowingAllProjects() override { return showingAll; }
    std::list<IProjectDisplay*> projectDisplayList() override { return projects; }

    bool showingAll = false;
    std::list<IProjectDisplay*> projects;
};

/// A host project that owns its views, in the order they were added.
class FakeProject : public IProjectDisplay {
public:
    FakeProject(std::wstring name, FakeManager* manager) : m_name(std::move(name)), m_manager(manager)
    {
        // The manager is used at once and must not be null.
        manager->projects.push_back(this);
    }
    FakeView* addView(const std::string& id, const std::wstring& caption)
    {
        // Views are held by pointer, so the address returned stays valid when the vector grows,
        // until the view is taken out of it.
        views.push_back(std::make_unique<FakeView>(id, caption, this));
        order.push_back(id);
        return views.back().get();
    }

    IDisplayManager* displayManager() override { return m_manager; }
    bool isClosing() override { return closing; }
    void setActive(bool isActive) override { active = isActive; }
    bool isActive() override { return active; }
    // Replaces the list of ids only. With views a, b and the order set to b, a, the display list
    // still gives a, b.
    void setAssetDisplayOrder(const std::vector<std::string>& ids) override { order = ids; }
    const std::vector<std::string>& assetDisplayOrder() override { return order; }
    std::size_t assetDisplayCount() override { return views.size(); }
    IAssetDisplay* assetDisplayById(const std::string& id) override
    {
        // The first match wins, so of two views added under one id the later is not found by it;
        // an unknown id gives null.
        for (auto& view : views)
            if (view->id() == id)
                return view.get();
        return nullptr;
    }
    std::list<IAssetDisplay*> assetDisplayList() override
    {
        std::list<IAssetDisplay*> list;
        for (auto& view : views)
            list.push_back(view.get());
        return list;
    }
    const std::wstring& caption() override { return m_name; }

    bool active = false;
    bool closing = false;
    std::vector<std::string> order;
    std::vector<std::unique_ptr<FakeView>> views;

private:
    std::wstring m_name;
    FakeManager* m_manager;
};

// Defined down here because turning the project pointer into its interface needs the complete
// class; inline lets several sources include this header.
inline IProjectDisplay* FakeView::projectDisplay()
{
    return m_project;
}

}  // namespace tovi::test
