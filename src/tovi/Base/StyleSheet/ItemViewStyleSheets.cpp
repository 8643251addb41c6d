/*
 * Builds the Qt style sheet text for lists, trees and tables, one pattern per method, expanded by
 * `fill`. Qt type selectors match subclasses too, so rules for `QListView`, `QTreeView` and
 * `QTableView` also match the item widgets derived from them. The hover and selection rules for
 * items carry no `${#}`, so their selectors stay general even in a named sheet. The selected rule
 * follows its hover rule, so a selected row under the mouse keeps the selection colour.
 */
#include "StyleSheetKinds.h"

namespace tovi {

std::string StyleSheetToQListView::toString() const
{
    // The third rule repeats the selector of the first, so its `Input01` replaces `Input02` as the
    // background of the view, while the border and text colour of the first still hold. The items
    // have `Input02` from their own `::item` rule.
    return fill("QListView${#} {"
                "color: ${Text01};"
                "border: 1px solid ${Line01};"
                "background-color: ${Input02};}"
                "QListView${#}::item{"
                "color: ${Text01};"
                "background-color: ${Input02};}"
                "QListView${#}{"
                "background-color: ${Input01};"
                "selection-color:${Text01};"
                "selection-background-color: ${B03};}"
                "QListView::item:hover{background-color:${Panel03};}"
                "QListView::item:selected{background-color:${B03};"
                "color: ${Text01};}");
}

std::string StyleSheetToQListWidget::toString() const
{
    // There is no item rule here: hover and selection colours have to come from elsewhere, such as
    // a `QListView` sheet that reaches this widget.
    return fill("QListWidget${#} {"
                "color: ${Text01};"
                "border: 1px solid ${Line01};"
                "background-color: ${Input02};}");
}

// "Off" pictures an open branch and "On" a closed one.
std::string StyleSheetToQTreeView::toString() const
{
    // The `:has-children` background is as specific as plain `:hover` and `:selected` and comes
    // later, so alone it would hide both on parent rows. The last two rules name both states to
    // outrank it: a hovered parent matches `:hover` and `:has-children`, and `:has-children:hover`
    // gives it `Panel03` again. The branch pictures need each pair of sibling states, so that a
    // parent gets one whether or not siblings follow; a row without children matches neither pair.
    return fill("QTreeView${#} {"
                "color: ${Text01};"
                "border: 1px solid ${Line01};"
                "background-color: ${Input02};}"
                "QTreeView${#}::item{"
                "color: ${Text01};"
                "background-color: ${Input02};}"
                "QTreeView${#} {"
                "show-decoration-selected: 1; background-color:${Input02};"
                "color: ${Text01};outline: none;}"
                "QTreeView::branch:open:has-children:!has-siblings,"
                "QTreeView::branch:open:has-children:has-siblings {"
                "border-image:url(${open});}"
                "QTreeView::branch:has-children:!has-siblings:closed,"
                "QTreeView::branch:closed:has-children:has-siblings {"
                "border-image:url(${closed});}"
                "QTreeView::indicator:unchecked{"
                "border-image:url(${unchecked});}"
                "QTreeView::indicator:checked {"
                "border-image:url(${checked});}"
                "QTreeView::indicator:indeterminate{"
                "border-image:url(${partial});}"
                "QTreeView::item:hover, QTreeView::branch:hover {background-color:${Panel03};}"
                "QTreeView::item:selected, QTreeView::branch:selected {background-color:${B03};"
                "color: ${Text01};}"
                "QTreeView::item:has-children, QTreeView::branch:has-children {background-color:${Input02};}"
                "QTreeView::item:has-children:hover, QTreeView::branch:has-children:hover "
                "{background-color:${Panel03};}"
                "QTreeView::item:has-children:selected, QTreeView::branch:has-children:selected "
                "{background-color:${B03};}",
        {{"open", L":/images/Tree/Off/"}, {"closed", L":/images/Tree/On/"},
            {"unchecked", L":/images/CheckBox/CheckStatus/UnChecked/"},
            {"checked", L":/images/CheckBox/CheckStatus/Checked/"},
            {"partial", L":/images/CheckBox/CheckStatus/Partial/"}});
}

std::string StyleSheetToQTreeWidget::toString() const
{
    // `|disabled` asks `fill` for the disabled variant of `Text01`, so a disabled item differs by
    // its text colour alone.
    return fill("QTreeWidget${#} {"
                "color: ${Text01};"
                "border: 1px solid ${Line01};"
                "background-color: ${Input02};}"
                "QTreeWidget${#}::item:disabled {"
                "color: ${Text01|disabled};}"
                "QTreeWidget${#}::branch{\n"
                "color: ${Text01};"
                "background-color: ${Input02};}");
}

// Two rules with one selector open the table: the later background wins.
std::string StyleSheetToQTable::toString() const
{
    // The header is a view of its own type that the `QTableView` selectors don't match, so its
    // colours are set here as well. The selector of its sections is split over two literals that
    // join into one: unnamed, it reads `QHeaderView::section{`, and nothing may be put between the
    // two.
    return fill("QTableView${#} {"
                "color: ${Text01};"
                "border: 1px solid ${Line01};"
                "gridline-color:${Line01};"
                "background-color: ${Input02};}"
                "QTableView${#} {"
                "background-color: ${Input01};"
                "selection-color:${Text01};"
                "selection-background-color: ${B03};}"
                "QTableView${#}::item:disabled{"
                "selection-color: ${B01};}"
                "QTableView::item:hover, QTableView::branch:hover{"
                "background-color:${Panel03};}"
                "QTableView::item:selected, QTableView::branch:selected {background-color:${B03};"
                "color: ${Text01};}"
                "QHeaderView${#} {"
                "color: ${Text01};"
                "background-color: ${PanelM};}"
                "QHeaderView${#}"
                "::section{background-color: ${Label02};"
                "color: ${Text01};"
                "border: 1px solid ${Line01};"
                "min-height:24px;}");
}

std::string StyleSheetToQTableView::toString() const
{
    // Writes for the same Qt type as `StyleSheetToQTable` but sets two colours only: no border,
    // grid, selection or header.
    return fill("QTableView${#} {"
                "color: ${Text01};"
                "background-color: ${Input02};}");
}

}  // namespace tovi
