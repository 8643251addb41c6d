/*
 * Builds the Qt style sheet text for line edits, combo boxes and the two kinds of spin box. The
 * methods share no state: each gives `fill` its own pattern, and the common colour names tie the
 * looks together, such as `Input01` behind the text of each enabled field. A state rule repeats
 * only what differs from the base rule or has to be held against it.
 */
#include "StyleSheetKinds.h"

namespace tovi {

std::string StyleSheetToQLineEdit::toString() const
{
    // Focus changes the border's colour but keeps its width at 1px, so the text doesn't shift when
    // the field is entered.
    return fill("QLineEdit${#} {"
                "background-color: ${Input01};"
                "border-radius:2px;"
                "border: 1px solid ${Line01};"
                "color: ${Text01};}"
                "QLineEdit${#}:focus{"
                "border: 1px solid ${B01};}"
                "QLineEdit${#}:disabled{"
                "color: ${Text03};"
                "border: 1px solid ${Line03};"
                "background-color: ${Label02};}");
}

std::string StyleSheetToQComboBox::toString() const
{
    // `${arrow}` names no state, so `fill` takes the normal picture for every state of the box.
    // The list that drops down is a view of its own, hence its separate colours.
    return fill("QComboBox${#}{"
                "color: ${Text01};"
                "border-radius:2px;"
                "border: 1px solid ${Line01};"
                "background-color: ${Input01};}"
                "QComboBox${#}::drop-down{"
                "border:none;}"
                "QComboBox${#}::down-arrow{"
                "border-image:url(${arrow});}"
                "QComboBox QAbstractItemView${#}{"
                "color: ${Text01};"
                "background-color: ${Input01};"
                "selection-background-color: ${Panel03};}",
        {{"arrow", L":/images/Arrow/Down/"}});
}

// The arrows are fixed pictures with no dark variant; pressing shows the normal one.
std::string StyleSheetToQSpinBox::toString() const
{
    // `fill` passes text outside `${...}` through unchanged, so these picture paths need no icon
    // list. `:pressed` has to repeat the normal picture after `:hover`: a button pressed with the
    // mouse is hovered too and would otherwise keep the hover picture.
    return fill("QSpinBox${#} {"
                "color: ${Text01};"
                "background-color: ${Input01};"
                "border-radius:2px;"
                "border: 1px solid ${Line01};}"
                "QSpinBox${#}:disabled {"
                "color: ${Text03};"
                "background-color: ${Input01};}"
                "QSpinBox${#}::up-button{"
                "subcontrol-origin: border; subcontrol-position: top right; width: 16px;"
                "border-image: url(:/images/SpinBox/chevron-up.png); margin-top:2px;}"
                "QSpinBox${#}::up-button:hover{"
                "border-image: url(:/images/SpinBox/chevron-up-hover.png);}"
                "QSpinBox${#}::up-button:pressed{"
                "border-image: url(:/images/SpinBox/chevron-up.png);}"
                "QSpinBox${#}::down-button{"
                "subcontrol-origin: border; subcontrol-position: bottom right; width: 16px;"
                "border-image: url(:/images/SpinBox/chevron-down.png); margin-bottom:2px;}"
                "QSpinBox${#}::down-button:hover{"
                "border-image: url(:/images/SpinBox/chevron-down-hover.png);}"
                "QSpinBox${#}::down-button:pressed{"
                "border-image: url(:/images/SpinBox/chevron-down.png);}");
}

std::string StyleSheetToQDoubleSpinBox::toString() const
{
    // `QDoubleSpinBox` doesn't derive from `QSpinBox`, so the rules for that type never match it.
    // Only colours are set here, no border or arrows.
    return fill("QDoubleSpinBox${#} {"
                "color: ${Text01};"
                "background-color: ${Input01};}"
                "QDoubleSpinBox${#}:disabled {"
                "color: ${Text03};"
                "background-color: ${Input01};}");
}

}  // namespace tovi
