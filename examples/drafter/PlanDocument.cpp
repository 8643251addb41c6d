#include "PlanDocument.h"

#include "Notices.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/BaseUtil/ETheme.h>
#include <tovi/Components/Qt/Window/QtWorkBenchWindow.h>
#include <tovi/Components/Utility/ProjectDropDownButton.h>
#include <tovi/Components/WindowTitleBar.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>
#include <tovi/ToolDefinitions/ToolDefinitionManager.h>
#include <tovi/Util/Utility/Utility.h>

#include <plix/UniqueString.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>
#include <QTransform>

#include <algorithm>
#include <cmath>

namespace {

/// The colours of a drawing, one set for each theme.
struct PlanColours {
    QColor paper;
    QColor grid;
    QColor wall;
    QColor door;
    QColor table;
};

const PlanColours kLightPlan {{250, 251, 252}, {226, 230, 236}, {45, 52, 64}, {31, 107, 208}, {191, 218, 249}};
const PlanColours kDarkPlan {{30, 32, 36}, {46, 50, 57}, {201, 206, 214}, {76, 154, 255}, {43, 74, 111}};
constexpr double kGridStep = 50;

// The rows of a plan view's menu.
constexpr int kGridEntry = 0;
constexpr int kClearEntry = 2;

template<class Args, class Target> void sendToLibrary(typename Args::EType type, Target* target)
{
    Args args(type, target);
    tovi::NotificationCenter::get()->send(tovi::ENotificationChannel::eInput, &args);
}

std::wstring shownText(const char* text)
{
    return QCoreApplication::translate("Drafter", text).toStdWString();
}

/// The title of a plan shown without a view: the application's own, and the project button
/// the plan's name.
void titleWithoutView(const std::wstring& planCaption)
{
    tovi::WorkBench* bench = tovi::WorkBench::exists() ? tovi::WorkBench::get() : nullptr;
    tovi::WindowTitleBar* bar = bench ? bench->windowTitleBar() : nullptr;
    if (!bar)
        return;
    bar->setWindowTitle(bench->defaultWindowTitle());
    if (tovi::QtWorkBenchWindow* window = bench->qtWorkBenchWindow())
        window->setWindowTitle(QString::fromStdWString(bench->defaultWindowTitle()));
    if (auto* button = dynamic_cast<tovi::ProjectDropDownButton*>(
            tovi::ToolDefinitionManager::get()->toolDefinitionBy(tovi::ProjectDropDownButton::kKey)))
        button->setButtonText(planCaption);
}

/// The main title and the project button follow the view made active last; when that one closes
/// and no other view takes its place, they show the plan without a view.
void forgetTitle(const std::wstring& caption, const std::wstring& planCaption)
{
    tovi::WorkBench* bench = tovi::WorkBench::get();
    tovi::WindowTitleBar* bar = bench ? bench->windowTitleBar() : nullptr;
    if (bar && bar->windowTitle() == caption)
        titleWithoutView(planCaption);
}

}  // namespace

PlanView::PlanView(FloorPlan& plan) : m_plan(plan)
{
    setAutoFillBackground(false);
    // The canvas hands the keyboard to the view as the pointer moves over it, so that typed
    // hotkeys reach it; a plain widget only hears of moves while tracking them.
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
    QObject::connect(&plan, &FloorPlan::changed, this, qOverload<>(&QWidget::update));
}

PlanView::~PlanView() = default;

PlanView* PlanView::at(const QPoint& globalPoint)
{
    for (QWidget* widget = QApplication::widgetAt(globalPoint); widget; widget = widget->parentWidget())
        if (auto* view = dynamic_cast<PlanView*>(widget))
            return view;
    return nullptr;
}

void PlanView::placeFurniture(const QSizeF& size, const QString& family, const QPoint& globalPoint)
{
    const QPointF centre = planToView().inverted().map(QPointF(mapFromGlobal(globalPoint)));
    const QRectF place(centre - QPointF(size.width() / 2, size.height() / 2), size);
    if (!m_plan.standsClear(place)) {
        notices::announce(
            QCoreApplication::translate("Drafter", "那里放不下：家具不能压在墙、门的开启范围或别的家具上。")
                .toStdWString(),
            tovi::AnnouncementLevel::Info);
        return;
    }
    m_plan.addFurniture({place, family});
}

QPoint PlanView::globalPointOf(const QPointF& planPoint) const
{
    return mapToGlobal(planToView().map(planPoint).toPoint());
}

QTransform PlanView::planToView() const
{
    const QRectF extent = m_plan.bounds();
    const double scale = std::min(width() / extent.width(), height() / extent.height()) * m_plan.look.zoom / 100.0;
    QTransform transform;
    transform.translate(width() / 2.0, height() / 2.0);
    transform.scale(scale, scale);
    transform.translate(-extent.center().x(), -extent.center().y());
    return transform;
}

void PlanView::contextMenuEvent(QContextMenuEvent* event)
{
    if (!m_menu) {
        // Every view has a menu of its own, under a key of its own.
        static int s_menus = 0;
        m_menu = plix::makeOwner<tovi::ContextMenu>(
            plix::UniqueString::Find("DrafterPlanMenu" + std::to_string(++s_menus)));
        m_menu->setEventHandler(this);
        m_menu->addEntry();
        m_menu->addSeparator();
        m_menu->addEntry()->setCaption(shownText(QT_TRANSLATE_NOOP("Drafter", "清空")));
    }
    // A menu takes its colours from the theme when its look is set: it follows a theme that
    // changed since it was last up.
    m_menu->changeAppearanceSetting([](tovi::AppearanceSetting* setting) {
        if (setting)
            setting->setStyle(tovi::AppearanceSetting::EStyle::ContextMenu);
    });
    // The menu reads its rows afresh at each popup: the grid row says what it will do now.
    if (auto* grid = tovi::itemCast<tovi::DropdownMenuEntry>(m_menu->rawContents()[kGridEntry]))
        grid->setCaption(m_plan.look.grid ? shownText(QT_TRANSLATE_NOOP("Drafter", "隐藏网格"))
                                          : shownText(QT_TRANSLATE_NOOP("Drafter", "显示网格")));
    m_menu->popup(event->globalPos().x(), event->globalPos().y());
    event->accept();
}

void PlanView::onCurrentIndexChanged(tovi::ContextMenu* menu)
{
    if (menu->currentIndex() == kGridEntry) {
        FloorPlan::Look look = m_plan.look;
        look.grid = !look.grid;
        m_plan.setLook(look);
    } else if (menu->currentIndex() == kClearEntry) {
        // Asked as the ribbon's Clear asks, once the menu has gone: the board runs a loop of its own.
        QTimer::singleShot(0, this, [this] { notices::clearAfterAsking(m_plan); });
    }
}

void PlanView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const PlanColours& colours = tovi::BaseUtil::currentTheme() == tovi::ETheme::Dark ? kDarkPlan : kLightPlan;
    painter.fillRect(rect(), colours.paper);
    const FloorPlan::Look& look = m_plan.look;
    const QTransform transform = planToView();
    const double scale = transform.m11();
    painter.setTransform(transform);

    if (look.grid) {
        // The grid covers the whole view, however its shape differs from the plan's.
        const QRectF paper = painter.transform().inverted().mapRect(QRectF(rect()));
        painter.setPen(QPen(colours.grid, 1 / scale));
        for (double x = std::floor(paper.left() / kGridStep) * kGridStep; x < paper.right(); x += kGridStep)
            painter.drawLine(QPointF(x, paper.top()), QPointF(x, paper.bottom()));
        for (double y = std::floor(paper.top() / kGridStep) * kGridStep; y < paper.bottom(); y += kGridStep)
            painter.drawLine(QPointF(paper.left(), y), QPointF(paper.right(), y));
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(colours.table);
    for (const FloorPlan::Piece& piece : look.showTables ? m_plan.furniture : std::vector<FloorPlan::Piece>())
        painter.drawRoundedRect(piece.place, 8, 8);

    const QColor wall = m_plan.wallColour.isValid() ? m_plan.wallColour : colours.wall;
    QPen wallPen(wall, look.wallWidth, Qt::SolidLine, look.dashedWalls ? Qt::FlatCap : Qt::SquareCap);
    if (look.dashedWalls)
        wallPen.setDashPattern({1.5, 1});  // in wall widths: short blocks, whatever the width
    painter.setPen(wallPen);
    for (const QLineF& wall : look.showWalls ? m_plan.walls : std::vector<QLineF>())
        painter.drawLine(wall);

    painter.setBrush(Qt::NoBrush);
    for (const FloorPlan::Door& door : look.showDoors ? m_plan.doors : std::vector<FloorPlan::Door>()) {
        const QPointF along = door.inVerticalWall ? QPointF(0, door.width) : QPointF(door.width, 0);
        const QPointF across = door.inVerticalWall ? QPointF(door.width, 0) : QPointF(0, door.width);
        painter.setPen(QPen(colours.paper, look.wallWidth + 2, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QLineF(door.at, door.at + along));
        painter.setPen(QPen(colours.door, 3, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(QLineF(door.at, door.at + across));
        // The swing: a quarter circle from the leaf's tip to the far end of the opening.
        const QRectF circle(door.at - QPointF(door.width, door.width), QSizeF(2 * door.width, 2 * door.width));
        painter.setPen(QPen(colours.door, 1.5, Qt::DashLine));
        painter.drawArc(circle, door.inVerticalWall ? 0 : -90 * 16, door.inVerticalWall ? -90 * 16 : 90 * 16);
    }

    if (!look.showWalls && !look.showDoors && !look.showTables) {
        // A plan with every family hidden would look empty: say why, and where to show them again.
        painter.resetTransform();
        painter.setPen(colours.wall);
        painter.drawText(rect().adjusted(24, 24, -24, -24), Qt::AlignCenter | Qt::TextWordWrap,
            QCoreApplication::translate("Drafter", "墙、门和家具都已隐藏：在“图元”中勾选要显示的内容。"));
    }

    if (!look.name.isEmpty())
        paintName(painter, colours.paper, colours.wall);
}

void PlanView::paintName(QPainter& painter, const QColor& paper, const QColor& ink) const
{
    // The name stands on a piece of paper of its own: zoomed in, walls and furniture reach the
    // corner, and the name, in the walls' ink, would sink into them.
    constexpr int kPlatePadding = 6;
    painter.resetTransform();
    painter.setFont(nameFont());
    const QString name = shownName();
    const QRect text
        = painter.fontMetrics().boundingRect(nameBox(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, name);
    painter.setPen(Qt::NoPen);
    painter.setBrush(paper);
    painter.drawRoundedRect(text.adjusted(-kPlatePadding, -kPlatePadding / 2, kPlatePadding, kPlatePadding / 2), 4, 4);
    painter.setPen(ink);
    painter.drawText(nameBox(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, name);
}

QFont PlanView::nameFont() const
{
    QFont font = this->font();
    font.setPixelSize(16);
    return font;
}

QRect PlanView::nameBox() const
{
    return rect().adjusted(16, 12, -16, -12);
}

QString PlanView::shownName() const
{
    return QFontMetrics(nameFont()).elidedText(m_plan.look.name, Qt::ElideRight, std::max(nameBox().width(), 0));
}

PlanAssetDisplay::PlanAssetDisplay(PlanProject& project, int viewNumber, const std::wstring& caption)
    : m_project(project),
      m_id(std::to_string(project.number()) + "-" + std::to_string(viewNumber)),
      m_caption(caption),
      m_fullCaption(project.caption() + L" - " + caption),
      m_view(new PlanView(project.plan()))
{
}

PlanAssetDisplay::~PlanAssetDisplay()
{
    delete m_view.data();
}

void PlanAssetDisplay::followPlanCaption()
{
    m_fullCaption = m_project.caption() + L" - " + m_caption;
}

const std::wstring& PlanAssetDisplay::caption()
{
    return m_project.displayManager()->isShowingAllProjects() ? m_fullCaption : m_caption;
}

tovi::IProjectDisplay* PlanAssetDisplay::projectDisplay()
{
    return &m_project;
}

void PlanAssetDisplay::close()
{
    m_project.closeView(this);
}

void PlanAssetDisplay::activate()
{
    m_project.noteActive(this);
    // The plan of the view brought up is the one the commands and panels act on, also while
    // every plan's views are shown together: a tab, the list of views or a click in a tile may
    // bring up another plan's view.
    if (!m_project.isActive())
        m_project.takeOver();
    sendToLibrary<tovi::AssetDisplayEventArgs>(tovi::AssetDisplayEventArgs::EType::Activated, this);
}

void PlanDisplayManager::setShowingAllProjects(bool showAll)
{
    if (showAll == m_showAll)
        return;
    m_showAll = showAll;
    tovi::DisplayManagerEventArgs args(tovi::DisplayManagerEventArgs::EType::ShowAllChanged, this);
    tovi::NotificationCenter::get()->send(tovi::ENotificationChannel::eInput, &args);
    // The tabs made before the change keep the names they were made with until told.
    for (tovi::IProjectDisplay* project : projectDisplayList())
        for (tovi::IAssetDisplay* view : project->assetDisplayList())
            sendToLibrary<tovi::AssetDisplayEventArgs>(tovi::AssetDisplayEventArgs::EType::CaptionChanged, view);
}

void PlanDisplayManager::closeAll()
{
    for (const auto& project : m_projects)
        sendToLibrary<tovi::ProjectDisplayEventArgs>(tovi::ProjectDisplayEventArgs::EType::Closed, project.get());
}

std::list<tovi::IProjectDisplay*> PlanDisplayManager::projectDisplayList()
{
    std::list<tovi::IProjectDisplay*> projects;
    for (const auto& project : m_projects)
        projects.push_back(project.get());
    return projects;
}

PlanProject* PlanDisplayManager::openProject()
{
    m_projects.push_back(std::make_unique<PlanProject>(*this, static_cast<int>(m_projects.size()) + 1));
    PlanProject* project = m_projects.back().get();
    sendToLibrary<tovi::ProjectDisplayEventArgs>(tovi::ProjectDisplayEventArgs::EType::Opened, project);
    project->setActive(true);
    project->openView(shownText(QT_TRANSLATE_NOOP("Drafter", "首层")));
    return project;
}

void PlanDisplayManager::deactivateAllBut(PlanProject* project)
{
    for (const auto& other : m_projects) {
        if (other.get() != project)
            other->setActive(false);
    }
}

PlanProject* PlanDisplayManager::activeProject()
{
    for (const auto& project : m_projects) {
        if (project->isActive())
            return project.get();
    }
    return nullptr;
}

FloorPlan* PlanDisplayManager::activePlan()
{
    PlanProject* project = activeProject();
    return project ? &project->plan() : nullptr;
}

PlanProject::PlanProject(PlanDisplayManager& manager, int number)
    : m_manager(manager),
      m_number(number),
      m_caption(QCoreApplication::translate("Drafter", "平面图 %1").arg(number).toStdWString())
{
    m_plan.title = QString::fromStdWString(m_caption);
    QObject::connect(&m_plan, &FloorPlan::changed, &m_plan, [this] { followName(); });
}

void PlanProject::followName()
{
    const QString name = m_plan.look.name.trimmed();
    const std::wstring caption = name.isEmpty()
        ? QCoreApplication::translate("Drafter", "平面图 %1").arg(m_number).toStdWString()
        : name.toStdWString();
    if (caption == m_caption)
        return;
    m_caption = caption;
    m_plan.title = QString::fromStdWString(m_caption);
    sendToLibrary<tovi::ProjectDisplayEventArgs>(tovi::ProjectDisplayEventArgs::EType::CaptionChanged, this);
    for (const auto& view : m_views) {
        view->followPlanCaption();
        if (view.get() != m_lastActive)
            sendToLibrary<tovi::AssetDisplayEventArgs>(tovi::AssetDisplayEventArgs::EType::CaptionChanged, view.get());
    }
    if (m_lastActive)
        sendToLibrary<tovi::AssetDisplayEventArgs>(tovi::AssetDisplayEventArgs::EType::CaptionChanged, m_lastActive);
    else if (m_active)
        titleWithoutView(m_caption);
}

PlanProject::~PlanProject() = default;

void PlanProject::setActive(bool active)
{
    if (!active) {
        if (m_active) {
            m_active = false;
            sendToLibrary<tovi::ProjectDisplayEventArgs>(tovi::ProjectDisplayEventArgs::EType::Deactivated, this);
        }
        return;
    }
    if (!m_active) {
        // The view that was active in this plan last is shown again.
        takeOver();
        if (m_lastActive)
            m_lastActive->activate();
        else
            titleWithoutView(m_caption);  // not the last plan's view
    }
    // A plan picked in the project drop-down is shown, also from the welcome page; a new plan
    // is shown once its first view is open.
    tovi::WorkBench* bench = tovi::WorkBench::exists() ? tovi::WorkBench::get() : nullptr;
    if (bench && !m_views.empty() && bench->workStage() == tovi::EWorkStage::WelcomePanel) {
        bench->setWorkStage(tovi::EWorkStage::Desktop);
        // The welcome page took the view's caption off the title; the view's activation brings it back.
        if (m_lastActive)
            m_lastActive->activate();
    }
    // The plan's commands are enabled only while one of its views is on the screen.
    tovi::Utility::refreshStatus();
}

void PlanProject::takeOver()
{
    // One plan is active at a time: the canvas and the tab bar let the other's views go first,
    // then take this plan's.
    m_manager.deactivateAllBut(this);
    m_active = true;
    sendToLibrary<tovi::ProjectDisplayEventArgs>(tovi::ProjectDisplayEventArgs::EType::Activated, this);
}

tovi::IAssetDisplay* PlanProject::assetDisplayById(const std::string& id)
{
    for (const auto& view : m_views) {
        if (view->id() == id)
            return view.get();
    }
    return nullptr;
}

std::list<tovi::IAssetDisplay*> PlanProject::assetDisplayList()
{
    std::list<tovi::IAssetDisplay*> views;
    for (const auto& view : m_views)
        views.push_back(view.get());
    return views;
}

void PlanProject::openView(const std::wstring& caption)
{
    const int number = ++m_viewsOpened;
    const std::wstring name
        = caption.empty() ? QCoreApplication::translate("Drafter", "视图 %1").arg(number).toStdWString() : caption;
    m_views.push_back(std::make_unique<PlanAssetDisplay>(*this, number, name));
    m_order.push_back(m_views.back()->id());
    PlanAssetDisplay* view = m_views.back().get();
    sendToLibrary<tovi::AssetDisplayEventArgs>(tovi::AssetDisplayEventArgs::EType::Opened, view);
    view->activate();
}

void PlanProject::closeView(PlanAssetDisplay* view)
{
    auto found = std::find_if(m_views.begin(), m_views.end(), [view](const auto& one) { return one.get() == view; });
    if (found == m_views.end())
        return;
    sendToLibrary<tovi::AssetDisplayEventArgs>(tovi::AssetDisplayEventArgs::EType::Closed, view);
    m_order.erase(std::remove(m_order.begin(), m_order.end(), view->id()), m_order.end());
    m_closedViews.push_back(std::move(*found));
    m_views.erase(found);
    if (m_lastActive == view)
        m_lastActive = nullptr;
    // The view goes, and a window left without views closes, once the library has let go of it.
    QTimer::singleShot(0, &m_life, [this, view] {
        auto closed = std::find_if(
            m_closedViews.begin(), m_closedViews.end(), [view](const auto& one) { return one.get() == view; });
        if (closed == m_closedViews.end())
            return;
        const std::wstring caption = view->fullCaption();
        m_closedViews.erase(closed);
        sendToLibrary<tovi::ProjectDisplayEventArgs>(tovi::ProjectDisplayEventArgs::EType::ViewsChanged, this);
        forgetTitle(caption, m_caption);
        // The plan's commands are disabled once no view of it is left on the screen.
        tovi::Utility::refreshStatus();
    });
}

QWidget* PlanProject::shownView()
{
    // The view brought up last comes first: while views are tiled, several are on the screen.
    if (QWidget* widget = m_lastActive ? m_lastActive->qtWidget() : nullptr; widget && widget->isVisible())
        return widget;
    for (const auto& view : m_views) {
        if (QWidget* widget = view->qtWidget(); widget && widget->isVisible())
            return widget;
    }
    return nullptr;
}
