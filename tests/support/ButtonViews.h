#pragma once

#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/ViewMaker.h>

#include <QList>
#include <QWidget>

namespace tovi::test {

/// Makes the view of a button the way every container makes it, by the button's kind: the view
/// classes of the kinds stay inside the library. `View` is `QtButtonEx`, `QtToolButton` for the
/// kinds with a board, or a kind's class for its inline accessors; null for a kind without view.
template<class View = QtButtonEx>
View* makeButtonView(ButtonEx* button, QWidget* parent, const ButtonAppearanceSetting* setting,
    QtButtonEx::ELayoutStyle layoutStyle = QtButtonEx::Horizontal)
{
    const ViewRow* row = viewRowFor(button);
    if (!row || !row->make)
        return nullptr;
    const ViewPlace place {
        parent, button->appearanceSetting().get(), setting, std::uint8_t(layoutStyle == QtButtonEx::Vertical)};
    return static_cast<View*>(dynamic_cast<QtButtonEx*>(row->make(button, place)));
}

/// The button views under `widget` whose items are of `kind`.
inline QList<QtButtonEx*> buttonViewsOfKind(const QWidget& widget, EItemType kind)
{
    QList<QtButtonEx*> found;
    for (QtButtonEx* view : widget.findChildren<QtButtonEx*>())
        if (view->item() && view->item()->type() == kind)
            found.push_back(view);
    return found;
}

}  // namespace tovi::test
