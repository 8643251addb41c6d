#pragma once

#include <tovi/Base/InputControls/WidgetAgentControl.h>
#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Export.h>

class QWidget;

namespace tovi {

class QtWidgetAgent;

/// Carries a caller's own Qt widget into the item tree until the item's view adopts it. The
/// widget must be set before the view is built. While it carries the widget, an item that owns
/// it (`transferOwnership`, the default) disposes of it when destroyed.
class TOVI_EXPORT WidgetAgent : public ItemWith<QtWidgetAgent, Item>, public WidgetAgentControlAdpatation {
public:
    static constexpr EItemType Type = EItemType::WidgetAgent;

    explicit WidgetAgent(Item* parent);
    ~WidgetAgent() override;

    /// Stores the widget and nothing else: a widget stored earlier is neither released nor deleted.
    void setQtWidget(QWidget* widget);
    /// Null once the host deleted the widget.
    QWidget* qtWidget() const;
    /// Answers the widget and forgets it; the view calls it once, when it is built.
    QWidget* takeAwayQtWidget() const;

    /// True: the item system disposes of the widget; false: the caller keeps it. The view copies
    /// the flag when it adopts the widget.
    void setTransferOwnership(bool transfer) { m_transferOwnership = transfer; }
    bool transferOwnership() const { return m_transferOwnership; }

protected:
    void onDisconnectFromMyQtItem() override;
    void onCollectLocation(std::set<const plix::UniqueString*>& locations) const override;

private:
    // The host may delete the widget while the agent holds it.
    mutable QPointer<QWidget> m_qtWidget;
    bool m_transferOwnership = true;
};

}  // namespace tovi
