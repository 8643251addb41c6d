#pragma once

#include "Commands.h"
#include "Host.h"
#include "LayersPallet.h"
#include "PlanDocument.h"
#include "PlanPanels.h"
#include "QuickTools.h"
#include "WelcomePage.h"

#include <tovi/Components/WorkBench.h>

#include <plix/OwnerPtr.h>

#include <QString>

/// The whole drafter: what it answers to the library, its plans, commands, pallets and panels, and
/// the work bench that shows them. The work bench is made last and goes first.
class Drafter {
public:
    /// `configurationFolder` as `Host` takes it.
    Drafter(const QString& configurationFolder, bool addIns);
    /// Closes as `close` does, then lets everything go.
    ~Drafter();

    /// Copies the library's defaults once, and the drafter's own files each time, into
    /// `folder`, made if missing; returns it with a closing slash.
    static QString prepareConfigurationFolder(const QString& folder);

    /// Makes the main window and shows the welcome stage.
    void start();
    /// Closes the work bench's stages and lets go of what they left to be deleted; the work bench
    /// itself goes with the drafter.
    void close();
    /// Opens a new plan, as the "New plan" command does.
    void newPlan();

    tovi::WorkBench& workBench() { return *m_workBench; }
    PlanDisplayManager& plans() { return m_plans; }

private:
    Host m_host;
    PlanDisplayManager m_plans;
    Commands m_commands;
    ViewWindowCommands m_viewWindows;
    LayersPallet m_layers;
    PlanPanels m_panels;
    QuickTools m_quickTools;
    WelcomePage m_welcome;
    plix::OwnerPtr<tovi::WorkBench> m_workBench;
};
