#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <random>
#include <vector>

/// A seeded user at the keyboard and the mouse of a running program: it acts once per turn of the
/// event loop, with real input events, and at a moment its seed picks closes the main window,
/// which ends the program as a user's close does. The program it drives decides what an action is.
///
/// An action may open a modal board, dialog or menu, which returns only once it closes: the next
/// actions are due meanwhile and act on it. Prints "<name>: seed S, N actions, closing after Q" at
/// the start and "<name>: K actions done" when it goes.
class SeededUser : public QObject {
public:
    SeededUser(const char* name, unsigned seed, int actions);
    ~SeededUser() override;

    /// Switches between the light and the dark theme through the preferences, as the user's
    /// Appearance board does, when a work bench is up.
    static void switchTheme();

protected:
    /// One action; any window may be gone after it.
    virtual void act() = 0;
    /// Dismisses `modal`, a board or dialog still open when the main window is to close: Escape,
    /// unless the program asks whether to close and this answers it.
    virtual void dismissBeforeClosing(QWidget* modal);

    int pick(int count);
    bool chance(double p);
    std::mt19937& random() { return m_random; }
    int actionsDone() const { return m_done; }

    /// A visible window of the program other than a tooltip, the active one more often than not.
    QWidget* someWindow();
    QPoint somePoint(const QWidget& window);
    /// The modal window or popup that has the input, or null.
    static QWidget* blocker();

    // The gestures. QTest's gestures deliver the events they make at once: any window may be gone
    // after each event.
    void click();
    void drag();
    void hover();
    void key();
    void wheel();
    void escape();
    void resizeWindow();
    /// Lets the button up and presses Escape: ends a gesture that waits for the user.
    void letGo();
    void closeMainWindow();
    /// A key pressed and let go on the window of `target`.
    static void type(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

private:
    void step();

    const char* m_name;
    std::mt19937 m_random;
    int m_quitAt;
    int m_done = 0;
    int m_waits = 0;
    std::vector<QPointer<QWidget>> m_blockers;  // what had the input as each running action began
};
