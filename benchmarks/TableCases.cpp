// A shown table of 1,000 rows of text cells, built, painted and taken down again: the library's
// table, and a plain `QTableWidget` with a styled `QLabel` in every cell, the row header included.

#include "Harness.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Qt/QtTable/QtTable.h>
#include <tovi/Base/Items/Table/Table.h>
#include <tovi/Base/Items/Text.h>

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

#include <memory>

namespace bench {
namespace {

constexpr int kCells = 5;
constexpr int kWidth = 700;
constexpr int kHeight = 800;

plix::OwnerPtr<tovi::Info> infoOf(const std::wstring& caption)
{
    return plix::OwnerPtr<tovi::Info>(new tovi::Info(caption));
}

/// The time to build and show a table until it is painted, and then to take it down.
double buildAndTakeDown(const std::function<void()>& build, const std::function<void()>& takeDown)
{
    const double shown = timeUntilPainted("table", build);
    return shown + timeUntilPainted("table", takeDown);
}

Results ours(int rows)
{
    Looks looks(tovi::ETheme::Light);
    auto table = std::make_unique<tovi::Table>();
    tovi::QtTable* view = nullptr;
    Results results;
    results["table"] = buildAndTakeDown(
        [&] {
            table->addTableHeaderNode(infoOf(L""));
            for (int cell = 0; cell < kCells; ++cell)
                table->addTableHeaderNode(infoOf(L"列 " + std::to_wstring(cell)));
            for (int row = 0; row < rows; ++row) {
                tovi::TableRow* shown = table->addTableRow(infoOf(L"行 " + std::to_wstring(row)));
                for (int cell = 0; cell < kCells; ++cell) {
                    auto* text = new tovi::Text(shown);
                    text->setText(std::to_wstring(row) + L"." + std::to_wstring(cell), false);
                    shown->addCell(plix::OwnerPtr<tovi::Item>(text));
                }
            }
            view = new tovi::QtTable(table.get());
            view->resize(kWidth, kHeight);
            view->show();
        },
        [&] {
            delete view;
            table.reset();
        });
    return results;
}

/// A cell of the plain table: a label with a short sheet of its own.
QLabel* styledLabel(const QString& text)
{
    static const QString sheet = QStringLiteral(
        "QLabel { color: #1D2129; background-color: #FFFFFF; padding-left: 4px; border: 0px; font-size: 12px; }");
    auto* label = new QLabel(text);
    label->setStyleSheet(sheet);
    return label;
}

Results baseline(int rows)
{
    QTableWidget* table = nullptr;
    Results results;
    results["table"] = buildAndTakeDown(
        [&] {
            table = new QTableWidget(rows, kCells + 1);
            QStringList captions {QString()};
            for (int cell = 0; cell < kCells; ++cell)
                captions << QStringLiteral("列 %1").arg(cell);
            table->setHorizontalHeaderLabels(captions);
            table->verticalHeader()->hide();
            for (int row = 0; row < rows; ++row) {
                table->setCellWidget(row, 0, styledLabel(QStringLiteral("行 %1").arg(row)));
                for (int cell = 0; cell < kCells; ++cell)
                    table->setCellWidget(row, cell + 1, styledLabel(QStringLiteral("%1.%2").arg(row).arg(cell)));
            }
            table->resize(kWidth, kHeight);
            table->show();
        },
        [&] { delete table; });
    return results;
}

Register tableRun("table", [](bool mine, int rows) { return mine ? ours(rows) : baseline(rows); });

}  // namespace
}  // namespace bench
