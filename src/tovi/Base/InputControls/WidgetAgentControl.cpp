/*
 * Holds a Qt widget for the items that show it, lends it out or gives it up, and on destruction
 * schedules the deletion of one it still holds and was told to own.
 */
#include "WidgetAgentControl.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/TrashBin/QtDeferredDelete.h>

#include <QWidget>

namespace tovi {

const EItemType WidgetAgentControl::Type = EItemType::WidgetAgent;

WidgetAgentControlAdpatation::WidgetAgentControlAdpatation() : InputControlAdaptation(WidgetAgentControl::Type) { }

WidgetAgentControl::WidgetAgentControl(
    IWidgetAgentControlHandler* handler, QWidget* widget, plix::OwnerPtr<Info>& info, bool transferOwnership)
    : InputControl(Type, handler), m_widget(widget), m_info(std::move(info)), m_transferOwnership(transferOwnership)
{
}

WidgetAgentControl::~WidgetAgentControl()
{
    // Later: a row may still show the widget, from inside one of its handlers.
    if (m_transferOwnership && m_widget)
        deleteQtObjectLater(m_widget);
}

QWidget* WidgetAgentControl::qtWidget() const
{
    return m_widget;
}

QWidget* WidgetAgentControl::takeAwayQtWidget() const
{
    QWidget* widget = m_widget;
    // Clearing the pointer is what cancels the deletion in the destructor: m_transferOwnership
    // stays as it was.
    m_widget = nullptr;
    return widget;
}

}  // namespace tovi
