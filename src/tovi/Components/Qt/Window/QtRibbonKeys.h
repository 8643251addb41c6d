#pragma once

#include <tovi/Base/Items/Qt/QtKeyboardRing.h>

#include <QPointer>

#include <vector>

class QWindow;

namespace tovi {

/// The keyboard's road to the ribbon of the main window. F10, or Alt pressed and let go alone,
/// anywhere in the window takes the keyboard to the ribbon's current workspace tab. There Left and
/// Right (or Tab and Shift+Tab) move along the workspace tabs, each made current as a click makes
/// it, and Down goes into the buttons the tab shows; among them Left and Right move along, Up goes
/// back to the tab, and Return or Space presses the button as a click does. Escape, F10, Alt or a
/// click elsewhere gives the keyboard back to the widget that had it, or to the view on the canvas
/// once that widget has gone; so does a press, before the button acts.
///
/// The road is this widget: the ring laid over the place the keyboard is at, which holds the
/// keyboard while the road is taken. A Qt child of the window; it hears the
/// window's own native window for F10 and Alt, and nothing else of the application.
class QtRibbonKeys : public QtKeyboardRing {
public:
    explicit QtRibbonKeys(QWidget* window);

    /// Hears F10 and Alt on the native window of the main window; a later one replaces it.
    void watch(QWindow* native);
    bool isTaken() const { return isVisible(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void take();
    void giveBack();
    void toggle();
    /// Moves along the row the keyboard is in, `step` places, round at either end.
    void moveAlong(int step);
    void goIntoButtons();
    void goBackToTab();
    void press();
    /// Lays the ring over `place`, or gives the keyboard back when there is none.
    void ring(QWidget* place);

    /// The workspace tabs on the screen, in their order.
    std::vector<QWidget*> tabs() const;
    /// The current workspace tab, or the first one on the screen.
    QWidget* currentTab() const;
    /// The enabled buttons of the ribbon on the screen, from left to right.
    std::vector<QWidget*> buttons() const;

    QPointer<QWindow> m_native;
    QPointer<QWidget> m_returnTo;
    QPointer<QWidget> m_place;
    bool m_inButtons = false;
    bool m_altAlone = false;
    bool m_givingBack = false;
};

}  // namespace tovi
