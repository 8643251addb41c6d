#pragma once

#include "FurnitureLibrary.h"

#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Components/IPalletEventHandler.h>

#include <plix/OwnerPtr.h>

#include <QPointer>

class PlanDisplayManager;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

namespace tovi {
class Pallet;
class QtTable;
class Table;
}  // namespace tovi

/// A docked pallet beside the working area, placed by the drafter's layout under the key
/// "DrafterLayers": two header tabs (what the active plan holds, and the typed hotkeys), a
/// header to drag it out by, dock it elsewhere or double-click it home, and a side handle that
/// hides and shows it. A third tab holds the furniture library, a fourth a schedule of the plan's
/// tables.
class LayersPallet : public tovi::ArrangementAreaContent, public tovi::IPalletEventHandler {
public:
    explicit LayersPallet(PlanDisplayManager& plans);
    ~LayersPallet() override;

    QWidget* qtWidget() const override;
    void onPostGeometryChanged() override;
    void onPostVisibilityChanged() override;
    void onPostOpacityChanged() override;
    void onEvent(tovi::ArrangementAreaEvent* event) override;
    void onPostConnectedWithArrangementArea() override;
    void onPreDisconnectedFromArrangementArea() override;

    void onHeaderTabChanged(tovi::Pallet* pallet) override;

    /// Shows what the active plan holds now.
    void refreshSummary();

private:
    void restyle();
    /// Builds the schedule afresh: a table view reads its model once.
    void refreshSchedule();

    PlanDisplayManager& m_plans;
    plix::OwnerPtr<tovi::Pallet> m_pallet;
    QPointer<QStackedWidget> m_pages;
    QPointer<QLabel> m_summary;
    QPointer<QLabel> m_hotkeys;
    QPointer<QVBoxLayout> m_scheduleLayout;
    QPointer<tovi::QtTable> m_scheduleView;
    plix::OwnerPtr<tovi::Table> m_schedule;
    FurnitureLibrary m_library;
};
