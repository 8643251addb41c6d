#include <tovi/Base/Items/WidgetAgent.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Qt/QtWidgetAgent.h>
#include <tovi/Base/TrashBin/QtDeferredDelete.h>

#include <QWidget>

namespace tovi {

WidgetAgent::WidgetAgent(Item* parent) : ItemWith("tovi::WidgetAgent::WidgetAgent", Type, parent) { }

WidgetAgent::~WidgetAgent()
{
    disconnectFromQtItem();
    if (m_transferOwnership && m_qtWidget)
        deleteQtObjectLater(m_qtWidget);
    m_qtWidget = nullptr;
}

void WidgetAgent::setQtWidget(QWidget* widget)
{
    m_qtWidget = widget;
}

QWidget* WidgetAgent::qtWidget() const
{
    return m_qtWidget;
}

QWidget* WidgetAgent::takeAwayQtWidget() const
{
    QWidget* widget = m_qtWidget;
    m_qtWidget = nullptr;
    return widget;
}

void WidgetAgent::onDisconnectFromMyQtItem()
{
    if (qtItem())
        qtItem()->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

void WidgetAgent::onCollectLocation(std::set<const plix::UniqueString*>& locations) const
{
    if (const Item* top = root())
        if (top->uniqueKey())
            locations.insert(top->uniqueKey());
}

}  // namespace tovi
