#pragma once

#include "FloorPlan.h"
#include "PlanDocument.h"

#include <tovi/Components/Qt/ArcProgressBar.h>

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QTimer>

/// Writes a plan to a picture a band at a time, a band on each turn of the event loop, so that
/// the window stays live; a ring over the plan's view shows how far it got. The picture is of
/// the plan as it was when the export began.
class PlanExport : public QObject {
public:
    /// Starts exporting `plan` to `file`, with the ring centred on `over` when there is one.
    /// While an export runs, another does not start.
    static void start(const FloorPlan& plan, QWidget* over, const QString& file);
    static bool isRunning() { return s_running != nullptr; }

    ~PlanExport() override;

private:
    PlanExport(const FloorPlan& plan, QWidget* over, const QString& file);

    void drawNextBand();
    void finish();

    static inline PlanExport* s_running = nullptr;

    FloorPlan m_plan;
    PlanView m_view;
    QString m_file;
    QImage m_picture;
    int m_band = 0;
    QPointer<drox::ArcProgressBar> m_ring;
    QTimer m_steps;
};
