/*
 * Builds the Qt style sheet text for push buttons, check boxes and radio buttons. Each method
 * hands one pattern to `fill`, which puts the object name in place of `${#}` and colours or
 * picture paths in place of the other placeholders. Rules with `${#}` narrow to the named object;
 * rules without it match every widget of the type that the sheet reaches. Where rules are equally
 * specific Qt takes the last one, so the order of the states matters.
 */
#include "StyleSheetKinds.h"

namespace tovi {

std::string StyleSheetToQPushButton::toString() const
{
    // `:pressed` follows `:hover` because a button pressed with the mouse is hovered too. The
    // default look needs the dynamic property `is_default` besides Qt's `:default` state, and this
    // extra condition outranks a plain `:hover`. The close button's property selector likewise
    // outranks the general padding rule and sets the padding to 0. Qt doesn't restyle by itself
    // when such a property changes: set it before the sheet is applied, or polish the widget
    // again.
    return fill("QPushButton${#} {"
                "color:${Text01};"
                "background-color:${Button01};"
                "border-radius:2px;"
                "border:1px solid ${Line03};}"
                "QPushButton${#}:hover{"
                "border:1px solid ${B01};"
                "background-color: ${B03};"
                "color:${Text01};}"
                "QPushButton${#}:pressed{"
                "border: 1px solid ${B01};"
                "background-color:${B04};"
                "color:${Text02};}"
                "QPushButton[is_default = true]${#}:default{"
                "color:${Button02};"
                "border:1px solid ${B02};"
                "background-color:${B01};}"
                "QPushButton${#}:disabled{"
                "border: 1px solid${Line03};"
                "background-color:${Label02};"
                "color:${Text03};}"
                "QPushButton{padding-left: 8px; padding-right:8px; padding-top: 4px; padding-bottom:4px;}"
                "QPushButton[is_quor_title_close=true]{height:26px; width:28px; padding: 0px; "
                "background-color: ${Label02}; border:0px;}");
}

std::string StyleSheetToQCheckBox::toString() const
{
    // Each indicator rule names the check state together with enabled or disabled, so only a hover
    // rule overlaps another, and its extra condition makes it win.
    return fill("QCheckBox${#} {"
                "background-color: transparent;"
                "color: ${Text01};}"
                "QCheckBox${#}:disabled{"
                "color: ${Text03};"
                "background-color: transparent;}"
                "QCheckBox::indicator{ width: 16px; height: 16px; }"
                "QCheckBox::indicator:enabled:unchecked{"
                "image: url(${unchecked})}"
                "QCheckBox::indicator:enabled:unchecked:hover{"
                "image: url(${unchecked|hovered})}"
                "QCheckBox::indicator:unchecked:disabled{"
                "image: url(${unchecked|disabled})}"
                "QCheckBox::indicator:enabled:checked{"
                "image: url(${checked})}"
                "QCheckBox::indicator:enabled:checked:hover{"
                "image: url(${checked|hovered})}"
                "QCheckBox::indicator:checked:disabled{"
                "image: url(${checked|disabled})}",
        {{"unchecked", L":/images/CheckBox/CheckStatus/UnChecked"},
            {"checked", L":/images/CheckBox/CheckStatus/Checked"}});
}

std::string StyleSheetToQRadioButton::toString() const
{
    // `:disabled` comes after `:unchecked` and wins the tie, but `:checked` comes after
    // `:disabled`. Without the last rule, which names both states, a checked and disabled button
    // would show the enabled picture.
    return fill("QRadioButton${#} {"
                "color: ${Text01};"
                "background-color: ${Panel02};}"
                "QRadioButton${#}:disabled{"
                "color: ${Text03};"
                "background-color: ${Label02};}"
                "QRadioButton::indicator{ width: 16px; height: 16px; }"
                "QRadioButton::indicator:unchecked{"
                "image: url(${unchecked})}"
                "QRadioButton::indicator:unchecked:hover{"
                "image: url(${unchecked|hovered})}"
                "QRadioButton::indicator:disabled{"
                "image: url(${unchecked|disabled})}"
                "QRadioButton::indicator:checked{"
                "image: url(${checked})}"
                "QRadioButton::indicator:checked:hover{"
                "image: url(${checked|hovered})}"
                "QRadioButton::indicator:checked:disabled{"
                "image: url(${checked|disabled})}",
        {{"unchecked", L":/images/Radio/CheckStatus/UnChecked"}, {"checked", L":/images/Radio/CheckStatus/Checked"}});
}

}  // namespace tovi
