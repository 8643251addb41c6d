#pragma once

#include <tovi/Export.h>
#include <tovi/Util/FramelessKit/Native/FrameMessage.h>

#include <QMargins>
#include <QPoint>
#include <QRect>

#include <functional>

class QWindow;

namespace tovi::frame {

/// What a frameless window's owner tells the message core, and hears from it.
class NativeFrameOwner {
public:
    /// The window's native window, or null while it has none.
    virtual QWindow* frameWindow() const = 0;
    /// Unscaled; a side of 0 or less leaves that border to the frame metric.
    virtual QMargins frameDraggableMargins() const = 0;
    /// Unscaled; how far a maximised window reaches past the work area.
    virtual QMargins frameMaximizedMargins() const = 0;
    /// Whether a point outside the border zones drags the window, in the screen coordinates of the
    /// window's device-independent pixels.
    virtual bool isCaptionAt(const QPoint& screenPoint) const = 0;
    /// A left press in the non-client area, before the system starts a move or resize.
    virtual void onNonClientPress() { }
    virtual void onScaleFactorChanged(double /*factor*/) { }

protected:
    ~NativeFrameOwner() = default;
};

/// The native frame of one frameless window: it answers the frame messages (hit test, client-area
/// calculation, size limits, activation, non-client clicks, DPI changes) and writes the frame bits
/// into the native window's style, through the frame system in use. The frameless style of the
/// library's windows and the frameless kit both run on it.
class TOVI_EXPORT NativeFrameCore {
public:
    explicit NativeFrameCore(NativeFrameOwner& owner);

    double scaleFactor() const { return m_scaleFactor; }
    /// Stores a factor that differs from the current one (fuzzily); answers whether it did.
    bool setScaleFactor(double factor);

    /// Handles `message` when it is one of the frame messages it answers, writing `result` when one
    /// is given; answers false for what is left to the system.
    bool handle(const Message* message, long* result);

    /// The hit code of a screen point in device pixels.
    HitCode hitTest(const QPoint& devicePoint) const;

    /// Whether the system holds the window maximised; false without a native window.
    bool isMaximized() const;
    /// The work area of the window's monitor, or its screen's available geometry.
    QRect workArea() const;
    /// The frame metric of the window across (`FrameWidth`) or down.
    int frameMetric(plix::FrameMetric metric) const;

    /// Writes the frame bits for the window flags into a new native window, then asks for its
    /// frame anew; for the window of last time only asks again.
    void updateWindowStyle();
    /// The kit's form: only a new native window, registered first by `registerHandle`, is
    /// rewritten, and its extended frame is never reset.
    void updateKitStyle(const std::function<void(plix::NativeWindowHandle)>& registerHandle);

private:
    bool handleMinMaxInfo(const Message& message, long* result);
    bool handleDoubleClick(long* result) const;
    void handleDpiChange(const Message& message);
    void askForFrame(plix::NativeWindowHandle handle) const;

    NativeFrameOwner& m_owner;
    double m_scaleFactor = 1.0;
    plix::NativeWindowHandle m_lastHandle = 0;
};

}  // namespace tovi::frame
