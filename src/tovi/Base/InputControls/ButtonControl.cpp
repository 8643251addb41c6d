/*
 * Connects one command's handler with the buttons that show it. Clicks and toggle changes go
 * through `notifyChange`, with one function for the handler and one for each button, while icons,
 * arrows and appearance are relayed to the buttons alone. Of all this the control stores only the
 * toggle state, along with whether anything has set it yet, which decides who wins when a check
 * button is bound.
 */
#include "ButtonControl.h"

#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>

namespace tovi {

const EItemType ButtonControl::Type = EItemType::ButtonControl;

void IButtonControlHandler::onChecked(bool) { }

ButtonControlAdpatation::ButtonControlAdpatation() : InputControlAdaptation(ButtonControl::Type) { }

void ButtonControlAdpatation::onChecked(bool) { }
void ButtonControlAdpatation::setButtonInfo(const Info&) { }
void ButtonControlAdpatation::assignCustomizeArrowInfo(const Info&) { }
void ButtonControlAdpatation::setCustomizeAppearanceSetting(plix::OwnerPtr<ButtonAppearanceSetting>&) { }

ButtonControl* ButtonControlAdpatation::buttonControl() const
{
    InputControl* control = inputControl();
    if (!control)
        return nullptr;
    // The type is compared before the `static_cast`, which checks nothing itself. An unbound
    // button has returned by now, so it does not trip the check.
    TOVI_CHECK(control->type() == ButtonControl::Type, "Failed to return the button control!", return nullptr);
    return static_cast<ButtonControl*>(control);
}

ButtonControl::ButtonControl(IButtonControlHandler* handler, plix::OwnerPtr<Info>& info, plix::OwnerPtr<Info>& info2)
    : InputControl(Type, handler), m_info(std::move(info)), m_info2(std::move(info2))
{
}

// Named parameters are lvalues, so this delegates to the constructor above, which moves from them.
ButtonControl::ButtonControl(IButtonControlHandler* handler, plix::OwnerPtr<Info>&& info, plix::OwnerPtr<Info>&& info2)
    : ButtonControl(handler, info, info2)
{
}

ButtonControl::~ButtonControl() = default;

IButtonControlHandler* ButtonControl::buttonControlHandler() const
{
    return static_cast<IButtonControlHandler*>(inputControlHandler());
}

void ButtonControl::click(const ButtonControlAdpatation* source)
{
    notifyChange<ButtonControlAdpatation>(
        kNoChannel, source, [&] { buttonControlHandler()->onClicked(); },
        [](ButtonControlAdpatation& button) { button.onClicked(); });
}

void ButtonControl::setChecked(bool checked, const ButtonControlAdpatation* source)
{
    // Marked even when the value stays the same: `setChecked(true)` on a new control tells nobody,
    // yet a button bound later with `shown` false must take the command's true.
    m_checkedSet = true;
    if (checked == m_checked)
        return;
    // Stored before anyone is told, so a handler that reads `isChecked` sees the new state and one
    // that sets the same value again stops at the comparison above.
    m_checked = checked;
    notifyChange<ButtonControlAdpatation>(
        kValueChannel, source, [&] { buttonControlHandler()->onChecked(checked); },
        [checked](ButtonControlAdpatation& button) { button.onChecked(checked); });
}

bool ButtonControl::bindCheckState(bool shown)
{
    // The first button bound decides if nothing else has: with `shown` false the command becomes
    // unchecked, and a second button with `shown` true then gets false back.
    if (!m_checkedSet) {
        m_checked = shown;
        m_checkedSet = true;
    }
    return m_checked;
}

// The relays below hand every button a copy taken before the first one is told: the `Info` may be
// one button's own, which that button replaces.

void ButtonControl::setButtonInfo(const Info& info, const ButtonControlAdpatation* source)
{
    relay<ButtonControlAdpatation>(source, [info](ButtonControlAdpatation& button) { button.setButtonInfo(info); });
}

void ButtonControl::setCustomizeArrowIconInfo(const Info& info, const ButtonControlAdpatation* source)
{
    relay<ButtonControlAdpatation>(
        source, [info](ButtonControlAdpatation& button) { button.assignCustomizeArrowInfo(info); });
}

void ButtonControl::setCustomizeAppearanceSetting(
    plix::OwnerPtr<ButtonAppearanceSetting>& setting, const ButtonControlAdpatation* source)
{
    // Every button gets a copy of its own, so the look does not depend on which one comes first.
    plix::OwnerPtr<ButtonAppearanceSetting> original(std::move(setting));
    if (!original)
        return;
    relay<ButtonControlAdpatation>(source, [&](ButtonControlAdpatation& button) {
        // A button that wants the setting empties `copy`; otherwise the copy is destroyed when the
        // lambda ends.
        plix::OwnerPtr<ButtonAppearanceSetting> copy = original->clone();
        button.setCustomizeAppearanceSetting(copy);
    });
}

void ButtonControl::setCustomizeAppearanceSetting(
    plix::OwnerPtr<ButtonAppearanceSetting>&& setting, const ButtonControlAdpatation* source)
{
    // `setting` has a name and is therefore an lvalue here, so this calls the overload above and
    // not itself.
    setCustomizeAppearanceSetting(setting, source);
}

}  // namespace tovi
