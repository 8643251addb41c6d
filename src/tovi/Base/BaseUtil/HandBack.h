#pragma once

#include <QWidget>

namespace tovi {

/// Gives a widget that another keeps back to its keeper, as the widget of ours that shows it goes
/// or lets go of it: hidden, so that it does not come up as a window of its own, and without
/// parent, so that no Qt parent of ours deletes it. The keeper may place and show it again.
inline void handBackWidget(QWidget& widget)
{
    widget.hide();
    widget.setParent(nullptr);
}

}  // namespace tovi
