#pragma once

#include <tovi/Export.h>
#include <tovi/Util/FramelessKit/Native/FrameMessage.h>

#include <plix/OwnerPtr.h>

#include <QObject>

class QWindow;

namespace tovi {

class NativeFrameHandlerPrivate;
class NativeFrameProbe;

/// Answers the frame messages of one frameless window, with the margins and title-bar test of
/// its probe (without a probe: no margins, and the whole window drags). It registers the window
/// with `NativeFrameRouter` when it writes the frame bits into a new native window.
class TOVI_EXPORT NativeFrameHandler : public QObject {
    Q_OBJECT

public:
    explicit NativeFrameHandler(QWindow* window);
    /// `tester` (not owned) must outlive the handler.
    NativeFrameHandler(QWindow* window, NativeFrameProbe* tester);
    ~NativeFrameHandler() override;

    double scaleFactor() const;
    /// True when the message is handled and `result` written.
    bool handleMessage(const frame::Message* message, long* result);

Q_SIGNALS:
    void scaleFactorChanged(double factor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class NativeFrameHandlerPrivate;

    plix::OwnerPtr<NativeFrameHandlerPrivate> d;
};

}  // namespace tovi
