#pragma once

#include <tovi/Export.h>

namespace tovi {

class QtWindow;

/// The owner of a `QtWindow`, told of its moves, its state and its end, and asked whether it may
/// close. Every hook has an empty default.
class TOVI_EXPORT IQtWindowUser {
public:
    /// The window moved to (x, y).
    virtual void onPostPositionChanged(const QtWindow* window, int x, int y);
    /// The window was discarded and has already forgotten its user: a discard from here tells nobody.
    virtual void onPostDiscarded(QtWindow* window);
    /// Whether a close request is granted; true by default.
    virtual bool onDoClose(QtWindow* window);
    /// The window is about to be maximised by `QtWindow::showMaximized`.
    virtual void onPostWindowStateChanged(QtWindow* window);
};

}  // namespace tovi
