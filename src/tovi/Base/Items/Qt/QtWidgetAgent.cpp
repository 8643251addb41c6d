#include <tovi/Base/Items/Qt/QtWidgetAgent.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/TrashBin/QtDeferredDelete.h>

#include <QVariant>

namespace tovi {

namespace {

const char* const kAgentProperty = "ToviQtWidgetAgent";

}  // namespace

QtWidgetAgent* agentOf(const QWidget* widget)
{
    if (!widget)
        return nullptr;
    const QVariant mark = widget->property(kAgentProperty);
    if (mark.canConvert<QtWidgetAgent*>())
        return mark.value<QtWidgetAgent*>();
    return nullptr;
}

QtWidgetAgent::QtWidgetAgent(WidgetAgent* item) : QtItemWith("tovi::QtWidgetAgent::QtWidgetAgent", item)
{
    qRegisterMetaType<QtWidgetAgent*>("tovi::QtWidgetAgent*");
    m_widget = item->takeAwayQtWidget();
    m_transferOwnership = item->transferOwnership();
    item->setQtItem(this);
    if (!m_widget)
        return;
    if (agentOf(m_widget)) {
        // Another agent shows it: taking it would move it out of that agent's place, and releasing
        // it would take it out again, or delete it.
        TOVI_WARN("The widget is carried by another agent already!");
        m_widget = nullptr;
        return;
    }
    m_widget->setProperty(kAgentProperty, QVariant::fromValue(this));
}

QtWidgetAgent::~QtWidgetAgent()
{
    release();
}

void QtWidgetAgent::release()
{
    if (m_released)
        return;
    m_released = true;
    QWidget* widget = m_widget;
    if (!widget)
        return;
    if (agentOf(widget) == this)
        widget->setProperty(kAgentProperty, QVariant::fromValue<QtWidgetAgent*>(nullptr));
    else
        TOVI_WARN("The widget lost the mark of its agent!");
    widget->setParent(nullptr);
    if (m_transferOwnership)
        deleteQtObjectLater(widget);
}

void QtWidgetAgent::destroy()
{
    release();
    QtItemWith::disconnectFromItem();
    delete this;
}

void QtWidgetAgent::disconnectFromItem()
{
    // A toolbar that is torn down unbinds its items and never retires this agent: releasing here
    // keeps a caller's widget from going down with the toolbar, and the agent from staying behind.
    const bool wasBound = item() != nullptr;
    QtItemWith::disconnectFromItem();
    if (!wasBound)
        return;
    release();
    deleteQtObjectLater(this);
}

void QtWidgetAgent::handBack()
{
    WidgetAgent* agent = item();
    QPointer<QWidget> widget = m_widget;
    const bool keptByHost = agent && !m_transferOwnership;
    release();
    QtItemWith::disconnectFromItem();
    if (keptByHost && widget)
        agent->setQtWidget(widget);
    deleteQtObjectLater(this);
}

void handBackCarriedWidgets(QWidget& holder)
{
    // The mark leads to a live agent: an agent clears it when it lets go, before it goes.
    for (QWidget* widget : holder.findChildren<QWidget*>()) {
        if (QtWidgetAgent* agent = agentOf(widget))
            agent->handBack();
    }
}

void QtWidgetAgent::sendEvent()
{
    WidgetAgent* agent = item();
    if (!agent)
        return;
    if (ItemEventDispatcher* dispatcher = agent->eventDispatcher())
        dispatcher->onWidgetAgentEvent(agent);
}

}  // namespace tovi
