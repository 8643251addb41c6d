// A seeded monkey inside the drafter: with TOVI_MONKEY_SEED set, it clicks, drags, types, switches
// the theme, runs the drafter's commands (which open and close plans, views and boards) and, at a
// moment its seed picks, closes the main window, which ends the program as a user's close does.
//     TOVI_MONKEY_SEED=7 TOVI_MONKEY_ACTIONS=2000 drafter_monkey
// Without the variable the program is the drafter as it stands.

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/InputControls/ButtonControl.h>
#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Components/Qt/Window/QtWorkBenchWindow.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>
#include <tovi/ToolDefinitions/ToolDefinitionManager.h>

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <random>
#include <vector>

namespace {

const wchar_t* const kCommands[] = {L"DrafterNewPlan", L"DrafterNewView", L"DrafterHome", L"DrafterWall",
    L"DrafterDoor", L"DrafterTable", L"DrafterClear", L"DrafterExport", L"DrafterPreferences", L"DrafterWallColour"};

const Qt::Key kKeys[] = {Qt::Key_A, Qt::Key_D, Qt::Key_W, Qt::Key_T, Qt::Key_H, Qt::Key_L, Qt::Key_1, Qt::Key_Space,
    Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Delete, Qt::Key_Backspace, Qt::Key_Left,
    Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_F1};

class Monkey : public QObject {
public:
    Monkey(unsigned seed, int actions)
        : QObject(qApp),
          m_random(seed),
          m_actions(actions),
          m_quitAt(std::uniform_int_distribution<int>(actions / 2, actions)(m_random))
    {
        std::fprintf(stderr, "monkey: seed %u, %d actions, closing after %d\n", seed, actions, m_quitAt);
        QTimer::singleShot(500, this, [this] { step(); });
    }
    // A click on the window's own close button may end the program before the planned moment.
    ~Monkey() override { std::fprintf(stderr, "monkey: %d actions done\n", std::min(m_done, m_quitAt)); }

private:
    int pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(m_random); }
    bool chance(double p) { return std::uniform_real_distribution<double>(0, 1)(m_random) < p; }

    /// A visible window of the program other than a tooltip, the active one more often than not.
    QWidget* someWindow()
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

    QPoint somePoint(const QWidget& window)
    {
        return QPoint(pick(std::max(1, window.width())), pick(std::max(1, window.height())));
    }

    void click()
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

    // QTest's gestures deliver the events they make at once: any window may be gone after each.
    void drag()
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

    void hover()
    {
        QWidget* window = someWindow();
        if (window && window->windowHandle())
            QTest::mouseMove(window->windowHandle(), somePoint(*window));
    }

    void key()
    {
        QWidget* target = QApplication::focusWidget();
        if (!target)
            target = someWindow();
        if (!target)
            return;
        const Qt::KeyboardModifiers modifiers = chance(0.1) ? Qt::ControlModifier : Qt::NoModifier;
        QTest::keyClick(target, kKeys[pick(std::size(kKeys))], modifiers);
    }

    void switchTheme()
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

    void command()
    {
        auto* definition = dynamic_cast<tovi::ButtonToolDefinition*>(
            tovi::ToolDefinitionManager::get()->toolDefinitionBy(kCommands[pick(std::size(kCommands))]));
        if (definition && definition->buttonControl() && definition->buttonControl()->isEnabled())
            definition->buttonControl()->click(nullptr);
    }

    void letGo()
    {
        QWidget* window = someWindow();
        if (!window)
            return;
        QPointer<QWidget> alive(window);
        if (QWindow* handle = window->windowHandle())
            QTest::mouseRelease(handle, Qt::LeftButton, {}, QPoint(window->width() / 2, window->height() / 2));
        if (alive)
            QTest::keyClick(alive, Qt::Key_Escape);
    }

    void closeMainWindow()
    {
        tovi::WorkBench* workBench = tovi::WorkBench::exists() ? tovi::WorkBench::get() : nullptr;
        if (workBench && workBench->qtWorkBenchWindow())
            workBench->qtWorkBenchWindow()->close();
    }

    /// The button of `board` that agrees to close the drafter, or null.
    static QAbstractButton* closeAnswer(QWidget* board)
    {
        const QString close = QCoreApplication::translate("Drafter", "关闭");
        for (QAbstractButton* button : board->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->text() == close)
                return button;
        return nullptr;
    }

    /// The modal window or popup that has the input, or null.
    static QWidget* blocker()
    {
        QWidget* modal = QApplication::activeModalWidget();
        return modal ? modal : QApplication::activePopupWidget();
    }

    void step()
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
            // Boards and dialogs in the way are dismissed until the window closes; the drafter's
            // question whether to close while it holds plans is answered yes.
            if (QWidget* modal = QApplication::activeModalWidget()) {
                if (QAbstractButton* close = closeAnswer(modal))
                    close->click();
                else
                    QTest::keyClick(modal, Qt::Key_Escape);
            }
            if (m_done == m_quitAt)
                std::fprintf(stderr, "monkey: %d actions done, closing the main window\n", m_done);
            ++m_done;
            // Due before the close, which runs the drafter's question in a loop of its own.
            QTimer::singleShot(200, this, [this] { step(); });
            closeMainWindow();
            return;
        }
        // The next step is due first: an action that opens a modal board or dialog returns only once
        // it closes, and the steps in between act on it.
        ++m_done;
        QTimer::singleShot(0, this, [this] { step(); });
        m_blockers.push_back(blocker());
        const int roll = pick(100);
        if (roll < 35)
            click();
        else if (roll < 50)
            drag();
        else if (roll < 62)
            hover();
        else if (roll < 82)
            key();
        else if (roll < 86)
            switchTheme();
        else
            command();
        m_blockers.pop_back();
    }

    std::mt19937 m_random;
    int m_actions;
    int m_quitAt;
    int m_done = 0;
    int m_waits = 0;
    std::vector<QPointer<QWidget>> m_blockers;  // what had the input as each running action began
};

void startMonkey()
{
    const QByteArray seed = qgetenv("TOVI_MONKEY_SEED");
    if (seed.isEmpty())
        return;
    const QByteArray actions = qgetenv("TOVI_MONKEY_ACTIONS");
    // Started once the drafter's event loop runs.
    QTimer::singleShot(
        0, [seed = seed.toUInt(), actions = actions.isEmpty() ? 500 : actions.toInt()] { new Monkey(seed, actions); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startMonkey)
