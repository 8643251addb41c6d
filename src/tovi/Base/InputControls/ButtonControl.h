#pragma once

#include <tovi/Base/InputControls/InputControl.h>

#include <plix/OwnerPtr.h>

namespace tovi {

class ButtonAppearanceSetting;
class ButtonControl;
class Info;

/// The handler of a command button: the command itself.
class TOVI_EXPORT IButtonControlHandler : public IInputControlHandler {
public:
    virtual void onClicked() = 0;
    /// The toggle state of the command changed.
    virtual void onChecked(bool checked);
    /// Whether the command can be selected; nothing in the library asks.
    virtual bool onSupportToSelect() const = 0;

protected:
    ~IButtonControlHandler() = default;
};

/// The mix-in of every button item: how the control reaches a button that shows its command.
class TOVI_EXPORT ButtonControlAdpatation : public InputControlAdaptation {
public:
    virtual void onClicked() { }
    virtual void onChecked(bool checked);
    virtual void setButtonInfo(const Info& info);
    virtual void assignCustomizeArrowInfo(const Info& info);
    /// The control hands one owner to every button in turn; a button that takes it empties it.
    virtual void setCustomizeAppearanceSetting(plix::OwnerPtr<ButtonAppearanceSetting>& setting);

protected:
    ButtonControlAdpatation();
    ~ButtonControlAdpatation() override = default;

    /// The bound control when it is a button control; null when unbound or bound to another kind.
    ButtonControl* buttonControl() const;
};

/// The input control of one command, shown by any number of buttons. Owns the command's `Info`s;
/// never its handler or its buttons. Its toggle state starts checked.
class TOVI_EXPORT ButtonControl : public InputControl {
public:
    static const EItemType Type;

    /// Takes both `Info`s; the caller's owners are left empty.
    ButtonControl(IButtonControlHandler* handler, plix::OwnerPtr<Info>& info, plix::OwnerPtr<Info>& info2);
    /// The same for owners that a host makes in the call.
    ButtonControl(IButtonControlHandler* handler, plix::OwnerPtr<Info>&& info, plix::OwnerPtr<Info>&& info2 = {});
    ~ButtonControl() override;

    Info* info() { return m_info.get(); }
    const Info* info() const { return m_info.get(); }
    /// The `Info` buttons show while toggled; null when none was given.
    const Info* info2() const { return m_info2.get(); }
    bool isChecked() const { return m_checked; }
    IButtonControlHandler* buttonControlHandler() const;

    /// The handler's `onClicked`, then every button but `source`. Ignores the enabled flag:
    /// callers that must respect it test `isEnabled` first.
    void click(const ButtonControlAdpatation* source);
    /// Stores a changed toggle state, then tells the handler and every button but `source`.
    void setChecked(bool checked, const ButtonControlAdpatation* source);
    /// The state a check button shows once it is bound to the command, `shown` being its own (from
    /// its toolbar file): the command's, once a box or a `setChecked` has set it; before that the
    /// button's, which the command takes. Tells nobody. The box's next change is then the
    /// command's too, and reaches the handler.
    bool bindCheckState(bool shown);
    /// Relays: every button but `source` copies what it needs; the control keeps nothing.
    void setButtonInfo(const Info& info, const ButtonControlAdpatation* source);
    void setCustomizeArrowIconInfo(const Info& info, const ButtonControlAdpatation* source);
    /// Gives every button but `source` its own copy of `setting`; the caller's owner ends empty.
    void setCustomizeAppearanceSetting(
        plix::OwnerPtr<ButtonAppearanceSetting>& setting, const ButtonControlAdpatation* source);
    void setCustomizeAppearanceSetting(
        plix::OwnerPtr<ButtonAppearanceSetting>&& setting, const ButtonControlAdpatation* source);

private:
    plix::OwnerPtr<Info> m_info;
    plix::OwnerPtr<Info> m_info2;
    bool m_checked = true;
    bool m_checkedSet = false;
};

}  // namespace tovi
