/*
 * Keeps a property grid and the active plan in step, in both directions. The constructor builds
 * the rows once and subscribes to two notification channels. A row's edit reaches onEvent and then
 * apply, which copies the plan's look, changes the edited part and hands the copy to setLook; the
 * zoom slider does the same from its own signal. In the other direction, follow writes a plan's
 * look into the rows and listens for its changes. m_plan holds the plan the rows show, so follow
 * does its work only when a different one arrives.
 */
#include "PlanPanels.h"

#include "PlanDocument.h"

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/BaseUtil/ETheme.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/ValueInput/BoolValueInput.h>
#include <tovi/Base/ValueInput/BoolValueInputGroup.h>
#include <tovi/Base/ValueInput/CheckListValueInput.h>
#include <tovi/Base/ValueInput/ListValueInput.h>
#include <tovi/Base/ValueInput/TextValueInput.h>
#include <tovi/Base/ValueInput/WidgetAgentValueInput.h>
#include <tovi/Components/DynamicPanel.h>
#include <tovi/Components/DynamicZone.h>
#include <tovi/Components/WindowTitleBar.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/ValueInputChangeEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/WorkStageSwitchedEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <plix/UniqueString.h>

#include <QCoreApplication>
#include <QPainter>
#include <QSlider>

#include <algorithm>
#include <iterator>

namespace {

/// The zoom slider, ringed in the accent colour while it has the keyboard: the style's own mark
/// is too faint to find.
class ZoomSlider : public QSlider {
public:
    ZoomSlider() : QSlider(Qt::Horizontal) { }

protected:
    // The base class paints first, so that the ring lies on top of the slider instead of under it.
    void paintEvent(QPaintEvent* event) override
    {
        QSlider::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const bool dark = tovi::BaseUtil::currentTheme() == tovi::ETheme::Dark;
        painter.setPen(QPen(dark ? QColor(76, 154, 255) : QColor(31, 107, 208), 2));
        // A 2 pixel pen is centred on its outline, so the rectangle is drawn in by 1 on each side:
        // the left edge at x = 1 paints from 0 to 2 and nothing is clipped.
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 4, 4);
    }
};

// Each row carries one of these ids, and apply switches on them to find which part of the look was
// edited.
enum InputId : std::uint16_t { kName = 1, kWallCount, kDisplay, kGrid, kLayers, kZoom, kWallWidth, kWallStyle };
// Indexed by the choice in the wall width row, so the order must match the "8 cm", "12 cm", "20
// cm" entries built in the constructor. follow searches it the other way, from width to index.
constexpr double kWallWidths[] = {8, 12, 20};
constexpr const wchar_t* kDrawingCommands[] = {L"DrafterWall", L"DrafterDoor", L"DrafterTable", L"DrafterClear"};

// Looks the text up when called; Qt gives the source text back when it has no translation, so "8
// cm" can go through here unmarked.
std::wstring shown(const char* text)
{
    return QCoreApplication::translate("Drafter", text).toStdWString();
}

plix::OwnerPtr<tovi::Info> named(const char* text)
{
    return plix::makeOwner<tovi::Info>(shown(text));
}

std::vector<plix::OwnerPtr<tovi::Info>> entries(std::initializer_list<const char*> texts)
{
    std::vector<plix::OwnerPtr<tovi::Info>> list;
    for (const char* text : texts)
        list.push_back(named(text));
    return list;
}

// Hands a typed input over as its base type, which m_inputs and the display group take. The typed
// raw pointer has to be fetched with get() beforehand, because the owner passed in gives its
// object up here.
template<class T> plix::OwnerPtr<tovi::ValueInputBase> input(plix::OwnerPtr<T> owner)
{
    return plix::OwnerPtr<tovi::ValueInputBase>(owner.release());
}

// Yields null for a null input as well as for one that does not answer to T, so that callers need
// a single test.
template<class T> T* as(tovi::ValueInputBase* input)
{
    return input ? static_cast<T*>(input->QueryObject(T::ClassType())) : nullptr;
}

// Dereferences args without a test; onEvent turns null away before its first call.
template<class Args> Args* as(tovi::INotificationCenterEventArgs* args)
{
    return static_cast<Args*>(args->QueryObject(Args::ClassType()));
}

// No plan gives an empty text, while a plan without walls gives "0".
std::wstring wallCountOf(const FloorPlan* plan)
{
    return plan ? std::to_wstring(plan->walls.size()) : std::wstring();
}

}  // namespace

PlanPanels::PlanPanels(PlanDisplayManager& plans, std::function<void()> planChanged)
    : m_plans(plans), m_planChanged(std::move(planChanged))
{
    auto nameInfo = named(QT_TRANSLATE_NOOP("Drafter", "名称"));
    auto nameInput = plix::makeOwner<tovi::TextValueInput>(kName, L"", false, nameInfo, L"");
    // The typed pointers kept here and below let follow write to the rows; they own nothing, as
    // the owners are passed on to m_inputs.
    m_name = nameInput.get();
    plix::OwnerPtr<tovi::ValueInputBase> name = input(std::move(nameInput));
    auto countInfo = named(QT_TRANSLATE_NOOP("Drafter", "墙数"));
    auto count = plix::makeOwner<tovi::TextValueInput>(kWallCount, L"0", true, countInfo, L"");
    m_wallCount = count.get();
    plix::OwnerPtr<tovi::ValueInputBase> wallCount = input(std::move(count));

    auto displayTitle = named(QT_TRANSLATE_NOOP("Drafter", "显示"));
    auto display = plix::makeOwner<tovi::ValueInputGroup>(kDisplay, displayTitle);
    auto gridInfo = named(QT_TRANSLATE_NOOP("Drafter", "网格"));
    auto gridInput = plix::makeOwner<tovi::BoolValueInput>(kGrid, true, gridInfo);
    m_grid = gridInput.get();
    plix::OwnerPtr<tovi::ValueInputBase> grid = input(std::move(gridInput));
    auto option = plix::makeOwner<tovi::CheckListValueInputOption>();
    option->selectAllCaption = shown(QT_TRANSLATE_NOOP("Drafter", "全部"));
    // Walls, doors, furniture: follow writes the three flags in this order and apply reads them
    // back by position.
    auto layersInput = plix::makeOwner<tovi::CheckListValueInput>(kLayers, named(QT_TRANSLATE_NOOP("Drafter", "图元")),
        entries({QT_TRANSLATE_NOOP("Drafter", "墙"), QT_TRANSLATE_NOOP("Drafter", "门"),
            QT_TRANSLATE_NOOP("Drafter", "家具")}),  // every family, not tables alone
        std::vector<bool> {true, true, true}, option);
    m_layers = layersInput.get();
    plix::OwnerPtr<tovi::ValueInputBase> layers = input(std::move(layersInput));
    auto* slider = new ZoomSlider;
    slider->setRange(50, 200);
    slider->setSingleStep(10);
    // Set before valueChanged is connected, so the starting value of 100 percent is not written
    // into a plan.
    slider->setValue(100);
    slider->setFixedHeight(22);
    m_zoom = slider;
    auto zoomInfo = named(QT_TRANSLATE_NOOP("Drafter", "缩放"));
    plix::OwnerPtr<tovi::ValueInputBase> zoom
        = input(plix::makeOwner<tovi::WidgetAgentValueInput>(kZoom, slider, zoomInfo, true));
    display->add(grid);
    display->add(layers);
    display->add(zoom);
    plix::OwnerPtr<tovi::ValueInputBase> displayGroup = input(std::move(display));

    auto widths = entries({"8 cm", "12 cm", "20 cm"});
    auto widthInfo = named(QT_TRANSLATE_NOOP("Drafter", "墙厚"));
    auto widthInput = plix::makeOwner<tovi::ListValueInput>(kWallWidth, widths, 1, false, widthInfo);
    m_wallWidth = widthInput.get();
    plix::OwnerPtr<tovi::ValueInputBase> wallWidth = input(std::move(widthInput));
    auto styles = entries({QT_TRANSLATE_NOOP("Drafter", "实线"), QT_TRANSLATE_NOOP("Drafter", "虚线")});
    auto styleInfo = named(QT_TRANSLATE_NOOP("Drafter", "线型"));
    auto styleInput = plix::makeOwner<tovi::BoolValueInputGroup>(
        kWallStyle, 0, styles, tovi::ECheckGroupStyle::RadioButtons, styleInfo);
    m_wallStyle = styleInput.get();
    plix::OwnerPtr<tovi::ValueInputBase> wallStyle = input(std::move(styleInput));

    // This list, not the order of construction above, decides the order in which the rows are
    // added.
    for (plix::OwnerPtr<tovi::ValueInputBase>* row : {&name, &wallCount, &wallWidth, &wallStyle, &displayGroup})
        m_inputs.add(*row);
    // Zoom goes to the plan from here, not through apply. When follow moves the slider from 100 to
    // a plan's 150, this runs too and writes 150 back to the active plan, which already has it. An
    // equal value emits no signal.
    QObject::connect(slider, &QSlider::valueChanged, slider, [this](int percent) {
        if (FloorPlan* plan = m_plans.activePlan()) {
            FloorPlan::Look look = plan->look;
            look.zoom = percent;
            plan->setLook(look);
        }
    });
    tovi::NotificationCenter::get()->subscribe(tovi::ENotificationChannel::eOutput, this);
    // The drafter's own project events tell which plan the panels show.
    tovi::NotificationCenter::get()->subscribe(tovi::ENotificationChannel::eInput, this);
}

// The plan can outlive the panels, and its connection calls a lambda that holds this object, so it
// has to be cut here along with both subscriptions.
PlanPanels::~PlanPanels()
{
    tovi::NotificationCenter::get()->unsubscribe(tovi::ENotificationChannel::eOutput, this);
    tovi::NotificationCenter::get()->unsubscribe(tovi::ENotificationChannel::eInput, this);
    QObject::disconnect(m_planConnection);
}

// Asks the arguments for one type after another and acts on the first that answers. The title bar
// is refreshed on every stage switch, the panels only on a switch to the desktop stage.
void PlanPanels::onEvent(tovi::INotificationCenterEventArgs* args)
{
    if (!args)
        return;
    if (as<tovi::GetDynamicPanelEventArgs>(args)) {
        addPanels(args);
    } else if (auto* change = as<tovi::ValueInputChangeEventArgs>(args)) {
        apply(change->valueInput());
    } else if (auto* switched = as<tovi::WorkStagePostSwitchedEventArgs>(args)) {
        followPlansInTitleBar();
        if (switched->newWorkStage() == tovi::EWorkStage::Desktop)
            showPanels();
    } else if (auto* project = as<tovi::ProjectDisplayEventArgs>(args)) {
        if (project->type() == tovi::ProjectDisplayEventArgs::EType::Opened)
            followPlansInTitleBar();
        // Before the panels are first shown an activation can be ignored, since showPanels follows
        // the active plan itself.
        if (m_shown && project->type() == tovi::ProjectDisplayEventArgs::EType::Activated)
            follow(m_plans.activePlan());
    }
}

// The title bar's project drop-down lists the open plans: with none it has nothing to offer, and
// looks so.
void PlanPanels::followPlansInTitleBar()
{
    tovi::WorkBench* bench = tovi::WorkBench::exists() ? tovi::WorkBench::get() : nullptr;
    if (tovi::WindowTitleBar* bar = bench ? bench->windowTitleBar() : nullptr)
        bar->setProjectDropdownEnable(!m_plans.projectDisplayList().empty());
}

// Called only after onEvent has seen that args is a panel request, hence no null test on it. The
// order of the two add calls matters: showPanels fetches the tools at 0 and the properties at 1.
void PlanPanels::addPanels(tovi::INotificationCenterEventArgs* args)
{
    auto* request = as<tovi::GetDynamicPanelEventArgs>(args);
    auto tools = plix::makeOwner<tovi::DynamicPanel>(L"DrafterTools", plix::UniqueString::Find("DrafterTools", true),
        shown(QT_TRANSLATE_NOOP("Drafter", "绘图")), tovi::EItemType::Block);
    auto properties
        = plix::makeOwner<tovi::DynamicPanel>(L"DrafterProperties", plix::UniqueString::Find("DrafterProperties", true),
            shown(QT_TRANSLATE_NOOP("Drafter", "平面图属性")), tovi::EItemType::NameValuePairs);
    request->add(tools);
    request->add(properties);
}

void PlanPanels::showPanels()
{
    // Stands before the early return, so that each return to the desktop stage catches up with the
    // active plan even though the panels are already filled.
    follow(m_plans.activePlan());
    tovi::DynamicZone* zone = tovi::DynamicZone::get();
    if (m_shown || !zone)
        return;
    // Keeps the buttons from being added a second time. It is set only once a zone exists, so
    // without one the next switch to the desktop stage tries again.
    m_shown = true;
    if (tovi::DynamicPanel* tools = zone->refreshDynamicPanelAt(0)) {
        plix::OwnerPtr<tovi::BlockBuilder> builder = tools->blockBuilder();
        for (const wchar_t* key : kDrawingCommands)
            if (builder)
                builder->addButton(key, false, false, nullptr);
    }
    // The panel is given the address of the member itself, so the rows that follow writes to are
    // the ones it was handed.
    if (tovi::DynamicPanel* properties = zone->refreshDynamicPanelAt(1))
        properties->setValueInputSet(&m_inputs);
}

// Accepts null: the old plan is let go and the listener told, but the rows keep their last values.
void PlanPanels::follow(FloorPlan* plan)
{
    if (plan == m_plan)
        return;
    QObject::disconnect(m_planConnection);
    // Set before any row is written, so that a nested call for the same plan, as apply makes,
    // returns at the top.
    m_plan = plan;
    if (m_planChanged)
        m_planChanged();
    if (!plan)
        return;
    // The rows show the plan's look; each setValue updates its row.
    m_name->setValue(plan->look.name.toStdWString());
    m_wallCount->setValue(wallCountOf(plan));
    m_grid->setValue(plan->look.grid);
    // Every row shows this plan's look, or a row left on the last plan's value would neither tell
    // the truth nor react when picked to that value again.
    m_layers->setValue({plan->look.showWalls, plan->look.showDoors, plan->look.showTables});
    // The row takes an index, not a width: 20 is found at position 2. With no match there is no
    // index to set.
    const auto* width = std::find(std::begin(kWallWidths), std::end(kWallWidths), plan->look.wallWidth);
    if (width != std::end(kWallWidths))
        m_wallWidth->setValue(int(width - std::begin(kWallWidths)));
    // 1 is the position of the dashed entry in the style list; apply compares with the same
    // number.
    m_wallStyle->setValue({plan->look.dashedWalls ? 1 : 0, true});
    // The plan view's menu switches the grid as well.
    m_planConnection = QObject::connect(plan, &FloorPlan::changed, plan, [this] {
        m_wallCount->setValue(wallCountOf(m_plan));
        if (m_plan)
            m_grid->setValue(m_plan->look.grid);
        if (m_planChanged)
            m_planChanged();
    });
    if (m_zoom)
        m_zoom->setValue(plan->look.zoom);
}

// Turns one edited row into a new look for the active plan. Without a plan the edit is dropped.
void PlanPanels::apply(tovi::ValueInputBase* changed)
{
    FloorPlan* plan = m_plans.activePlan();
    if (!changed || !plan)
        return;
    follow(plan);
    // Working on a copy keeps the parts of the look that this row does not edit, and the plan gets
    // the result in one setLook call.
    FloorPlan::Look look = plan->look;
    switch (changed->id()) {
    case kName:
        if (auto* text = as<tovi::TextValueInput>(changed))
            look.name = QString::fromStdWString(text->value());
        break;
    case kGrid:
        if (auto* grid = as<tovi::BoolValueInput>(changed))
            look.grid = grid->value();
        break;
    case kLayers:
        // The size is tested before the three positions are read.
        if (auto* layers = as<tovi::CheckListValueInput>(changed); layers && layers->value().size() == 3) {
            look.showWalls = layers->value()[0];
            look.showDoors = layers->value()[1];
            look.showTables = layers->value()[2];
        }
        break;
    case kWallWidth:
        // The index is checked at both ends before it is used on the table; 0 gives 8 and 2 gives
        // 20, while a negative one changes nothing.
        if (auto* width = as<tovi::ListValueInput>(changed);
            width && width->value() >= 0 && width->value() < int(std::size(kWallWidths)))
            look.wallWidth = kWallWidths[width->value()];
        break;
    case kWallStyle:
        if (auto* style = as<tovi::BoolValueInputGroup>(changed))
            look.dashedWalls = style->value().first == 1;
        break;
    default:
        // Returns instead of breaking, so that the wall count, the group and the zoom, which have
        // no case here, do not cause a setLook.
        return;
    }
    plan->setLook(look);
}
