#pragma once

#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Base/Items/WidgetAgent.h>
#include <tovi/Export.h>

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace tovi {

/// The Qt side of a `WidgetAgent`: adopts the caller's widget, marks it with the dynamic property
/// "ToviQtWidgetAgent" and hands it to whichever view places it (`castQWidget`). Not a widget
/// itself and never the widget's parent.
///
/// The widget is released when the agent is destroyed or its item lets go of it: a widget the
/// agent owns is deleted later, any other is taken out of its parent and left to its owner. A
/// widget that another agent carries already stays with that agent: this one warns and has none.
///
/// A view that places the widget hands it back before it goes (`handBackCarriedWidgets`), so no
/// Qt parent of ours deletes a widget that its host keeps, whatever dies first.
class TOVI_EXPORT QtWidgetAgent : public QtItemWith<QObject, WidgetAgent> {
    Q_OBJECT
public:
    explicit QtWidgetAgent(WidgetAgent* item);
    ~QtWidgetAgent() override;

    /// Releases the widget and deletes the agent.
    void destroy() override;
    /// Releases the widget and lets the agent go with the next pass of the event loop.
    void disconnectFromItem() override;
    QWidget* castQWidget() override { return m_widget; }
    void refresh(QtItem::EWhatDirty) override { }

    /// Reports the agent's item to its tree's handler; the host calls it when its widget has news.
    void sendEvent();

    /// For the view that placed the widget, as it goes: a widget that its host keeps goes back to
    /// the item, without parent and hidden, for the item's next view to show; one the agent owns is
    /// deleted later, as by `destroy`. The agent lets go of the item and goes with the next pass of
    /// the event loop.
    void handBack();

private:
    void release();

    QPointer<QWidget> m_widget;
    bool m_transferOwnership = true;
    bool m_released = false;
};

/// The agent whose mark `widget` carries, or null.
TOVI_EXPORT QtWidgetAgent* agentOf(const QWidget* widget);

/// Hands back (`QtWidgetAgent::handBack`) every widget under `holder` that an agent carries. A
/// view that places agents' widgets calls it from its destructor, before Qt deletes its children.
void handBackCarriedWidgets(QWidget& holder);

}  // namespace tovi

Q_DECLARE_METATYPE(tovi::QtWidgetAgent*)
