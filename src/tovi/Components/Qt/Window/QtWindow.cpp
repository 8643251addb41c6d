#include "QtWindow.h"

#include <tovi/Base/BaseUtil/AppearanceEnvironment.h>
#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/ColorCode.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/ColorPalette/ColorPalette.h>
#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Base/TrashBin/QtDeferredDelete.h>
#include <tovi/Components/Qt/Window/IQtWindowUser.h>

#include <QApplication>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QMoveEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindowStateChangeEvent>

#include <algorithm>
#include <utility>

namespace tovi {

namespace {

QtWindow::Hosting& hosting()
{
    static QtWindow::Hosting s_hosting;
    return s_hosting;
}

QWidget* mainWindowFor(bool useMainWindowAsParent)
{
    return useMainWindowAsParent && hosting().mainWindow ? hosting().mainWindow() : nullptr;
}

// A parented window of plain window type is not kept above its parent on every window manager;
// a dialog is.
Qt::WindowFlags flagsFor(QWidget* parent)
{
    return (parent ? Qt::Dialog : Qt::Window) | Qt::FramelessWindowHint;
}

}  // namespace

QtWindow::Hosting QtWindow::setHosting(Hosting newHosting)
{
    return std::exchange(hosting(), std::move(newHosting));
}

QtWindow::QtWindow(IQtWindowUser* user, bool useMainWindowAsParent, ELayout layout)
    : QDialog(mainWindowFor(useMainWindowAsParent), flagsFor(mainWindowFor(useMainWindowAsParent))), m_user(user)
{
    setObjectName(QStringLiteral("QtWindow"));
    if (hosting().windowIcon) {
        const std::wstring icon = hosting().windowIcon();
        if (!icon.empty())
            setWindowIcon(QIcon(QString::fromStdWString(icon)));
    }
    if (layout == eVerticalLayout) {
        auto* vertical = new QVBoxLayout(this);
        TOVI_CHECK(vertical, "hLayout为空");
        vertical->setContentsMargins(0, 0, 0, 0);
        vertical->setSpacing(0);
    }
    setAttribute(Qt::WA_AlwaysShowToolTips);
}

QtWindow::~QtWindow()
{
    TOVI_CHECK(!m_user, "The QtWindow's user should be nullptr!");
    m_user = nullptr;
    // A window that goes with its parent was never discarded.
    handBackEmbedded();
    m_framelessStyle.reset();
    m_titleBar.reset();
}

WindowTitleBar* QtWindow::addWindowTitleBar(const wchar_t* key, const wchar_t* fileName, bool relative, int fixedHeight)
{
    if (m_titleBar)
        return m_titleBar->windowTitleBar();
    if (key && fileName && hosting().makeTitleBar)
        m_titleBar = hosting().makeTitleBar(*this, key, fileName, relative);
    TOVI_CHECK(m_titleBar, "content为空", return nullptr);
    if (QWidget* widget = m_titleBar->qtWidget()) {
        widget->setFixedHeight(fixedHeight);
        if (layout())
            layout()->addWidget(widget);
    }
    m_framelessStyle = IQtWindowFramelessStyle::make(*this);
    return m_titleBar->windowTitleBar();
}

void QtWindow::embed(bool embedding, ArrangementAreaContent* content)
{
    QWidget* widget = content && content->arrangementArea() ? content->qtWidget() : nullptr;
    TOVI_CHECK(widget, "Failed to get the QWidget from the ArrangmentAreaContent!", return );
    embed(embedding, widget, content->arrangementArea());
}

void QtWindow::embed(bool embedding, QWidget* widget, ArrangementArea* area)
{
    TOVI_CHECK(widget && area, "Failed to get the QWidget from the ArrangmentAreaContent!", return );
    m_embedded.erase(std::remove(m_embedded.begin(), m_embedded.end(), widget), m_embedded.end());
    if (embedding) {
        m_embedded.emplace_back(widget);
        widget->setParent(this);
        if (layout())
            layout()->addWidget(widget);
        widget->show();
        if (m_titleBar)
            m_titleBar->coupleWith(area);
        return;
    }
    widget->hide();
    if (layout())
        layout()->removeWidget(widget);
    widget->setParent(nullptr);
    if (m_titleBar)
        m_titleBar->uncoupleFrom(area);
}

void QtWindow::discard()
{
    m_discarded = true;
    m_titleBar.reset();
    m_framelessStyle.reset();
    handBackEmbedded();
    hide();
    deleteQtObjectLater(this);
    // Forgotten before it is told: a user that discards the window again from its answer is not
    // told a second time.
    if (IQtWindowUser* user = std::exchange(m_user, nullptr))
        user->onPostDiscarded(this);
}

void QtWindow::handBackEmbedded()
{
    for (const QPointer<QWidget>& widget : std::exchange(m_embedded, {})) {
        // One embedded elsewhere since is no longer this window's to hand back.
        if (!widget || widget->parentWidget() != this)
            continue;
        widget->hide();
        if (layout())
            layout()->removeWidget(widget);
        widget->setParent(nullptr);
    }
}

void QtWindow::showMaximized()
{
    // The user's answer reaches the host, which may end this window: a window discarded meanwhile
    // stays hidden until it goes.
    const QPointer<QtWindow> self(this);
    if (m_user)
        m_user->onPostWindowStateChanged(this);
    if (self && !m_discarded)
        QWidget::showMaximized();
}

bool QtWindow::hasNothingAt(int x, int y) const
{
    return m_titleBar ? m_titleBar->hasNothingAt(x, y) : true;
}

void QtWindow::mouseClickOnBlank()
{
    if (m_titleBar)
        m_titleBar->mouseClickOnBlank();
}

WindowTitleBar* QtWindow::windowTitleBar() const
{
    return m_titleBar ? m_titleBar->windowTitleBar() : nullptr;
}

void QtWindow::setUser(IQtWindowUser* user)
{
    const bool allowed = user ? !m_user : m_user != nullptr;
    TOVI_CHECK(allowed, "Failed to set the user of the QtWindow!", return );
    m_user = user;
}

bool QtWindow::event(QEvent* event)
{
    if (m_framelessStyle)
        m_framelessStyle->onEvent(event);
    if (event->type() == QEvent::Show)
        noteFocusElsewhere();
    else if (event->type() == QEvent::Hide)
        giveFocusBack();
    return QWidget::event(event);
}

void QtWindow::setVisible(bool visible)
{
    m_modalListing.setVisible(*this, visible, [this](bool shown) { QDialog::setVisible(shown); });
}

void QtWindow::noteFocusElsewhere()
{
    QWidget* focus = QApplication::focusWidget();
    m_focusBefore = focus && focus->window() != this ? focus : nullptr;
}

void QtWindow::giveFocusBack()
{
    // A window under the main window is its child, and Qt makes a focus widget inside it the
    // main window's own: hidden, it would leave the main window to the first widget of its
    // focus chain. The keyboard goes back to where it was before this window came up.
    QWidget* focus = QApplication::focusWidget();
    const bool hadFocus = !focus || focus == this || isAncestorOf(focus);
    QWidget* before = m_focusBefore;
    m_focusBefore = nullptr;
    if (hadFocus && before && before->isVisible() && before->window() != this)
        before->setFocus(Qt::ActiveWindowFocusReason);
}

void QtWindow::keyPressEvent(QKeyEvent* event)
{
    if (!parent()) {
        event->ignore();
        return;
    }
    // The dialog's own Escape would hide the window without a close event, so its user could
    // not veto it.
    if (event->matches(QKeySequence::Cancel)) {
        if (!m_closesOnEscape) {
            event->ignore();
            return;
        }
        if (m_user) {
            event->accept();
            close();
            return;
        }
    }
    QDialog::keyPressEvent(event);
}

void QtWindow::moveEvent(QMoveEvent* event)
{
    if (m_user)
        m_user->onPostPositionChanged(this, event->pos().x(), event->pos().y());
}

void QtWindow::closeEvent(QCloseEvent* event)
{
    if (m_user && !m_user->onDoClose(this)) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
    Q_EMIT onClosed();
}

bool QtWindow::nativeEvent(const QByteArray& eventType, void* message, long* result)
{
    if (m_framelessStyle && m_framelessStyle->onNativeEvent(eventType, message, result))
        return true;
    return QWidget::nativeEvent(eventType, message, result);
}

void QtWindow::changeEvent(QEvent* event)
{
    if (event->type() != QEvent::WindowStateChange || !m_titleBar)
        return;
    // An event of this type sent as a plain one carries no old state to compare with.
    const auto* change = dynamic_cast<const QWindowStateChangeEvent*>(event);
    if (!change)
        return;
    const bool wasMaximized = change->oldState().testFlag(Qt::WindowMaximized);
    const bool isMaximizedNow = windowState().testFlag(Qt::WindowMaximized);
    if (wasMaximized != isMaximizedNow)
        m_titleBar->updateIconBy(isMaximizedNow);
}

void QtWindow::paintEvent(QPaintEvent*)
{
    // A frameless window keeps a thin edge for its resize border, and its contents may leave
    // gaps (the canvas's right margin); without colours of their own both showed the platform's
    // light grey, in the dark theme too. A bare window without a palette keeps that grey.
    const IAppearanceEnvironment* environment = IAppearanceEnvironment::get();
    const ColorPalette* palette = environment ? environment->colorPalette() : nullptr;
    if (!palette)
        return;
    const auto qColor
        = [](const Color& color) { return QColor(color.red(), color.green(), color.blue(), color.alpha()); };
    QPainter painter(this);
    const QRect inner = contentsRect();
    if (const Color* background = BaseUtil::backgroundColorOf(BaseUtil::currentTheme()))
        painter.fillRect(inner, qColor(*background));
    if (inner == rect())
        return;
    painter.setClipRegion(QRegion(rect()).subtracted(QRegion(inner)));
    painter.fillRect(rect(), qColor(palette->getColor(ColorCode::Line01, false)));
}

}  // namespace tovi
