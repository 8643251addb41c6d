#include <tovi/Util/OwnNativeWindow.h>

#include <QCoreApplication>
#include <QWidget>

namespace tovi {

void giveOwnNativeWindow(QWidget* widget)
{
    if (!widget || widget->internalWinId())
        return;
    widget->setAttribute(Qt::WA_DontCreateNativeAncestors);
    // Siblings are made native when the widget turns native (and when a native widget is given
    // another parent, which these widgets are not): alien for that moment, they stay alien.
    const bool siblingsStayAlien = QCoreApplication::testAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, true);
    widget->winId();
    QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings, siblingsStayAlien);
}

}  // namespace tovi
