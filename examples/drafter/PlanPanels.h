#pragma once

#include <tovi/Base/ValueInput/ValueInputGroup.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>

#include <QMetaObject>
#include <QPointer>

#include <functional>

class FloorPlan;
class PlanDisplayManager;
class QSlider;

namespace tovi {
class BoolValueInput;
class BoolValueInputGroup;
class CheckListValueInput;
class ListValueInput;
class TextValueInput;
}  // namespace tovi

/// The drafter's two panels in the library's dynamic zone: a property grid that edits how the
/// active plan is drawn, with one row of each kind of value input and a collapsible group, and
/// a block of drawing buttons. They are handed to the zone when it asks and shown once the
/// project stage first opens; every edit arrives as one `ValueInputChangeEventArgs`.
class PlanPanels : public tovi::INotificationCenterEventHandler {
public:
    /// `planChanged` runs whenever the active plan or what it holds changes.
    PlanPanels(PlanDisplayManager& plans, std::function<void()> planChanged);
    ~PlanPanels() override;

    void onEvent(tovi::INotificationCenterEventArgs* args) override;

private:
    void followPlansInTitleBar();
    void addPanels(tovi::INotificationCenterEventArgs* args);
    void showPanels();
    void follow(FloorPlan* plan);
    void apply(tovi::ValueInputBase* input);

    PlanDisplayManager& m_plans;
    std::function<void()> m_planChanged;
    tovi::ValueInputSet m_inputs;
    tovi::TextValueInput* m_name = nullptr;
    tovi::TextValueInput* m_wallCount = nullptr;
    tovi::BoolValueInput* m_grid = nullptr;
    tovi::CheckListValueInput* m_layers = nullptr;
    tovi::ListValueInput* m_wallWidth = nullptr;
    tovi::BoolValueInputGroup* m_wallStyle = nullptr;
    QPointer<QSlider> m_zoom;
    QPointer<FloorPlan> m_plan;
    QMetaObject::Connection m_planConnection;
    bool m_shown = false;
};
