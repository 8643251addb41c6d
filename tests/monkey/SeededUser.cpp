#include "SeededUser.h"

#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Components/Qt/Window/QtWorkBenchWindow.h>
#include <tovi/Components/WorkBench.h>

#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <iterator>

namespace {

const Qt::Key kKeys[] = {Qt::Key_A, Qt::Key_D, Qt::Key_W, Qt::Key_T, Qt::Key_H, Qt::Key_L, Qt::Key_1, Qt::Key_Space,
    Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Left,
    Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_F1};

}  // namespace

SeededUser::SeededUser(const char* name, unsigned seed, int actions)
    : QObject(qApp),
      m_name(name),
      m_random(seed),
      m_quitAt(std::uniform_int_distribution<int>(actions / 2, actions)(m_random))
{
    std::fprintf(stderr, "%s: seed %u, %d actions, closing after %d\n", m_name, seed, actions, m_quitAt);
    QTimer::singleShot(500, this, [this] { step(); });
}

// A click on the window's own close button may end the program before the planned moment.
SeededUser::~SeededUser()
{
    std::fprintf(stderr, "%s: %d actions done\n", m_name, std::min(m_done, m_quitAt));
}

int SeededUser::pick(int count)
{
    return std::uniform_int_distribution<int>(0, count - 1)(m_random);
}

bool SeededUser::chance(double p)
{
    return std::uniform_real_distribution<double>(0, 1)(m_random) < p;
}

QWidget* SeededUser::someWindow()
{
    QWidget* active = QApplication::activeModalWidget();
    if (!active)
        active = QApplication::activePopupWidget();
    if (!active)
        active = QApplication::activeWindow();
    if (active && chance(0.7))
        return active;
    QList<QWidget*> windows;
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->isVisible() && widget->windowType() != Qt::ToolTip && widget->width() > 0)
            windows << widget;
    return windows.isEmpty() ? active : windows.at(pick(windows.size()));
}

QPoint SeededUser::somePoint(const QWidget& window)
{
    return QPoint(pick(std::max(1, window.width())), pick(std::max(1, window.height())));
}

QWidget* SeededUser::blocker()
{
    QWidget* modal = QApplication::activeModalWidget();
    return modal ? modal : QApplication::activePopupWidget();
}

void SeededUser::click()
{
    QWidget* window = someWindow();
    if (!window || !window->windowHandle())
        return;
    const QPoint at = somePoint(*window);
    const Qt::MouseButton button = chance(0.15) ? Qt::RightButton : Qt::LeftButton;
    QWindow* handle = window->windowHandle();
    if (chance(0.1))
        QTest::mouseDClick(handle, button, {}, at);
    else
        QTest::mouseClick(handle, button, {}, at);
}

void SeededUser::drag()
{
    QWidget* window = someWindow();
    if (!window || !window->windowHandle())
        return;
    QPointer<QWindow> handle = window->windowHandle();
    const QPoint at = somePoint(*window);
    const QPoint to = somePoint(*window);
    QTest::mousePress(handle, Qt::LeftButton, {}, at);
    for (int step = 1; step <= 6 && handle; ++step)
        QTest::mouseMove(handle, at + (to - at) * step / 6);
    if (handle)
        QTest::mouseRelease(handle, Qt::LeftButton, {}, to);
}

void SeededUser::hover()
{
    QWidget* window = someWindow();
    if (window && window->windowHandle())
        QTest::mouseMove(window->windowHandle(), somePoint(*window));
}

void SeededUser::key()
{
    QWidget* target = QApplication::focusWidget();
    if (!target)
        target = someWindow();
    if (!target)
        return;
    const Qt::KeyboardModifiers modifiers = chance(0.1) ? Qt::ControlModifier : Qt::NoModifier;
    type(target, kKeys[pick(int(std::size(kKeys)))], modifiers);
}

void SeededUser::type(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    // Through the window, as the window system hands it on: the widget that has the keyboard is
    // found afresh for the press and for the release, since what a press runs may delete it. The
    // window may go too, so each event is sent on its own, while the window lives.
    const QPointer<QWindow> window = target->window()->windowHandle();
    if (!window) {
        QTest::keyClick(target, key, modifiers);
        return;
    }
    const auto send = [&window](bool press, Qt::Key key, Qt::KeyboardModifiers modifiers) {
        const char ascii = QTest::keyToAscii(key);
        if (window)
            QTest::simulateEvent(
                window, press, key, modifiers, ascii ? QString(QChar::fromLatin1(ascii)) : QString(), false);
    };
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    if (control)
        send(true, Qt::Key_Control, Qt::NoModifier);
    send(true, key, modifiers);
    send(false, key, modifiers);
    if (control)
        send(false, Qt::Key_Control, modifiers);
}

void SeededUser::wheel()
{
    QWidget* window = someWindow();
    if (!window)
        return;
    const QPoint at = somePoint(*window);
    QWidget* target = window->childAt(at);
    if (!target)
        target = window;
    const QPoint local = target->mapFrom(window, at);
    const QPoint delta(0, chance(0.5) ? 120 : -120);
    QWheelEvent event(QPointF(local), QPointF(target->mapToGlobal(local)), QPoint(), delta, Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

void SeededUser::escape()
{
    QWidget* target = blocker();
    if (!target)
        target = QApplication::focusWidget();
    if (!target)
        target = someWindow();
    if (target)
        type(target, Qt::Key_Escape);
}

void SeededUser::resizeWindow()
{
    QWidget* window = someWindow();
    if (!window || window->isMaximized() || window->windowType() == Qt::Popup)
        return;
    window->resize(std::max(1, window->width() + pick(401) - 200), std::max(1, window->height() + pick(301) - 150));
}

void SeededUser::letGo()
{
    QWidget* window = someWindow();
    if (!window)
        return;
    QPointer<QWidget> alive(window);
    if (QWindow* handle = window->windowHandle())
        QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(window->width() / 2, window->height() / 2));
    if (alive)
        type(alive, Qt::Key_Escape);
}

void SeededUser::closeMainWindow()
{
    tovi::WorkBench* workBench = tovi::WorkBench::exists() ? tovi::WorkBench::get() : nullptr;
    if (workBench && workBench->qtWorkBenchWindow())
        workBench->qtWorkBenchWindow()->close();
}

void SeededUser::switchTheme()
{
    tovi::WorkBench* workBench = tovi::WorkBench::exists() ? tovi::WorkBench::get() : nullptr;
    if (!workBench || !workBench->preferences())
        return;
    auto* preferences = const_cast<tovi::Preferences*>(workBench->preferences());
    auto* theme = static_cast<tovi::ThemePreferenceEntry*>(preferences->rEntryBy(tovi::PreferenceEntry::Theme));
    if (!theme)
        return;
    preferences->makeSnapshots();
    theme->setTheme(theme->theme() == tovi::ETheme::Light ? tovi::ETheme::Dark : tovi::ETheme::Light);
    preferences->save();
}

void SeededUser::dismissBeforeClosing(QWidget* modal)
{
    type(modal, Qt::Key_Escape);
}

void SeededUser::step()
{
    // A gesture delivers its events at once and so lets the next step in; that step waits,
    // unless the gesture opened a modal board, dialog or menu, which the steps then act on.
    if (!m_blockers.empty() && blocker() == m_blockers.back()) {
        // A gesture that has not returned for a while started something that waits for the
        // user, such as a drag of selected text: the button comes up, and Escape ends the rest.
        if (++m_waits % 200 == 0)
            letGo();
        QTimer::singleShot(1, this, [this] { step(); });
        return;
    }
    m_waits = 0;
    if (m_done >= m_quitAt) {
        if (m_done == m_quitAt)
            std::fprintf(stderr, "%s: %d actions done, closing the main window\n", m_name, m_done);
        ++m_done;
        // Due first: the dismissal may open another board, and the close may ask its question, each
        // in an event loop of its own.
        QTimer::singleShot(200, this, [this] { step(); });
        // Boards and dialogs in the way are dismissed until the window closes.
        if (QWidget* modal = QApplication::activeModalWidget())
            dismissBeforeClosing(modal);
        closeMainWindow();
        return;
    }
    // The next step is due first: an action that opens a modal board or dialog returns only once
    // it closes, and the steps in between act on it.
    ++m_done;
    QTimer::singleShot(0, this, [this] { step(); });
    m_blockers.push_back(blocker());
    act();
    m_blockers.pop_back();
}
