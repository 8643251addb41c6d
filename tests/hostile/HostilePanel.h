#pragma once

#include <tovi/Base/InputControls/TextControl.h>
#include <tovi/Base/ValueInput/ValueInputGroup.h>

#include <plix/OwnerPtr.h>

#include <QPointer>
#include <QWidget>

namespace tovi {
class BoolValueInput;
class BoolValueInputGroup;
class CheckListValueInput;
class ListValueInput;
class TextValueInput;
class INotificationCenterEventArgs;
class ValueInputBase;
}  // namespace tovi

class HostileHost;

/// The host's two dynamic panels: a block of command buttons and a property grid with one row of
/// every kind of value input, two of them inside a group. The host owns the set of inputs and may
/// replace it, with all its inputs, from inside any answer.
class HostilePanel : public tovi::ITextControlObserver {
public:
    explicit HostilePanel(HostileHost& host);
    ~HostilePanel() override;

    /// Hands both panels to the zone's request.
    void addTo(tovi::INotificationCenterEventArgs* request);
    /// Shows both panels, filled.
    void show();
    /// The set goes, inputs and all, while a panel may show it; a new set is shown in its place.
    void replaceInputs();
    /// The host's own edits: each input given its own value back, or values no row can show.
    void giveOwnValues();
    void giveBadValues();
    void onChanged(tovi::ValueInputBase* input);

    bool onValidateText(const std::wstring& text, std::wstring* message) const override;

private:
    void build();

    HostileHost& m_host;
    plix::OwnerPtr<tovi::ValueInputSet> m_inputs;
    tovi::TextValueInput* m_text = nullptr;
    tovi::TextValueInput* m_readonly = nullptr;
    tovi::BoolValueInput* m_bool = nullptr;
    tovi::ListValueInput* m_list = nullptr;
    tovi::BoolValueInputGroup* m_radios = nullptr;
    tovi::BoolValueInputGroup* m_boxes = nullptr;
    tovi::CheckListValueInput* m_checkList = nullptr;
    QPointer<QWidget> m_kept;  // the widget agent's widget, which the host keeps
};
