#pragma once

#include <tovi/Base/BaseUtil/ETheme.h>
#include <tovi/Export.h>

#include <plix/WeakPtr.h>

#include <QLabel>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <array>
#include <functional>

class QKeyEvent;
class QMouseEvent;

namespace tovi {

class Adjoinment;
class ArrangementAreaContent;
class QtDesktop;

/// The thin frame shown over a boundary between two areas while the pointer is on it; dragging it
/// moves the boundary.
class QtResizingStick : public QLabel {
public:
    explicit QtResizingStick(QtDesktop* desktop);

    /// Sticks to the boundary and shows over its grab rectangle; null does nothing.
    void stickTo(Adjoinment* adjoinment);
    /// Applies a finished drag to the boundary; only after a press on the stick itself.
    void adjustAdjoinment(QMouseEvent* event);
    bool isDragging() const { return m_dragging; }
    /// Hides and gives up its own native window, which sticking makes anew where it then is.
    void dropNativeWindow();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    QPoint toDesktop(const QPoint& global) const;

    QtDesktop* m_qtDesktop;
    plix::WeakPtr<Adjoinment> m_adjoinment;
    bool m_dragging = false;
    QPoint m_lastPos;
    QPoint m_pressPos;
};

/// The widget of a desktop, the root content of a work stage. It draws only a background; the
/// other contents' widgets lie over it. While shown it filters the whole application:
///
/// - Escape, Space, Return and Enter go to the host first and are swallowed unless it accepts them;
///   Tab combinations become notifications, after which Ctrl+Tab and Ctrl+Shift+Tab go to the view
///   cycler; while isolated windows are tiled, typed letters go to the hotkeys;
/// - it shows the resize stick over the boundary under the pointer;
/// - a mouse release ends an ownerless drag-move;
/// - its moves and resizes become its area's position and size.
///
/// Retire it with `discard`. Its destruction ends the application's event loop.
class TOVI_EXPORT QtDesktop : public QWidget {
    Q_OBJECT
public:
    /// Where typed keys go while isolated windows are tiled: every letter outside a line edit,
    /// and Escape, Space, Return or Enter once the host let them through, which stay the widgets'
    /// unless the handler answers true. The hotkey manager installs it.
    using LetterHandler = std::function<bool(QKeyEvent*)>;
    static void setLetterHandler(LetterHandler handler);
    static const LetterHandler& letterHandler();
    /// What Ctrl+Tab (`forward`) and Ctrl+Shift+Tab do once the host has heard of them: the next
    /// view, or the one before, becomes current. The view tab bar's load installs it.
    using ViewCycler = std::function<void(bool forward)>;
    static void setViewCycler(ViewCycler cycler);

    explicit QtDesktop(ArrangementAreaContent* desktop);
    ~QtDesktop() override;

    void discard();
    void refreshBackground(ETheme theme);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void onMouseMove(QMouseEvent* event);
    void onMouseRelease(QMouseEvent* event);
    bool decideKeyPress(QKeyEvent* event);
    class DesktopArrangementArea* desktopArea() const;

    ArrangementAreaContent* m_desktop;
    bool m_discarded = false;
    QtResizingStick* m_stick;  // a Qt child

    /// Whether `event` at `watched` is the latest event seen, travelling on: from a window to the
    /// widget it hands the event to, or from a widget that let it pass to that widget's parent. Otherwise it
    /// becomes the latest. A test's or a replay's events may share one address and carry no
    /// time, so neither tells a new event from the same one.
    bool isSameEvent(QObject* watched, const QEvent* event);

    /// The latest input event seen, and where.
    struct Sighting {
        const QEvent* event = nullptr;
        int type = 0;
        ulong timestamp = 0;
        std::array<int, 4> content {};
        QPointer<QObject> watched;
    };

    // The filter sees one input event once for each object it travels through: the answer to the
    // first sighting holds for the rest.
    Sighting m_last;
    bool m_lastAnswer = false;
};

}  // namespace tovi
