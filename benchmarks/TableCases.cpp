// A shown table of text cells, for the library's table at two sizes.

#include "Harness.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Qt/QtTable/QtTable.h>
#include <tovi/Base/Items/Table/Table.h>
#include <tovi/Base/Items/Text.h>

namespace bench {
namespace {

constexpr int kCells = 5;

plix::OwnerPtr<tovi::Info> infoOf(const std::wstring& caption)
{
    return plix::OwnerPtr<tovi::Info>(new tovi::Info(caption));
}

Results ours(int rows)
{
    Looks looks(tovi::ETheme::Light);
    tovi::Table table;
    Results results;
    tovi::QtTable* view = nullptr;
    results["table"] = timeUntilPainted("table", [&] {
        table.addTableHeaderNode(infoOf(L""));
        for (int cell = 0; cell < kCells; ++cell)
            table.addTableHeaderNode(infoOf(L"列 " + std::to_wstring(cell)));
        for (int row = 0; row < rows; ++row) {
            tovi::TableRow* shown = table.addTableRow(infoOf(L"行 " + std::to_wstring(row)));
            for (int cell = 0; cell < kCells; ++cell) {
                auto* text = new tovi::Text(shown);
                text->setText(std::to_wstring(row) + L"." + std::to_wstring(cell), false);
                shown->addCell(plix::OwnerPtr<tovi::Item>(text));
            }
        }
        view = new tovi::QtTable(&table);
        view->resize(700, 800);
        view->show();
    });
    delete view;
    return results;
}

Register tableRun("table", [](bool, int rows) { return ours(rows); });

}  // namespace
}  // namespace bench
