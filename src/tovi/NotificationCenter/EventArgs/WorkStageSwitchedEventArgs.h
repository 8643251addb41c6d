#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/NotificationCenter/EWorkStage.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>

namespace tovi {

class WorkBench;

/// A switch of the work bench from one stage to another; sent as one of its two kinds.
class TOVI_EXPORT WorkStageSwitchedEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    const WorkBench* workBench() const { return m_workBench; }
    EWorkStage oldWorkStage() const { return m_oldWorkStage; }
    EWorkStage newWorkStage() const { return m_newWorkStage; }

protected:
    WorkStageSwitchedEventArgs(const WorkBench* workBench, EWorkStage oldWorkStage, EWorkStage newWorkStage)
        : m_workBench(workBench), m_oldWorkStage(oldWorkStage), m_newWorkStage(newWorkStage)
    {
    }

private:
    const WorkBench* const m_workBench;
    const EWorkStage m_oldWorkStage;
    const EWorkStage m_newWorkStage;
};

/// Sent on `eOutput` once the new stage is stored, before the switch does its work.
class TOVI_EXPORT WorkStagePreSwitchedEventArgs : public WorkStageSwitchedEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    WorkStagePreSwitchedEventArgs(const WorkBench* workBench, EWorkStage oldWorkStage, EWorkStage newWorkStage)
        : WorkStageSwitchedEventArgs(workBench, oldWorkStage, newWorkStage)
    {
    }
};

/// Sent on `eOutput` after all the switch's work.
class TOVI_EXPORT WorkStagePostSwitchedEventArgs : public WorkStageSwitchedEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    WorkStagePostSwitchedEventArgs(const WorkBench* workBench, EWorkStage oldWorkStage, EWorkStage newWorkStage)
        : WorkStageSwitchedEventArgs(workBench, oldWorkStage, newWorkStage)
    {
    }
};

}  // namespace tovi
