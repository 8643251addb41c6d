#pragma once

#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <QByteArray>

class QEvent;

namespace tovi {

class QtWindow;

/// The native frame of a frameless `QtWindow`: it sees every Qt event and every native message of
/// the window before the window does, and keeps the window resizable at its borders, draggable
/// and maximisable by its title bar.
class TOVI_EXPORT IQtWindowFramelessStyle {
public:
    virtual ~IQtWindowFramelessStyle() = default;

    virtual void onEvent(QEvent* event) = 0;
    /// True when the message is handled and `result` written.
    virtual bool onNativeEvent(const QByteArray& eventType, void* message, long* result) = 0;
    virtual double scaleFactor() const = 0;

    /// The frameless style of `window`, with a frame driver where the window system sends no
    /// frame messages.
    static plix::OwnerPtr<IQtWindowFramelessStyle> make(QtWindow& window);
};

}  // namespace tovi
