/*
 * Builds the drafter's commands and carries out their clicks. The constructor runs three groups of
 * registrations, and each registration ends in `add`, which translates the texts and keeps the
 * finished `DrafterCommand` in `m_commands`. Commands that edit a plan go through `addOnPlan`, so
 * one lookup, `planOnScreen`, decides both whether a button is enabled and which plan a click
 * changes. The edits themselves are `FloorPlan` calls, whose result picks the notice that the user
 * gets. `ViewWindowCommands` is a separate route: it takes ids as strings and passes them to the
 * view tab bar.
 */
#include "Commands.h"

#include "FurnitureLibrary.h"

#include "Notices.h"
#include "PlanDocument.h"
#include "PlanExport.h"

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Components/ColorPicker.h>
#include <tovi/Components/ViewTabBar.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/Util/Utility/Utility.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QPointer>
#include <QRandomGenerator>
#include <QStandardPaths>

namespace {

// Looks the text up in the context "Drafter", the same one that the QT_TRANSLATE_NOOP marks name.
// The marks only tag a literal and leave it unchanged, so a text under another context would come
// back untranslated.
QString shown(const char* text)
{
    return QApplication::translate("Drafter", text);
}

// In centimetres, like the plan. With the 10 that a door keeps clear of either end, a wall must be
// at least 100 long to take one.
constexpr double kDoorWidth = 80;
// On the 900 by 600 sheet, a wall running across therefore starts at an x from 0 up to 700, and
// one running down at a y from 0 up to 400.
constexpr double kWallLength = 200;

/// The screen rectangle of the ribbon button under the pointer, which a command's click comes
/// from; a point at the pointer when there is none.
QRect clickedButton()
{
    // `widgetAt` gives the innermost widget, which may be a child inside the button, so the
    // parents are climbed until a button turns up.
    for (QWidget* widget = QApplication::widgetAt(QCursor::pos()); widget; widget = widget->parentWidget()) {
        if (qobject_cast<QAbstractButton*>(widget))
            return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    }
    return QRect(QCursor::pos(), QSize(1, 1));
}

/// A piece added while its family is hidden under Elements cannot be seen: the user is told.
void tellWhenHidden(bool familyShown, const char* text)
{
    if (!familyShown)
        notices::announce(shown(text).toStdWString(), tovi::AnnouncementLevel::Info);
}

}  // namespace

// `available` may be left empty; `action` may not, since a click calls it without a check.
DrafterCommand::DrafterCommand(const wchar_t* key, const std::wstring& caption, const std::wstring& tooltip,
    const std::wstring& icon, std::function<void()> action, std::function<bool()> available)
    : ButtonToolDefinition(key, false, plix::OwnerPtr<tovi::Info>(new tovi::Info(caption, tooltip, icon))),
      m_action(std::move(action)),
      m_available(std::move(available))
{
}

// Does not consult `m_available`: a caller other than an enabled button gets here too, as
// `Drafter::newPlan` does, so an action that needs a plan has to check for it itself.
void DrafterCommand::onClicked()
{
    const std::wstring id = key();
    tovi::Utility::setExecutingCommand(id, true, nullptr);
    m_action();
    tovi::Utility::setExecutingCommand(id, false, nullptr);
}

void DrafterCommand::onRefreshStatus()
{
    // An empty function tests false, and the button's state is then left alone.
    if (m_available)
        buttonControl()->setEnabled(m_available());
}

// The actions capture `this` and reach the plans through `m_plans`, so this object must stay at
// its address and the plan manager must outlive it.
Commands::Commands(PlanDisplayManager& plans) : m_plans(plans)
{
    addPlanCommands();
    addDrawingCommands();
    addToolCommands();
}

FloorPlan* Commands::planOnScreen()
{
    // A typed hotkey on the welcome page, or once the plan's last view closed, would edit a plan
    // that is not on the screen.
    const tovi::WorkBench* bench = tovi::WorkBench::exists() ? tovi::WorkBench::get() : nullptr;
    if (!bench || bench->workStage() != tovi::EWorkStage::Desktop)
        return nullptr;
    // A project can be active with no view shown; that counts as no plan. The pointer belongs to
    // the project, so callers fetch it anew for each use instead of keeping it.
    PlanProject* project = m_plans.activeProject();
    return project && project->shownView() ? &project->plan() : nullptr;
}

void Commands::addOnPlan(const wchar_t* key, const char* caption, const char* tooltip, const wchar_t* icon,
    std::function<void(FloorPlan&)> edit)
{
    add(
        key, caption, tooltip, icon,
        [this, edit = std::move(edit)] {
            // Asked again at the click, because the enabled state dates from the last refresh and
            // does not hold back a direct call.
            if (FloorPlan* plan = planOnScreen())
                edit(*plan);
        },
        [this] { return planOnScreen() != nullptr; });
}

void Commands::addPlanCommands()
{
    add(L"DrafterNewPlan", QT_TRANSLATE_NOOP("Drafter", "新建平面图"), QT_TRANSLATE_NOOP("Drafter", "新建一个平面图"),
        L":/drafter/icons/plan", [this] {
            // The project is opened before the stage changes, so the desktop already has a plan
            // when it comes up from the welcome page.
            m_plans.openProject();
            if (tovi::WorkBench* bench = tovi::WorkBench::get())
                bench->setWorkStage(tovi::EWorkStage::Desktop);
        });
    add(L"DrafterNewView", QT_TRANSLATE_NOOP("Drafter", "新建视图"),
        QT_TRANSLATE_NOOP("Drafter", "为当前平面图再开一个视图；把它的标签拖出标签栏，它就有了自己的窗口"),
        L":/drafter/icons/view", [this] {
            if (PlanProject* project = m_plans.activeProject())
                project->openView();
        });
    add(L"DrafterHome", QT_TRANSLATE_NOOP("Drafter", "欢迎页"), QT_TRANSLATE_NOOP("Drafter", "回到欢迎页"),
        L":/drafter/icons/home", [] {
            if (tovi::WorkBench* bench = tovi::WorkBench::get())
                bench->setWorkStage(tovi::EWorkStage::WelcomePanel);
        });
}

void Commands::addDrawingCommands()
{
    addOnPlan(L"DrafterWall", QT_TRANSLATE_NOOP("Drafter", "墙"), QT_TRANSLATE_NOOP("Drafter", "添加一面墙"),
        L":/drafter/icons/wall", [](FloorPlan& plan) {
            // The wall is tried at random places, keeping half its drawn width plus 5 from
            // furniture and door swings: 11 at the default width of 12. False means that 400 tries
            // all failed and the plan is unchanged.
            if (!plan.addWallWhereItFits(kWallLength))
                notices::announce(shown(QT_TRANSLATE_NOOP("Drafter", "平面图上没有地方再画一面墙了")).toStdWString(),
                    tovi::AnnouncementLevel::Info);
            else
                tellWhenHidden(plan.look.showWalls,
                    QT_TRANSLATE_NOOP("Drafter", "已添加一面墙，但墙已隐藏：在“图元”中勾选“墙”即可看到。"));
        });
    addOnPlan(L"DrafterDoor", QT_TRANSLATE_NOOP("Drafter", "门"), QT_TRANSLATE_NOOP("Drafter", "在墙上开一扇门"),
        L":/drafter/icons/door", [](FloorPlan& plan) {
            // Only walls that run exactly across or down can take a door, so a plan whose walls
            // are all slanted or too short fails here and gets the second of the two refusals
            // below.
            if (plan.addDoorInAWall(kDoorWidth)) {
                tellWhenHidden(plan.look.showDoors,
                    QT_TRANSLATE_NOOP("Drafter", "已添加一扇门，但门已隐藏：在“图元”中勾选“门”即可看到。"));
                return;
            }
            notices::announce(plan.walls.empty()
                    ? shown(QT_TRANSLATE_NOOP("Drafter", "没有能开门的墙：先画一面墙")).toStdWString()
                    : shown(QT_TRANSLATE_NOOP("Drafter", "墙上没有地方再开一扇门了")).toStdWString(),
                tovi::AnnouncementLevel::Info);
        });
    addOnPlan(L"DrafterTable", QT_TRANSLATE_NOOP("Drafter", "桌子"), QT_TRANSLATE_NOOP("Drafter", "放一张桌子"),
        L":/drafter/icons/table", [](FloorPlan& plan) {
            // The size is the table type picked last in the furniture library.
            if (!plan.addFurnitureWhereItFits(FurnitureLibrary::tableSize(), FurnitureLibrary::tableFamily()))
                notices::announce(shown(QT_TRANSLATE_NOOP("Drafter", "平面图上没有地方再放一张桌子了")).toStdWString(),
                    tovi::AnnouncementLevel::Info);
            else
                tellWhenHidden(plan.look.showTables,
                    QT_TRANSLATE_NOOP("Drafter", "已放一张桌子，但家具已隐藏：在“图元”中勾选“家具”即可看到。"));
        });
    addOnPlan(L"DrafterClear", QT_TRANSLATE_NOOP("Drafter", "清空"), QT_TRANSLATE_NOOP("Drafter", "清空平面图"),
        L":/drafter/icons/clear", &notices::clearAfterAsking);
    addOnPlan(L"DrafterWallColour", QT_TRANSLATE_NOOP("Drafter", "墙颜色"),
        QT_TRANSLATE_NOOP("Drafter", "选择墙的颜色"), L":/drafter/icons/colour", [](FloorPlan& plan) {
            // The picker stays up while the user tries colours; each pick recolours the walls.
            QPointer<FloorPlan> target(&plan);
            // The popup's callback can run long after this click has returned, when the plan may
            // be gone; the `QPointer` turns null then and the pick is dropped.
            tovi::ColorPicker* picker = tovi::ColorPicker::getInstance();
            // An invalid colour means that the walls follow the theme's ink, so there is nothing
            // to preset in the picker.
            const QColor current = plan.wallColour;
            if (current.isValid())
                picker->setColor(current.red(), current.green(), current.blue(), 255);
            picker->popup(clickedButton(), [target](const tovi::Color& colour) {
                if (target)
                    target->setWallColour(QColor(colour.red(), colour.green(), colour.blue()));
            });
        });
}

void Commands::addToolCommands()
{
    add(
        L"DrafterExport", QT_TRANSLATE_NOOP("Drafter", "导出"), QT_TRANSLATE_NOOP("Drafter", "把平面图导出为图片"),
        L":/drafter/icons/export",
        [this] {
            // `planOnScreen` serves as the test only; the export needs the project for its number
            // and view. A non-null answer also guarantees that `shownView` is not null.
            PlanProject* project = planOnScreen() ? m_plans.activeProject() : nullptr;
            if (!project)
                return;
            const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
            // The folder may not exist yet; `mkpath` makes it with any missing parents and accepts
            // one that is already there. Project 2 is then written to plan-2.png, the same name at
            // every export.
            QDir().mkpath(folder);
            // Each plan has a picture of its own: a second plan's export must not replace the first's.
            PlanExport::start(
                project->plan(), project->shownView(), folder + QStringLiteral("/plan-%1.png").arg(project->number()));
        },
        [this] { return planOnScreen() != nullptr; });
    add(L"DrafterHelp", QT_TRANSLATE_NOOP("Drafter", "帮助"), QT_TRANSLATE_NOOP("Drafter", "Drafter 怎么用"),
        L":/images/Help", &notices::showHelp);
    // The application button of the title bar, with the library's picture.
    add(L"DrafterAbout", QT_TRANSLATE_NOOP("Drafter", "关于 Drafter"), QT_TRANSLATE_NOOP("Drafter", "关于 Drafter"),
        L":/images/Application/YRT", &notices::showHelp);
    add(L"DrafterPreferences", QT_TRANSLATE_NOOP("Drafter", "界面风格"),
        QT_TRANSLATE_NOOP("Drafter", "选择浅色或深色界面"), L":/drafter/icons/theme", [] {
            if (tovi::WorkBench* bench = tovi::WorkBench::get())
                bench->showPreferenceSettingDialog();
        });
}

void Commands::add(const wchar_t* key, const char* caption, const char* tooltip, const wchar_t* icon,
    std::function<void()> action, std::function<bool()> available)
{
    // Translation happens once, as the command is made, so a translator has to be installed before
    // `Commands` is constructed.
    const auto shown = [](const char* text) { return QApplication::translate("Drafter", text).toStdWString(); };
    // Held by pointer, so a command keeps its address when the vector grows.
    m_commands.push_back(std::make_unique<DrafterCommand>(
        key, shown(caption), shown(tooltip), icon, std::move(action), std::move(available)));
}

bool ViewWindowCommands::RunCommand(const std::wstring& id)
{
    // The result says whether the id was handled: false without a tab bar or for an unknown id.
    // Ids must match exactly, case included.
    tovi::ViewTabBar* bar = tovi::ViewTabBar::get();
    if (!bar)
        return false;
    // The view tab bar's buttons ask for these by id.
    if (id == L"quorTileWindowCmd")
        bar->tileIsolatedWindows();
    else if (id == L"toviRetrieveAllIsolatedWindow")
        bar->retrieveIsolatedWindows();
    else if (id == L"toviShowMoreWindow")
        bar->popupShowMoreList();
    else
        return false;
    return true;
}
