#pragma once

#include <tovi/Base/Items/Table/Table.h>
#include <tovi/Base/Items/Text.h>

#include <string>

namespace tovi::test {

/// Appends three text cells to `row`: a field showing `value`, the same field with the unit "mm",
/// and a read-only text showing `name`.
inline void addFieldUnitAndNameCells(TableRow* row, const std::wstring& value, const std::wstring& name)
{
    for (int cell = 0; cell < 3; ++cell) {
        auto* text = new Text(row);
        text->setText(cell == 2 ? name : value, false);
        if (cell == 1)
            text->setSuffix(L"mm");
        if (cell == 2)
            text->setReadonly(true);
        row->addCell(plix::OwnerPtr<Item>(text));
    }
}

}  // namespace tovi::test
