#pragma once

#include <tovi/Base/ColorPushButton/QtColorDialog.h>

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace tovi::test {

/// The colour dialog on screen, or null.
inline QtColorDialog* shownColorDialog()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = top->findChild<QtColorDialog*>(); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

/// Runs `action` once a colour dialog is shown (and its window active, when `active`). A dialog
/// runs its own event loop, so a test acts on it from here and waits for the run to end.
inline void whenColorDialogShows(std::function<void(QtColorDialog&)> action, bool active = false)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, [poll, active, action = std::move(action)] {
        QtColorDialog* dialog = shownColorDialog();
        if (!dialog || (active && !dialog->window()->isActiveWindow()))
            return;
        poll->stop();
        poll->deleteLater();
        action(*dialog);
    });
    poll->start();
}

}  // namespace tovi::test
