#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/Base/InputControls/WidgetAgentControl.h>
#include <tovi/Base/ValueInput/ValueInputBase.h>

#include <plix/OwnerPtr.h>

class QWidget;

namespace tovi {

class Info;

/// A host's own Qt widget, placed in a row of the panel. It has no value and sends no change
/// event; the host talks to its widget directly. The control holds the widget; every showing of
/// the panel borrows it for its row and hands it back, without parent and hidden, when the row
/// goes.
class TOVI_EXPORT WidgetAgentValueInput : public ValueInputBase, public IWidgetAgentControlHandler {
public:
    TOVI_CLASS_TYPE_DECLARE()

    /// With `transferOwnership` the input disposes of the widget when it goes; without, the host
    /// keeps it.
    WidgetAgentValueInput(std::uint16_t id, QWidget* widget, plix::OwnerPtr<Info>& info, bool transferOwnership);
    ~WidgetAgentValueInput() override;

    WidgetAgentControl* widgetAgentControl() { return m_control.get(); }

private:
    plix::OwnerPtr<WidgetAgentControl> m_control;
};

}  // namespace tovi
