#pragma once

#include <QMargins>
#include <QPoint>

namespace tovi {

/// What a `NativeFrameHandler` asks of the one who configures its window.
class NativeFrameProbe {
public:
    virtual QMargins draggableMargins() const = 0;
    virtual QMargins maximizedMargins() const = 0;
    /// Whether the point, in window coordinates and outside the border zones, drags the window.
    virtual bool hitTest(const QPoint& point) const = 0;

protected:
    ~NativeFrameProbe() = default;
};

}  // namespace tovi
