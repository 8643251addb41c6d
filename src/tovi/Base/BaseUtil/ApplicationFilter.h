#pragma once

#include <QCoreApplication>
#include <QObject>

namespace tovi {

/// Installs `filter` on the application while `hold` is true and takes it off otherwise. `holding`
/// remembers which, so a call that changes nothing costs nothing: an application-wide filter is
/// held only while its owner has work, such as an open board or a tip that is up.
inline void holdApplicationFilter(QObject* filter, bool& holding, bool hold)
{
    if (hold == holding)
        return;
    holding = hold;
    if (hold)
        QCoreApplication::instance()->installEventFilter(filter);
    else
        QCoreApplication::instance()->removeEventFilter(filter);
}

}  // namespace tovi
