#pragma once

#include <plix/OwnerPtr.h>

#include <QPointer>
#include <tovi/Export.h>

#include <QWidget>

#include <vector>

namespace tovi {

class GraphicsCanvas;
class QtOkCancelButtons;

/// The Qt widget of a graphics canvas. It holds the widget of the canvas's current view (owned by
/// the host, never deleted here), hands every key that reaches that widget and its middle-button
/// double clicks to the hotkey manager,
/// turns the system hotkeys into shortcuts, and carries the finish overlay above the view.
class TOVI_EXPORT QtGraphicsCanvas : public QWidget {
    Q_OBJECT

public:
    /// The owner sets the parent afterwards.
    explicit QtGraphicsCanvas(GraphicsCanvas* owner);
    ~QtGraphicsCanvas() override;

    /// Shows `widget` as the current view, letting the previous one go unparented and hidden.
    /// Null shows none. When the previous view had the keyboard, the new one gets it, also when
    /// a null came in between. So it does when a field of a pallet in this window had it: the
    /// field's unfinished edit is taken back, and with no view the window holds the keyboard.
    void setViewWidget(QWidget* widget);
    /// The shown view's widget; null when none or once the host deleted it.
    QWidget* viewWidget() const { return m_viewWidget; }
    GraphicsCanvas* owner() const { return m_owner; }
    QtOkCancelButtons* okCancelButtons() const { return m_overlay.get(); }

    /// Turns the hotkeys of the system group, as they are bound now, into shortcuts of this widget
    /// and its view. Runs again whenever the hotkey manager's system shortcuts change.
    void registerShotcuts();

    bool eventFilter(QObject* watched, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    void onShortcut();

private:
    GraphicsCanvas* m_owner;
    plix::OwnerPtr<QtOkCancelButtons> m_overlay;
    QPointer<QWidget> m_viewWidget;
    /// The last view let go had the keyboard, which the next view takes.
    bool m_keyboardWithView = false;
    /// Children of this widget, one for each system shortcut.
    std::vector<QAction*> m_shortcuts;
    int m_shortcutsListener = -1;
};

}  // namespace tovi
