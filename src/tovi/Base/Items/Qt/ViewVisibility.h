#pragma once

#include <QWidget>

namespace tovi {

/// Shows or hides an item's view as its item's visible flag says. A view that has no parent yet
/// is never shown (it would become a window of its own): it only loses its hidden mark, so that
/// the layout it is put into shows it.
inline void followItemVisibility(QWidget& view, bool visible)
{
    if (!visible) {
        view.setVisible(false);
    } else if (view.parentWidget()) {
        view.setVisible(true);
    } else {
        view.setAttribute(Qt::WA_WState_ExplicitShowHide, false);
    }
}

}  // namespace tovi
