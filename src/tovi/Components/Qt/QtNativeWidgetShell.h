#pragma once

#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <QPointer>
#include <QWidget>

class QSize;

namespace tovi {

/// Moves a widget that has a native window of its own between host widgets without making its
/// window anew. The shell is the native widget's Qt parent and keeps it out of every layout; what
/// goes into a host is a window container around the native window. The native widget becomes a
/// frameless window of its own under the shell, so that Qt paints it into its own native window,
/// which shows and goes on drawing in each new host, as does whatever else draws into it. The
/// shell counts as shown but never appears. It owns the container and, when it dies, takes the
/// native window out of it first, so the native widget survives.
///
/// Made outside any host; `migrateTo` puts the container into a host, `leaveFrom` takes it out
/// again, any number of times. The shell does not follow the host's size: the host calls
/// `assignSize`. Refused calls warn and change nothing. Nothing in the library makes one.
class TOVI_EXPORT QtNativeWidgetShell : public QWidget {
    Q_OBJECT

public:
    /// A shell for `nativeWidget`, or empty when it is null or has no native window.
    static plix::OwnerPtr<QtNativeWidgetShell> make(QWidget* nativeWidget);
    /// The shell whose container `widget` is, or null.
    static QtNativeWidgetShell* extractFrom(QWidget* widget);

    ~QtNativeWidgetShell() override;

    /// Puts the container into `host`, filling it from its top-left corner.
    void migrateTo(QWidget* host);
    /// Takes the container out of `host`, which must be the current host.
    void leaveFrom(QWidget* host);
    void assignSize(const QSize& size);
    /// Delivers `event` to the native widget at once.
    void forwardEvent(QEvent* event);

    QWidget* qtWindowContainer() const;
    bool isInHost() const { return m_host != nullptr; }

protected:
    bool event(QEvent* event) override;
    /// Keeps the guard below the container whoever lowers it.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit QtNativeWidgetShell(QWidget* nativeWidget);
    /// Makes the container let go of the native window.
    void releaseWindow();
    /// Deletes the guard that `migrateTo` left in the host, and stops watching the container.
    void dropHostGuard();
    /// Whether the native widget is still this shell's: a host may make a newer shell for it.
    bool holdsNativeWidget() const;

    // All three may be deleted by others: the host and the native widget are the host
    // application's, and the container is a Qt child of the host while it lives there.
    QPointer<QWidget> m_host;
    QPointer<QWidget> m_nativeWidget;
    QPointer<QWidget> m_container;
    QPointer<QObject> m_hostGuard;
    Qt::WindowFlags m_nativeFlags;
};

}  // namespace tovi
