/*
 * Runs the application loop once, with its exit queued before it starts.
 */
#include "support/EventLoop.h"

#include <QCoreApplication>
#include <QTimer>

namespace tovi::test {

void recoverFromQuit()
{
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

}  // namespace tovi::test
