/*
 * Gives every hook a harmless default: notifications do nothing and a close request is granted.
 */
#include "IQtWindowUser.h"

namespace tovi {

void IQtWindowUser::onPostPositionChanged(const QtWindow*, int, int) { }

void IQtWindowUser::onPostDiscarded(QtWindow*) { }

bool IQtWindowUser::onDoClose(QtWindow*)
{
    return true;
}

void IQtWindowUser::onPostWindowStateChanged(QtWindow*) { }

}  // namespace tovi
