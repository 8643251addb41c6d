#pragma once

#include "FloorPlan.h"

#include <tovi/Base/Items/ContextMenu.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Components/Display/IAssetDisplay.h>
#include <tovi/Components/Display/IDisplayManager.h>
#include <tovi/Components/Display/IProjectDisplay.h>

#include <plix/OwnerPtr.h>

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <list>
#include <memory>
#include <string>
#include <vector>

class PlanProject;
class QPainter;

/// Draws a floor plan: a light grid, walls, door swings and tables, scaled to fit. A right click
/// pops up a menu that shows or hides the grid and clears the plan.
class PlanView : public QWidget, private tovi::IItemEventHandler {
public:
    explicit PlanView(FloorPlan& plan);
    ~PlanView() override;

    /// The plan view under a point of the screen, or null.
    static PlanView* at(const QPoint& globalPoint);
    /// Puts a piece of furniture of `size`, in plan units, and of `family` (as `FloorPlan::Piece`
    /// names it), centred under a point of the screen, where it stands clear of walls, door
    /// swings and other pieces; elsewhere it puts nothing and says why.
    void placeFurniture(const QSizeF& size, const QString& family, const QPoint& globalPoint);
    /// Where a point of the plan is on the screen.
    QPoint globalPointOf(const QPointF& planPoint) const;
    /// The plan's name as the view writes it in its top left corner: whole when it fits on one
    /// line, otherwise cut with an ellipsis at the view's margin.
    QString shownName() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void onCurrentIndexChanged(tovi::ContextMenu* menu) override;
    /// From plan units to the view's pixels: the plan fits the view, centred, at its zoom.
    QTransform planToView() const;
    QFont nameFont() const;
    QRect nameBox() const;
    /// Writes the plan's name in `ink` in the top left corner, on a plate of `paper` that keeps it
    /// clear of whatever is drawn there.
    void paintName(QPainter& painter, const QColor& paper, const QColor& ink) const;

    FloorPlan& m_plan;
    plix::OwnerPtr<tovi::ContextMenu> m_menu;
};

/// One view of a project, as the library's canvas and view tab bar see it.
class PlanAssetDisplay : public tovi::IAssetDisplay {
public:
    PlanAssetDisplay(PlanProject& project, int viewNumber, const std::wstring& caption);
    ~PlanAssetDisplay() override;

    tovi::IProjectDisplay* projectDisplay() override;
    void close() override;
    void activate() override;
    bool isChecked() override { return true; }
    const std::string& id() const override { return m_id; }
    /// The view's own name, and its plan's name with it while every plan's views are shown.
    const std::wstring& caption() override;
    const std::wstring& fullCaption() override { return m_fullCaption; }
    QWidget* qtWidget() override { return m_view; }
    /// Names the view after its plan's new name; the library hears of it from the plan.
    void followPlanCaption();

private:
    PlanProject& m_project;
    std::string m_id;
    std::wstring m_caption;
    std::wstring m_fullCaption;
    QPointer<PlanView> m_view;
};

/// The host's projects, all of them shown in the one main canvas.
class PlanDisplayManager : public tovi::IDisplayManager {
public:
    /// Tells the library when it changes, so that the canvas and the tab bar show the views of
    /// every project, or of the active one again, and that each view's tab names its plan too
    /// while they are shown together.
    void setShowingAllProjects(bool showAll) override;
    bool isShowingAllProjects() override { return m_showAll; }
    std::list<tovi::IProjectDisplay*> projectDisplayList() override;

    /// Tells the library that every project closed, as the drafter ends: the library keeps a list
    /// of them. The projects stay until the manager goes.
    void closeAll();
    /// Opens a new project with one plan view and makes it the active one.
    PlanProject* openProject();
    /// Lets the other projects go before `project` becomes the active one.
    void deactivateAllBut(PlanProject* project);
    PlanProject* activeProject();
    FloorPlan* activePlan();

private:
    std::vector<std::unique_ptr<PlanProject>> m_projects;
    bool m_showAll = false;
};

/// One document: a floor plan and its views.
class PlanProject : public tovi::IProjectDisplay {
public:
    PlanProject(PlanDisplayManager& manager, int number);
    ~PlanProject() override;

    tovi::IDisplayManager* displayManager() override { return &m_manager; }
    bool isClosing() override { return false; }
    void setActive(bool active) override;
    bool isActive() override { return m_active; }
    void setAssetDisplayOrder(const std::vector<std::string>& ids) override { m_order = ids; }
    const std::vector<std::string>& assetDisplayOrder() override { return m_order; }
    std::size_t assetDisplayCount() override { return m_views.size(); }
    tovi::IAssetDisplay* assetDisplayById(const std::string& id) override;
    std::list<tovi::IAssetDisplay*> assetDisplayList() override;
    const std::wstring& caption() override { return m_caption; }

    int number() const { return m_number; }
    FloorPlan& plan() { return m_plan; }
    /// Adds a view and tells the library it opened and is active; without a caption the view is
    /// named by its number.
    void openView(const std::wstring& caption = {});
    /// Tells the library the view closed while it still lives, then lets it go.
    void closeView(PlanAssetDisplay* view);
    /// The widget of a view of this plan that is on the screen, the one brought up last when it
    /// is; null when none is.
    QWidget* shownView();
    /// Notes the view the library was told is active, which comes back when the plan is shown again.
    void noteActive(PlanAssetDisplay* view) { m_lastActive = view; }
    /// Makes this plan the active one, the others not, and tells the library; shows no view.
    void takeOver();
    /// The plan's caption follows its name, or its number while it has none; the library hears of
    /// the new caption of the plan and of each of its views, the view activated last at the end,
    /// which the title and the project button follow.
    void followName();

private:
    PlanDisplayManager& m_manager;
    int m_number;
    std::wstring m_caption;
    bool m_active = false;
    FloorPlan m_plan = FloorPlan::sample();
    std::vector<std::unique_ptr<PlanAssetDisplay>> m_views;
    /// Views closed and not yet deleted: they go once the library has let go of them, or with
    /// the plan when the drafter ends first.
    std::vector<std::unique_ptr<PlanAssetDisplay>> m_closedViews;
    /// What the deletion of a closed view waits on, so that it never comes after the plan.
    QObject m_life;
    std::vector<std::string> m_order;
    int m_viewsOpened = 0;
    PlanAssetDisplay* m_lastActive = nullptr;
};
