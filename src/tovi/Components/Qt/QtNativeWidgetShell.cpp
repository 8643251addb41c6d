#include <tovi/Components/Qt/QtNativeWidgetShell.h>

#include <tovi/Base/Check.h>

#include <QChildEvent>
#include <QCoreApplication>
#include <QVariant>
#include <QWindow>

namespace tovi {
namespace {

constexpr const char* kShellProperty = "tovi::QtNativeWidgetShell";
constexpr const char* kNoWindow = "Failed to get the QWindow!";
constexpr const char* kUnreachable = "The program should not reach here! Fix it, soon!";

}  // namespace

plix::OwnerPtr<QtNativeWidgetShell> QtNativeWidgetShell::make(QWidget* nativeWidget)
{
    if (!nativeWidget || !nativeWidget->windowHandle())
        return {};
    return plix::OwnerPtr<QtNativeWidgetShell>(new QtNativeWidgetShell(nativeWidget));
}

QtNativeWidgetShell* QtNativeWidgetShell::extractFrom(QWidget* widget)
{
    if (!widget)
        return nullptr;
    QObject* object = widget->property(kShellProperty).value<QObject*>();
    if (!object)
        return nullptr;
    auto* shell = qobject_cast<QtNativeWidgetShell*>(object);
    TOVI_CHECK(shell, kUnreachable, return nullptr);
    return shell;
}

QtNativeWidgetShell::QtNativeWidgetShell(QWidget* nativeWidget) : QWidget(nullptr), m_nativeWidget(nativeWidget)
{
    // A widget shows only while its parents do, and its native window with it: the shell is shown,
    // though never on the screen, so that the native window can show in whichever host holds it.
    setAttribute(Qt::WA_DontShowOnScreen);
    // Nor does it keep the application going once the host's last window closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    // A shell wrongly put into a parent keeps its native window, and the native widget's with it.
    setAttribute(Qt::WA_NativeWindow);
    show();
    // Qt paints a widget into the buffer of the window it belongs to and copies from there to the
    // screen: as a plain child it would paint into the shell's buffer, which never reaches the
    // screen. As a window of its own under the shell it paints into its own native window.
    m_nativeFlags = nativeWidget->windowFlags();
    nativeWidget->setParent(this, Qt::Window | Qt::FramelessWindowHint);
    QWindow* window = nativeWidget->windowHandle();
    TOVI_CHECK(window, kNoWindow, return );
    m_container = QWidget::createWindowContainer(window, nullptr, Qt::WindowFlags());
    m_container->setProperty(kShellProperty, QVariant::fromValue<QObject*>(this));
    m_container->setAcceptDrops(false);
}

QtNativeWidgetShell::~QtNativeWidgetShell()
{
    if (m_host) {
        TOVI_WARN(kUnreachable);
        // What the shell left in its host goes with it: the host no longer watches the native
        // widget, and the guard is no longer needed.
        if (m_nativeWidget)
            m_nativeWidget->removeEventFilter(m_host);
    }
    dropHostGuard();
    if (!m_nativeWidget) {
        TOVI_WARN("m_qtNativeWidget为空");
    } else {
        // It goes back as it came, but parentless, unless a newer shell has taken it since.
        if (holdsNativeWidget())
            m_nativeWidget->setParent(nullptr, m_nativeFlags);
        if (!m_nativeWidget->windowHandle())
            TOVI_WARN(kNoWindow);
        else if (!m_container)
            TOVI_WARN("m_qtWindowContainer为空");
        else
            releaseWindow();
    }
    delete m_container.data();
}

void QtNativeWidgetShell::releaseWindow()
{
    QWindow* window = m_nativeWidget ? m_nativeWidget->windowHandle() : nullptr;
    if (!window || !m_container)
        return;
    // The container lets go of a window that is no longer its child, and deletes it no more.
    QChildEvent removed(QEvent::ChildRemoved, window);
    QCoreApplication::sendEvent(m_container, &removed);
    m_container->setProperty(kShellProperty, QVariant::fromValue<QObject*>(nullptr));
    // Nor may the window die as a child of the container's own window; a window that a newer
    // shell's container holds now stays there.
    if (window->parent() && holdsNativeWidget())
        window->setParent(nullptr);
}

bool QtNativeWidgetShell::holdsNativeWidget() const
{
    return m_nativeWidget && m_nativeWidget->parentWidget() == this;
}

void QtNativeWidgetShell::migrateTo(QWidget* host)
{
    TOVI_CHECK(host && !m_host && m_nativeWidget && m_container, "Failed to migrate to this Qt widget!", return );
    m_host = host;
    m_container->setParent(host);
    m_container->show();
    m_container->lower();
    // A host deletes its children in stacking order, bottom first: this hidden guard lies below
    // the container and makes it let go of the native window before the host deletes it. It goes
    // below again whenever the container is lowered, by the host too.
    auto* guard = new QWidget(host);
    guard->hide();
    guard->lower();
    connect(guard, &QObject::destroyed, this, [this] { releaseWindow(); });
    m_hostGuard = guard;
    m_container->installEventFilter(this);
    m_container->move(0, 0);
    assignSize(host->size());
    m_nativeWidget->installEventFilter(host);
}

void QtNativeWidgetShell::leaveFrom(QWidget* host)
{
    TOVI_CHECK(host && host == m_host && m_nativeWidget && m_container, "Failed to leave from the Qt widget!", return );
    m_host = nullptr;
    // The guard stands for a host that dies with the container in it; leaving is not that, and
    // a container that let go of its window must not be re-parented (Qt reads its window then).
    dropHostGuard();
    m_container->hide();
    m_container->setParent(nullptr);
    m_nativeWidget->removeEventFilter(host);
}

void QtNativeWidgetShell::assignSize(const QSize& size)
{
    resize(size);
    if (m_container)
        m_container->resize(size);
}

void QtNativeWidgetShell::forwardEvent(QEvent* event)
{
    TOVI_CHECK(m_nativeWidget && event, "No native widget!", return );
    QCoreApplication::sendEvent(m_nativeWidget, event);
}

QWidget* QtNativeWidgetShell::qtWindowContainer() const
{
    TOVI_CHECK(m_container, "No Qt container!", return nullptr);
    return m_container;
}

void QtNativeWidgetShell::dropHostGuard()
{
    if (m_container)
        m_container->removeEventFilter(this);
    if (!m_hostGuard)
        return;
    disconnect(m_hostGuard, nullptr, this, nullptr);
    delete m_hostGuard.data();
}

bool QtNativeWidgetShell::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_container && event->type() == QEvent::ZOrderChange) {
        if (auto* guard = qobject_cast<QWidget*>(m_hostGuard.data()))
            guard->lower();
    }
    return QWidget::eventFilter(watched, event);
}

bool QtNativeWidgetShell::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange)
        TOVI_WARN("Do not insert me into the Qt hierarchy!");
    // The shell is never shown, so only object events concern it.
    return QObject::event(event);  // NOLINT(bugprone-parent-virtual-call)
}

}  // namespace tovi
