#pragma once

#include <tovi/Base/BaseUtil/Color.h>

namespace tovi {

/// The look of a table: made only by the table style. Colours start opaque black. Header cells are
/// painted opaque, whatever the alpha of their colour.
class TableAppearanceSetting {
public:
    /// Border and grid lines, and the pen of the lines the cells and row headers draw.
    Color borderColor;
    /// Text of the table and of its row headers.
    Color textColor;
    /// Cells and row header of a top-level row.
    Color rowBackgroundColor;
    /// The table, and the cells and row headers of nested rows.
    Color backgroundColor;
    /// Header cells of the first header row.
    Color headerBackgroundColor;
    /// Header cells of the later header rows.
    Color subHeaderBackgroundColor;
    /// Left margin of a row header for each level of nesting: indentation times the number of
    /// enclosing rows plus 1.
    int indentation = 0;
};

}  // namespace tovi
