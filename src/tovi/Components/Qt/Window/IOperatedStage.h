#pragma once

#include <tovi/Export.h>
#include <tovi/NotificationCenter/EWorkStage.h>

namespace tovi {

class ArrangementAreaContent;
class QtWindow;

/// A work stage as the main window operates it: its desktop, its operating flag, and the hooks
/// the window calls around embedding the desktop and on its moves and state changes. The work
/// bench's stages implement it.
class TOVI_EXPORT IOperatedStage {
public:
    virtual bool isOperating() const = 0;
    virtual void setOperating(bool operating) = 0;
    /// The stage's desktop content; null when the stage has none.
    virtual ArrangementAreaContent* desktop() const = 0;

    virtual void onPreActivated(QtWindow* window) = 0;
    virtual void onPostActivated(QtWindow* window) = 0;
    virtual void onPreDeactivated(QtWindow* window) = 0;
    virtual void onPostDeactivated(QtWindow* window) = 0;
    virtual void onPostPositionChanged(QtWindow* window, int x, int y) = 0;
    virtual void onPostWindowStateChanged(QtWindow* window) = 0;
    virtual bool shouldIgnoreRecord() const = 0;

protected:
    ~IOperatedStage() = default;
};

/// The work bench as its main window asks it.
class TOVI_EXPORT IWorkBenchOfWindow {
public:
    virtual EWorkStage workStage() const = 0;

protected:
    ~IWorkBenchOfWindow() = default;
};

}  // namespace tovi
