/*
 * Leads the keyboard through the ribbon as a small state machine. eventFilter() turns F10 or a
 * lone Alt on the native window into toggle(); take() lays the ring over the current tab and
 * claims the focus, keyPressEvent() moves it or presses, and giveBack() or a loss of focus ends
 * the road. Visibility itself is the "taken" state, while m_place, m_inButtons and m_returnTo hold
 * the spot, the row and the widget to go back to. Rows are gathered afresh at each step, never
 * stored.
 */
#include "QtRibbonKeys.h"

#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/QtWorkspaceTabBar/QtWorkspaceTabBar.h>
#include <tovi/Base/Items/WorkspaceTabBar.h>
#include <tovi/Components/GraphicsCanvas.h>
#include <tovi/Components/MainToolbar.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWindow>

#include <algorithm>

namespace tovi {

namespace {

bool isPlain(const QKeyEvent* event)
{
    // The keypad flag says where a key sits, not that a modifier is held, so it is ignored.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    return modifiers == Qt::NoModifier;
}

QtWorkspaceTabBar* workspaceTabBar()
{
    WorkspaceTabBar* bar = WorkspaceTabBar::get();
    return bar ? bar->qtItem() : nullptr;
}

bool onTheScreenIn(const QWidget* widget, const QWidget* window)
{
    // The window must match because the ring is a child of that window and can be laid over its
    // widgets only.
    return widget && widget->isVisible() && widget->isEnabled() && widget->window() == window;
}

}  // namespace

QtRibbonKeys::QtRibbonKeys(QWidget* window) : QtKeyboardRing(window)
{
    // Out of the window's Tab chain, as every ring: the road is taken by F10 and Alt only.
    setObjectName(QStringLiteral("toviRibbonKeys"));
}

void QtRibbonKeys::watch(QWindow* native)
{
    if (native == m_native)
        return;
    // The old window is let go first, so that one key press is never heard from two windows.
    // Passing null just stops the listening.
    if (m_native)
        m_native->removeEventFilter(this);
    m_native = native;
    if (native)
        native->installEventFilter(this);
}

bool QtRibbonKeys::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_native)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Leaves before m_altAlone is worked out again, so holding Alt down long enough to repeat
        // does not spoil the gesture.
        if (key->isAutoRepeat())
            break;
        // Alt goes to the ribbon only when it is let go before any other key.
        m_altAlone = key->key() == Qt::Key_Alt && (key->modifiers() & ~Qt::AltModifier) == Qt::NoModifier;
        if (key->key() == Qt::Key_F10 && isPlain(key)) {
            toggle();
            return true;
        }
        break;
    }
    case QEvent::KeyRelease: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Alt && m_altAlone && !key->isAutoRepeat()) {
            m_altAlone = false;
            toggle();
        }
        break;
    }
    // A click or a switch to another window while Alt is down makes it part of another gesture.
    case QEvent::MouseButtonPress:
    case QEvent::FocusOut:
        m_altAlone = false;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void QtRibbonKeys::toggle()
{
    if (isTaken())
        giveBack();
    else
        take();
}

void QtRibbonKeys::take()
{
    QWidget* tab = currentTab();
    if (!tab)
        return;
    QWidget* focus = QApplication::focusWidget();
    // Focus in another window is not remembered; giveBack() then turns to the canvas.
    m_returnTo = focus && focus != this && focus->window() == window() ? focus : nullptr;
    m_inButtons = false;
    ring(tab);
    setFocus(Qt::ShortcutFocusReason);
}

void QtRibbonKeys::giveBack()
{
    if (!isTaken())
        return;
    // Moving the focus below calls focusOutEvent() at once; this flag keeps that handler from
    // ending the road a second time.
    m_givingBack = true;
    m_place = nullptr;
    QWidget* to = m_returnTo;
    m_returnTo = nullptr;
    // Focus handlers may run any code, even code that deletes this widget; no member may be
    // touched after that.
    const QPointer<QtRibbonKeys> alive(this);
    if (to && to->isVisible() && to->window() == window())
        to->setFocus(Qt::OtherFocusReason);
    else if (GraphicsCanvas* canvas = GraphicsCanvas::get())
        canvas->activateCanvas();
    if (!alive)
        return;
    hide();
    m_givingBack = false;
}

bool QtRibbonKeys::event(QEvent* event)
{
    // Tab and Shift+Tab move along the row instead of to the window's next field.
    if (event->type() == QEvent::KeyPress) {
        // Called directly, because QWidget::event() would use Tab for moving the focus.
        keyPressEvent(static_cast<QKeyEvent*>(event));
        return true;
    }
    return QWidget::event(event);
}

void QtRibbonKeys::keyPressEvent(QKeyEvent* event)
{
    // The keyboard is on the ribbon: no key goes on to the window or the view behind it.
    event->accept();
    if (!isTaken())
        return;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Backtab:
        moveAlong(-1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Tab:
        moveAlong(event->modifiers() & Qt::ShiftModifier ? -1 : 1);
        break;
    case Qt::Key_Down:
        goIntoButtons();
        break;
    case Qt::Key_Up:
        goBackToTab();
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        press();
        break;
    case Qt::Key_Escape:
        giveBack();
        break;
    default:
        break;
    }
}

void QtRibbonKeys::focusOutEvent(QFocusEvent* event)
{
    QWidget::focusOutEvent(event);
    // A click elsewhere, another window or a popup took the keyboard: the road is left.
    if (!m_givingBack) {
        m_place = nullptr;
        m_returnTo = nullptr;
        hide();
    }
}

void QtRibbonKeys::moveAlong(int step)
{
    const std::vector<QWidget*> row = m_inButtons ? buttons() : tabs();
    if (row.empty())
        return giveBack();
    auto at = std::find(row.begin(), row.end(), m_place.data());
    const int count = int(row.size());
    // When the ring's place has left the row, a step forward starts at the first entry and a step
    // back at the last.
    const int here = at == row.end() ? (step > 0 ? -1 : 0) : int(at - row.begin());
    // Adding count before the second remainder keeps the index from going negative: in a row of 3,
    // a step of -1 from 0 gives 2, and a step of 1 from 2 gives 0.
    QWidget* next = row[std::size_t(((here + step) % count + count) % count)];
    if (m_inButtons)
        return ring(next);
    // A tab becomes current as a click makes it: the host may refuse it, or change anything in
    // its answer.
    auto* tab = static_cast<QtWorkspaceTab*>(next);
    QtWorkspaceTabBar* bar = workspaceTabBar();
    const QPointer<QtRibbonKeys> alive(this);
    if (bar && tab->item())
        bar->onTabIndexChanged(tab->item()->index());
    // Asks for the current tab again instead of using next, so after a refused change the ring
    // stays on the tab that is really current.
    if (alive && isTaken())
        ring(currentTab());
}

void QtRibbonKeys::goIntoButtons()
{
    const std::vector<QWidget*> row = buttons();
    // With no button to go to, the ring stays on the tab.
    if (m_inButtons || row.empty())
        return;
    m_inButtons = true;
    ring(row.front());
}

void QtRibbonKeys::goBackToTab()
{
    if (!m_inButtons)
        return;
    m_inButtons = false;
    ring(currentTab());
}

void QtRibbonKeys::press()
{
    if (!m_inButtons) {
        goIntoButtons();
        return;
    }
    // The keyboard goes back first: the command's end hands it to the view, and a drop-down's
    // board takes the keys while it is open.
    const QPointer<QtButtonEx> button = qobject_cast<QtButtonEx*>(m_place.data());
    giveBack();
    if (button && button->isVisible() && button->isEnabled())
        button->click();
}

void QtRibbonKeys::ring(QWidget* place)
{
    // A place that has vanished, been disabled or moved to another window ends the road here, so
    // callers may pass whatever they found, null included.
    if (!place || !onTheScreenIn(place, window()))
        return giveBack();
    m_place = place;
    ringAround(*place);
}

std::vector<QWidget*> QtRibbonKeys::tabs() const
{
    std::vector<QWidget*> row;
    if (QtWorkspaceTabBar* bar = workspaceTabBar())
        for (QtWorkspaceTab* tab : bar->placedTabs())
            if (onTheScreenIn(tab, window()))
                row.push_back(tab);
    return row;
}

QWidget* QtRibbonKeys::currentTab() const
{
    const WorkspaceTabBar* bar = WorkspaceTabBar::get();
    const WorkspaceTab* current = bar ? bar->currentWorkspaceTab() : nullptr;
    QWidget* tab = current ? current->qtItem() : nullptr;
    if (onTheScreenIn(tab, window()))
        return tab;
    // The current tab may be missing or hidden; the first visible one stands in, and null means
    // there is no tab to start from.
    const std::vector<QWidget*> row = tabs();
    return row.empty() ? nullptr : row.front();
}

std::vector<QWidget*> QtRibbonKeys::buttons() const
{
    const MainToolbar* toolbar = MainToolbar::get();
    QWidget* ribbon = toolbar ? toolbar->qtWidget() : nullptr;
    std::vector<QWidget*> row;
    if (!ribbon)
        return row;
    for (QtButtonEx* button : ribbon->findChildren<QtButtonEx*>())
        if (onTheScreenIn(button, window()) && button->state() != QtButtonEx::Disabled)
            row.push_back(button);
    // Compared in global coordinates because the buttons can have different parents. Buttons at
    // (90, 10), (40, 50) and (40, 10) come out as (40, 10), (40, 50), (90, 10): equal x goes from
    // top to bottom.
    const auto leftToRight = [](const QWidget* one, const QWidget* other) {
        const QPoint a = one->mapToGlobal(QPoint());
        const QPoint b = other->mapToGlobal(QPoint());
        return a.x() != b.x() ? a.x() < b.x() : a.y() < b.y();
    };
    std::sort(row.begin(), row.end(), leftToRight);
    return row;
}

}  // namespace tovi
