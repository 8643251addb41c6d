#pragma once

#include <tovi/Base/InputControls/ButtonControl.h>
#include <tovi/ToolDefinitions/ToolDefinition.h>

#include <plix/OwnerPtr.h>

namespace tovi {

class Info;

/// A command button: owns the `ButtonControl` that every button bound to the command subscribes
/// to, and is its handler. The host derives from it and implements `onClicked`, its command; a
/// click on any bound button, or a typed hotkey, ends there.
class TOVI_EXPORT ButtonToolDefinition : public ToolDefinition, public IButtonControlHandler {
public:
    static EItemType Type() { return ButtonControl::Type; }

    /// Registers under `key`. The control takes both `Info`s; `info` is left empty, and `info2`
    /// becomes what buttons show while toggled.
    ButtonToolDefinition(const wchar_t* key, bool interactive, plix::OwnerPtr<Info>& info,
        plix::OwnerPtr<Info> info2 = plix::OwnerPtr<Info>());
    ButtonToolDefinition(const wchar_t* key, bool interactive, plix::OwnerPtr<Info>&& info,
        plix::OwnerPtr<Info> info2 = plix::OwnerPtr<Info>())
        : ButtonToolDefinition(key, interactive, info, std::move(info2))
    {
    }
    /// Destroys the control, then leaves the registry.
    ~ButtonToolDefinition() override;

    /// Never null while the definition lives.
    ButtonControl* buttonControl() const { return m_buttonControl.get(); }

    /// Flags the library only carries for the host; `onSupportToSelect` answers `interactive`.
    bool interactive() const { return m_interactive; }
    bool isRecordCmd() const { return m_isRecordCmd; }
    void setIsRecordCmd(bool record) { m_isRecordCmd = record; }

    bool onSupportToSelect() const override { return m_interactive; }

private:
    bool m_interactive;
    bool m_isRecordCmd = true;
    plix::OwnerPtr<ButtonControl> m_buttonControl;
};

}  // namespace tovi
