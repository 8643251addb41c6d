#include "QtWorkBenchWindow.h"

#include "QtRibbonKeys.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Check.h>
#include <tovi/Components/GraphicsCanvas.h>
#include <tovi/Components/Qt/Canvas/QtGraphicsCanvas.h>
#include <tovi/NotificationCenter/EventArgs/CloseEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/MainWindowEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QWindowStateChangeEvent>

namespace tovi {

namespace {

void sendOut(INotificationCenterEventArgs& args)
{
    NotificationCenter::get()->send(ENotificationChannel::eOutput, &args);
}

}  // namespace

QtWorkBenchWindow::QtWorkBenchWindow(IWorkBenchOfWindow* workBench)
    : QtWindow(nullptr, false, eVerticalLayout), m_workBench(workBench), m_ribbonKeys(new QtRibbonKeys(this))
{
    setUser(this);
    setObjectName(QStringLiteral("QtWorkBenchWindow"));
}

QtWorkBenchWindow::~QtWorkBenchWindow()
{
    TOVI_CHECK(!m_operatedStage, "The operating work stage should be null!");
    m_operatedStage = nullptr;
}

void QtWorkBenchWindow::operate(IOperatedStage* stage)
{
    if (stage == m_operatedStage)
        return;
    TOVI_CHECK(!stage || !stage->isOperating(), "", return );
    // A stage's hook may operate another stage in its answer, or end the window: the switch that
    // the hook made stands, and this one goes no further.
    const QPointer<QtWorkBenchWindow> alive(this);
    if (IOperatedStage* old = m_operatedStage) {
        old->onPreDeactivated(this);
        if (!alive || m_operatedStage != old)
            return;
        embed(false, old->desktop());
        old->setOperating(false);
        m_operatedStage = nullptr;
        old->onPostDeactivated(this);
        if (!alive || m_operatedStage)
            return;
    }
    m_operatedStage = stage;
    if (!stage)
        return;
    stage->onPreActivated(this);
    if (!alive || m_operatedStage != stage)
        return;
    embed(true, stage->desktop());
    stage->setOperating(true);
    stage->onPostActivated(this);
}

void QtWorkBenchWindow::respondTo(const Preferences* preferences)
{
    // Before the welcome stage the window has no title bar, yet a preference save can reach it.
    if (preferences && titleBar())
        titleBar()->respondTo(preferences);
}

bool QtWorkBenchWindow::ShouldIgnoreRecord() const
{
    return m_operatedStage && m_operatedStage->shouldIgnoreRecord();
}

bool QtWorkBenchWindow::event(QEvent* event)
{
    if (event->type() == QEvent::WindowStateChange) {
        if (m_operatedStage)
            m_operatedStage->onPostWindowStateChanged(this);
        WindowStateChangedEventArgs args(
            static_cast<std::int32_t>(static_cast<QWindowStateChangeEvent*>(event)->oldState()),
            static_cast<std::int32_t>(windowState()));
        sendOut(args);
    } else if (event->type() == QEvent::WindowActivate) {
        // Qt would give the keyboard to the first field of the window, as the window comes back
        // from a floating pallet, a board or the tiled views.
        const QWidget* focus = focusWidget();
        if (!focus || focus == this || !focus->isVisible())
            giveKeyboardToView();
    }
    return QtWindow::event(event);
}

bool QtWorkBenchWindow::focusNextPrevChild(bool next)
{
    // Qt moves the keyboard on as from a Tab when the widget that has it hides, which selects
    // the whole text of a field that takes it.
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->isVisible() || !isAncestorOf(focus))
        return QtWindow::focusNextPrevChild(next);
    if (!giveKeyboardToView())
        holdKeyboardForView();
    return true;
}

bool QtWorkBenchWindow::giveKeyboardToView()
{
    const GraphicsCanvas* canvas = GraphicsCanvas::get();
    const QtGraphicsCanvas* shown = canvas ? canvas->qtGraphicsCanvas() : nullptr;
    QWidget* view = shown ? shown->viewWidget() : nullptr;
    if (!view || !view->isVisible() || view->window() != this)
        return false;
    view->setFocus(Qt::OtherFocusReason);
    return true;
}

void QtWorkBenchWindow::holdKeyboardForView()
{
    setFocus(Qt::OtherFocusReason);
    QTimer::singleShot(0, this, [this] {
        if (focusWidget() == this)
            giveKeyboardToView();
    });
}

void QtWorkBenchWindow::keyPressEvent(QKeyEvent* event)
{
    const bool minimises = !AppearanceSetting::s_isInReplay && event->key() == Qt::Key_Space
        && windowState() != Qt::WindowMinimized && m_workBench && m_workBench->workStage() == EWorkStage::WelcomePanel;
    if (minimises)
        showMinimized();
    QtWindow::keyPressEvent(event);
}

void QtWorkBenchWindow::setVisible(bool visible)
{
    // Fitted before the native window is made, so that the window system never sees a least
    // size wider than the screen; again once it is made, on the screen it was made on.
    if (visible)
        fitMinimumSizeToScreen();
    QtWindow::setVisible(visible);
    if (visible) {
        watchScreen();
        fitMinimumSizeToScreen();
    }
}

void QtWorkBenchWindow::watchScreen()
{
    QWindow* native = windowHandle();
    if (!native || native == m_watchedWindow)
        return;
    m_ribbonKeys->watch(native);
    m_watchedWindow = native;
    const auto followRoom = [this](QScreen* screen) {
        disconnect(m_screenRoom);
        if (screen)
            m_screenRoom
                = connect(screen, &QScreen::availableGeometryChanged, this, &QtWorkBenchWindow::fitMinimumSizeToScreen);
        fitMinimumSizeToScreen();
    };
    connect(native, &QWindow::screenChanged, this, followRoom);
    followRoom(native->screen());
}

void QtWorkBenchWindow::fitMinimumSizeToScreen()
{
    // A least size other than the one fitted last was set since, by the work bench or the host:
    // that is the one asked for now.
    if (minimumSize() != m_fittedMinimumSize)
        m_wantedMinimumSize = minimumSize();
    const QScreen* room = windowHandle() ? windowHandle()->screen() : screen();
    m_fittedMinimumSize = room ? m_wantedMinimumSize.boundedTo(room->availableGeometry().size()) : m_wantedMinimumSize;
    if (minimumSize() != m_fittedMinimumSize)
        setMinimumSize(m_fittedMinimumSize);
}

void QtWorkBenchWindow::moveEvent(QMoveEvent* event)
{
    if (m_operatedStage)
        m_operatedStage->onPostPositionChanged(this, event->pos().x(), event->pos().y());
}

void QtWorkBenchWindow::onPostDiscarded(QtWindow*)
{
    m_workBench = nullptr;
    operate(nullptr);
}

bool QtWorkBenchWindow::onDoClose(QtWindow*)
{
    if (!m_workBench)
        return true;
    const EWorkStage stage = m_workBench->workStage();
    if (stage != EWorkStage::WelcomePanel && stage != EWorkStage::Desktop)
        return true;
    PreCloseApplicationEventArgs preClose;
    sendOut(preClose);
    if (!preClose.wantToCloseApplication())
        return false;
    CloseDesktopEventArgs closeDesktop;
    sendOut(closeDesktop);
    return closeDesktop.wantToCloseDesktop();
}

}  // namespace tovi
