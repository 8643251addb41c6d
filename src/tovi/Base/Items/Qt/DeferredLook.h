#pragma once

#include <QEvent>
#include <QWidget>

namespace tovi {

/// The look of a view (style sheets, pictures) that a hidden view does not apply: it marks the
/// look stale and applies it when it is next shown. A widget that will show with its window is
/// styled when Qt polishes it as the window shows, before the window's first layout and before
/// most widgets measure themselves; one in a window never shown (a board not opened yet) or hidden
/// inside a shown window (a page not chosen) waits.
///
///     void QtCheck::setStyle() { m_look.request(*this, [this] { applyStyle(); }); }
///     bool QtCheck::event(QEvent* e) { m_look.onEvent(*this, e, [this] { applyStyle(); }); return QCheckBox::event(e);
///     }
class DeferredLook {
public:
    /// Applies at once when `widget` is shown, else only marks the look stale.
    template<class Apply> void request(const QWidget& widget, Apply&& apply)
    {
        if (!widget.isVisible()) {
            m_stale = true;
            return;
        }
        m_stale = false;
        apply();
    }

    /// Applies a stale look when `event` shows `widget`, or polishes it while it is to be shown.
    template<class Apply> void onEvent(const QWidget& widget, const QEvent* event, Apply&& apply)
    {
        if (!m_stale)
            return;
        const bool showing = event->type() == QEvent::Show
            || (event->type() == QEvent::Polish && widget.isVisibleTo(widget.window())
                && isBeingShown(*widget.window()));
        if (!showing)
            return;
        m_stale = false;
        apply();
    }

    bool isStale() const { return m_stale; }

    /// Qt polishes every new widget at the next pass of the event loop, shown or not; only a window
    /// that is shown, or that is being shown now (asked to show, not yet visible), styles its widgets.
    static bool isBeingShown(const QWidget& window)
    {
        return window.isVisible() || (window.testAttribute(Qt::WA_WState_ExplicitShowHide) && window.isHidden());
    }

private:
    bool m_stale = false;
};

}  // namespace tovi
