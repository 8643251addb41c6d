/*
 * Builds the Qt style sheet text for plain widgets and the parts that frame a window's content:
 * labels, group boxes, tabs and scroll bars. Most patterns go through `fill` with the object name
 * in `${#}`. Several rules select by a dynamic property instead, which the code that makes the
 * widget has to set before the sheet is applied, or polish the widget again afterwards.
 */
#include "StyleSheetKinds.h"

namespace tovi {

std::string StyleSheetToQWidget::toString() const
{
    // `QWidget` matches every widget class, so without a name this background reaches each widget
    // under the sheet that no stronger rule covers. An unnamed sheet still gives title bars
    // `Label02`, as the property makes their selector more specific.
    return fill("QWidget${#} {"
                "background-color: ${Panel02};}"
                "QWidget[is_quor_title = true]{background-color: ${Label02};max-height:31px;}");
}

// A named label sheet names the labels' parent: it styles the direct child labels of that widget.
std::string StyleSheetToQLabel::toString() const
{
    if (objectName().empty()) {
        return fill("QLabel{ color: ${Text01};background-color:transparent}"
                    "QLabel#quortitle_text{margin-left:8px;}");
    }
    // For the name "page" the selector becomes `QWidget #page> QLabel`: labels deeper than one
    // level are left out, and "page" itself has to lie inside another widget. The title text rule
    // is not bound to the name.
    return fill("QWidget ${#}> QLabel{"
                "color: ${Text01};"
                "background-color: transparent;}"
                "QLabel#quortitle_text{margin-left:8px;}");
}

std::string StyleSheetToQGroupBox::toString() const
{
    // A box matches one of the first two rules only once `no_title` is set, to false as well as to
    // true. The 8px top margin makes room for the title, which is placed in the margin area; a box
    // without a title needs none and has no margins here.
    return fill("QGroupBox${#}[no_title = false]{"
                "color: ${Text02};"
                "background-color: ${Panel02};"
                "border-color: ${Line01};"
                "border-width: 1px; border-style: solid; border-radius: 2px;"
                "margin-left: 1px; margin-top: 8px; margin-right: 1px; margin-bottom: 4px;}"
                "QGroupBox[no_title = true]{"
                "color: ${Text02};"
                "background-color: ${Panel02};"
                "border-color: ${Line01};"
                "border-width: 1px; border-style: solid; border-radius: 2px;}"
                "QGroupBox${#}::title{"
                "color: ${Text02};"
                "subcontrol-origin: margin;"
                "subcontrol-position: top left;"
                "left: 10px; margin-left: 4px; margin-right: 4px;}");
}

std::string StyleSheetToQDialog::toString() const
{
    // Gives no rules, so a dialog looks as other sheets and the style make it.
    return std::string();
}

std::string StyleSheetToQTabBar::toString() const
{
    // The two states exclude each other, so their order is free; only the text colour tells the
    // selected tab apart.
    return fill("QTabBar${#}::tab:selected{"
                "color: ${Text01};"
                "background-color: ${Panel02};}"
                "QTabBar${#}::tab:!selected{"
                "color: ${Text03};"
                "background-color: ${Panel02};}");
}

std::string StyleSheetToQTabWidget::toString() const
{
    // There is no `${#}` here, so the object name has no effect on the text.
    return fill("QTabWidget{"
                "color: ${Text01};"
                "background-color: ${Input02};}"
                "QTabWidget::pane{"
                "color: ${Text01};"
                "background-color: ${Input02};}");
}

// The arrow buttons and page areas of every scroll bar are hidden, also under a named sheet.
std::string StyleSheetToQScrollBar::toString() const
{
    // `height` is the thickness of a horizontal bar and `width` that of a vertical one. The
    // minimum of 20px along the bar keeps the handle large enough to grab when the content is very
    // long.
    return fill("QScrollBar${#}:horizontal{"
                "background:${PanelM};"
                "padding-top:1px;"
                "padding-bottom:1px;"
                "height:8px;}"
                "QScrollBar${#}::handle:horizontal{"
                "height:20px;"
                "background:${Line02};"
                "border-radius:2px;"
                "min-width:20px;}"
                "QScrollBar${#}:vertical{"
                "background:${PanelM};"
                "padding-left:1px;"
                "padding-right:1px;"
                "width:8px;}"
                "QScrollBar${#}::handle:vertical{"
                "width:8px;"
                "background:${Line02};"
                "border-radius:2px;"
                "min-height:20px;}"
                "QScrollBar::add-line:horizontal, QScrollBar::add-line:vertical{"
                "border: none; background: none; width:0px; height:0px;}"
                "QScrollBar::sub-line:horizontal, QScrollBar::sub-line:vertical{"
                "border: none; background: none; width:0px; height:0px;}"
                "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal{"
                "border: none; background: none;}"
                "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{"
                "border: none; background: none;}");
}

}  // namespace tovi
