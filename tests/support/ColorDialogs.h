#pragma once

#include <tovi/Base/ColorPushButton/QtColorDialog.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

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
/// runs its own event loop, so a test acts on it from here and waits for the run to end. A dialog
/// that never becomes active, or that the action leaves open for longer than `patience`
/// milliseconds (a window manager that lost a key or a click), fails the test and is closed, so
/// that its event loop returns instead of hanging the suite.
inline void whenColorDialogShows(std::function<void(QtColorDialog&)> action, bool active = false, int patience = 15000)
{
    // Held by the application, so that a poll still waiting when the run ends goes with it.
    auto* poll = new QTimer(qApp);
    poll->setInterval(5);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    auto acted = std::make_shared<bool>(false);
    QObject::connect(poll, &QTimer::timeout, [poll, active, clock, acted, patience, action = std::move(action)] {
        QtColorDialog* dialog = shownColorDialog();
        if (*acted && !dialog) {
            poll->stop();
            poll->deleteLater();
            return;
        }
        if (clock->elapsed() > patience) {
            poll->stop();
            poll->deleteLater();
            if (dialog) {
                ADD_FAILURE() << (*acted ? "the colour dialog stayed open" : "the colour dialog never became active");
                dialog->window()->close();
            }
            return;
        }
        if (*acted || !dialog || (active && !dialog->window()->isActiveWindow()))
            return;
        *acted = true;
        clock->restart();
        action(*dialog);
    });
    poll->start();
}

}  // namespace tovi::test
