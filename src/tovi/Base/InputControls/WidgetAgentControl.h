#pragma once

#include <tovi/Base/InputControls/InputControl.h>

#include <plix/OwnerPtr.h>

#include <QPointer>

class QWidget;

namespace tovi {

class Info;

/// The handler of a hosted widget. It is told nothing: the widget talks to its owner directly.
class TOVI_EXPORT IWidgetAgentControlHandler : public IInputControlHandler {
protected:
    ~IWidgetAgentControlHandler() = default;
};

/// The mix-in of a widget-agent item: it takes part only in the state broadcast and in locations.
class TOVI_EXPORT WidgetAgentControlAdpatation : public InputControlAdaptation {
public:
    void onVisibilityChanged(bool) override { }
    void onAbilityChanged(bool) override { }
    void onSelectionChanged(bool) override { }

protected:
    WidgetAgentControlAdpatation();
    ~WidgetAgentControlAdpatation() override = default;
};

/// A foreign Qt widget to be hosted in an item tree. The control keeps the widget while rows borrow
/// it (`qtWidget`), so each showing of a panel may place it again. With `transferOwnership` the
/// control deletes the widget later when it goes itself; without, the widget stays the host's. A
/// widget the host deleted first is answered as null.
class TOVI_EXPORT WidgetAgentControl : public InputControl {
public:
    static const EItemType Type;

    WidgetAgentControl(
        IWidgetAgentControlHandler* handler, QWidget* widget, plix::OwnerPtr<Info>& info, bool transferOwnership);
    ~WidgetAgentControl() override;

    QWidget* qtWidget() const;
    /// Answers the widget and forgets it, and with it the duty to dispose of it; later calls answer
    /// null.
    QWidget* takeAwayQtWidget() const;
    bool transferOwnership() const { return m_transferOwnership; }
    const Info* info() const { return m_info.get(); }

private:
    // The host may delete its widget before anyone takes it.
    mutable QPointer<QWidget> m_widget;
    plix::OwnerPtr<Info> m_info;
    bool m_transferOwnership;
};

}  // namespace tovi
