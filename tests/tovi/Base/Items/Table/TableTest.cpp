/*
 * Checks a table model of header nodes, rows, cells and row buttons, both alone and through the
 * QtTable view built from it. A typical test fills the Table, constructs the view, acts on either
 * of them and reads back the widgets. Header rows come first in the view, so under a single header
 * row the first body row is view row 1; column 0 holds the row header, so a row's first cell is in
 * column 1. Several handlers rebuild a row or destroy the view from inside a click, and posted
 * deferred deletions are then flushed by hand to see what survives.
 */
#include "support/Appearance.h"
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "support/SampleTables.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Icon.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Button/PushButton.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/Qt/QtTable/QtTable.h>
#include <tovi/Base/Items/Qt/QtTable/QtTableRowHeader.h>
#include <tovi/Base/Items/Table/Table.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/WidgetAgent.h>

#include <plix/WeakPtr.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace tovi::test {
namespace {

// Gives the caller sole ownership of a new Info, ready to be handed on to a node, row or button.
// An empty pair of braces in its place passes no info at all.
plix::OwnerPtr<Info> infoOf(const std::wstring& caption)
{
    return plix::OwnerPtr<Info>(new Info(caption));
}

/// A table of the given top-level header captions.
void addColumns(Table& table, std::initializer_list<const wchar_t*> captions)
{
    for (const wchar_t* caption : captions)
        table.addTableHeaderNode(infoOf(caption));
}

/// Tables take their look from the palette: each test has one.
class TableTest : public ::testing::Test {
protected:
    // As a fixture member it is set up before the test body and outlives the tables and views that
    // are local to that body.
    ScopedPalette palette {ETheme::Light};
};

TEST_F(TableTest, CountsTheLeavesOfItsHeaderAsColumns)
{
    Table flat;
    EXPECT_EQ(flat.columnCount(), 0);
    addColumns(flat, {L"Name", L"Width", L"Height"});
    EXPECT_EQ(flat.columnCount(), 3);

    Table nested;
    TableHeaderNode* size = nested.addTableHeaderNode(infoOf(L"Size"));
    // The chain Size, Width, mm ends in one leaf, and Height and Name are leaves too. The five
    // nodes therefore make three columns; Size and Width add none of their own.
    size->addTableHeaderNode(infoOf(L"Width"))->addTableHeaderNode(infoOf(L"mm"));
    size->addTableHeaderNode(infoOf(L"Height"));
    nested.addTableHeaderNode(infoOf(L"Name"));
    EXPECT_EQ(nested.columnCount(), 3);
}

TEST_F(TableTest, ButtonsAreFoundByIndexAndCountTheTablesSlots)
{
    Table table;
    // The slot count belongs to the table. The nested row below reports 3 from buttonCount()
    // although no button was added to it, while buttons() holds what a row really has.
    table.setButtonCountOnRowTableHeader(3);
    TableRow* row = table.addTableRow(infoOf(L"Wall"));
    TableRow* nested = row->addTableRow(infoOf(L"Layer"));
    row->addRowHeaderButton(infoOf(L"Show"), {});
    row->addRowHeaderButton(infoOf(L"Lock"), infoOf(L"Unlock"));
    // The warning is announced before the call that raises it. A button without any info is
    // refused, so the row stays at two buttons.
    TOVI_EXPECT_WARNING("不能添加空按钮");
    row->addRowHeaderButton({}, {});
    EXPECT_EQ(row->buttons().size(), 2u);
    EXPECT_EQ(row->buttonIndex(row->buttonByIndex(1)), 1);
    EXPECT_EQ(row->buttonByIndex(-1), nullptr);
    EXPECT_EQ(row->buttonByIndex(2), nullptr);
    // A button of another row is not found, even when that row is the parent, and gives -1.
    EXPECT_EQ(nested->buttonIndex(row->buttonByIndex(0)), -1);
    EXPECT_EQ(nested->buttonCount(), 3);
    EXPECT_EQ(nested->tableRowDepth(), 1);
}

TEST_F(TableTest, AHeaderButtonWithAToggledPictureTogglesWhenClicked)
{
    Table table;
    // The first caption is for the row header's column and stays empty; the cells of a row start
    // under the second.
    addColumns(table, {L"", L"A"});
    table.setButtonCountOnRowTableHeader(1);
    TableRow* row = table.addTableRow(infoOf(L"Wall"));
    row->addRowHeaderButton(infoOf(L"Lock"), infoOf(L"Unlock"));
    TableRowHeaderButton* button = row->buttonByIndex(0);
    ASSERT_TRUE(button && button->toggledInfo());
    EXPECT_EQ(button->toggledInfo()->caption(), L"Unlock");
    QtTable view(&table);
    // View row 1 is the first body row, as row 0 shows the captions. Its column 0 widget contains
    // the buttons of the row header.
    const QList<QAbstractButton*> shown = view.cellWidget(1, 0)->findChildren<QAbstractButton*>();
    ASSERT_EQ(shown.size(), 1);
    // The click goes to the Qt button, yet the state is read from the model's button, so this
    // covers the way from view to model and back again on the second click.
    shown[0]->click();
    EXPECT_TRUE(button->isToggled());
    shown[0]->click();
    EXPECT_FALSE(button->isToggled());
}

TEST_F(TableTest, CollapsingHidesDescendantsWhoseAncestorsAreNotAllExpanded)
{
    Table table;
    TableRow* r = table.addTableRow(infoOf(L"R"));
    TableRow* s = r->addTableRow(infoOf(L"S"));
    TableRow* t = s->addTableRow(infoOf(L"T"));
    // Collapsing a row hides what is below it, not the row itself, so s stays visible while t
    // goes.
    s->setExpanded(false);
    EXPECT_TRUE(s->visible());
    EXPECT_FALSE(t->visible());
    r->setExpanded(false);
    EXPECT_FALSE(s->visible());
    // Expanding r does not expand s, which kept its own collapsed state. So s returns and t
    // remains hidden until s is expanded as well.
    r->setExpanded(true);
    EXPECT_TRUE(s->visible());
    EXPECT_FALSE(t->visible());
}

TEST_F(TableTest, RebuildsOnlyWhileShownAndOnePassAtATime)
{
    Table table;
    addColumns(table, {L"", L"A", L"B"});
    TableRow* row = table.addTableRow(infoOf(L"Row"));
    Item* first = row->addCell(plix::OwnerPtr<Item>(new Text(row)));
    // Each step out of turn warns with an empty text and changes nothing.
    test::expectDiagnostic("warning:  (", 3);

    // First step out of turn: without a view there is nothing to take down, so the row neither
    // enters the rebuilding state nor loses its cell. The end without a begin and the second begin
    // below make up the three expected warnings.
    row->beginToRebuildCells();
    EXPECT_FALSE(row->isRebuildingCells()) << "no view yet";
    EXPECT_EQ(row->rawCells(), std::vector<Item*> {first});

    QtTable view(&table);
    row->endToRebuildCells();
    EXPECT_NE(view.cellWidget(1, 1), nullptr) << "an end without a begin keeps the cells shown";

    row->beginToRebuildCells();
    EXPECT_TRUE(row->isRebuildingCells());
    EXPECT_TRUE(row->rawCells().empty());
    // Beginning a rebuild empties the row and its place in the view at once, before any new cell
    // is appended.
    EXPECT_EQ(view.cellWidget(1, 1), nullptr);
    Item* second = row->addCell(plix::OwnerPtr<Item>(new CheckButton(row)));
    // Were this begin accepted, it would clear the row again and drop the cell just added.
    row->beginToRebuildCells();
    EXPECT_TRUE(row->isRebuildingCells());
    EXPECT_EQ(row->rawCells(), std::vector<Item*> {second}) << "a second begin keeps what was appended";

    row->endToRebuildCells();
    EXPECT_FALSE(row->isRebuildingCells());
    // The new cell must be a check button, since the old text cell would also have given a widget
    // that is not null here.
    ASSERT_NE(view.cellWidget(1, 1), nullptr);
    EXPECT_NE(view.cellWidget(1, 1)->findChild<QAbstractButton*>(), nullptr) << "the new cell is shown";
}

TEST_F(TableTest, AShownViewOutlivesItsTableUntilItGoes)
{
    // Held by pointer so that the table can be destroyed while the view, a local on the stack, is
    // still shown.
    auto table = std::make_unique<Table>();
    addColumns(*table, {L"", L"A", L"B"});
    table->setButtonCountOnRowTableHeader(1);
    TableRow* row = table->addTableRow(infoOf(L"Row"));
    row->addRowHeaderButton(infoOf(L"One"), {});
    TableRow* child = row->addTableRow(infoOf(L"Child"));
    child->addCell(plix::OwnerPtr<Item>(new Text(child)));
    row->addCell(plix::OwnerPtr<Item>(new CheckButton(row)));
    QtTable view(table.get());
    view.resize(400, 200);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    table.reset();
    // These messages may come up while the view works without its table, so they are tolerated and
    // not counted.
    test::tolerateDiagnostic("row为空");
    test::tolerateDiagnostic("table为空");
    // Presses on the row header, its buttons and a check cell read no look of the table that went.
    for (QAbstractButton* button : view.findChildren<QAbstractButton*>())
        QTest::mouseClick(button, Qt::LeftButton);
    for (QtTableRowHeader* header : view.findChildren<QtTableRowHeader*>())
        QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(2, 2));
    // Resizing makes the view lay itself out once more with no table behind it.
    view.resize(500, 300);
    // Runs the postponed deletions while the view still exists, so that trouble between the two
    // shows inside this test.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(TableTest, LaysCellsOutAfterTheRowHeaderAndFillsTheRestWithInertItems)
{
    Table table;
    addColumns(table, {L"", L"A", L"B", L"C", L"D"});
    TableRow* row = table.addTableRow(infoOf(L"Row"));
    row->addCell(plix::OwnerPtr<Item>(new Text(row)));
    row->addCell(plix::OwnerPtr<Item>(new Text(row)));
    // Widths are given in column order with the row header first, so column 1 gets 80, as read
    // back below.
    table.setColumnWidth({-1, 80, 120, 40, 40});
    table.setRowHeight(30);
    QtTable view(&table);

    EXPECT_EQ(view.headerRowCount(), 1);
    EXPECT_EQ(row->tableRowIndex(), 0);
    const QtTableRow* shown = row->qtItem();
    // Of the five columns, 0 is the row header, 1 and 2 are the two text cells, and 3 and 4 have
    // no cell. The last two still count as filled, because the view puts plain items there.
    for (int column = 0; column < 5; ++column)
        EXPECT_FALSE(view.isCellEmpty(shown, column)) << column;
    EXPECT_EQ(view.cellWidget(1, 3), nullptr);
    // The filler item is disabled, so the user cannot select or edit a place that has no cell
    // behind it.
    EXPECT_FALSE(view.item(1, 3)->flags() & Qt::ItemIsEnabled);
    EXPECT_EQ(view.columnWidth(1), 80);
    EXPECT_EQ(view.rowHeight(1), 30);
    EXPECT_EQ(view.headerOverlay()->rowHeight(0), 30);
}

TEST_F(TableTest, PlacesSpanningHeaderCellsInBothHeaderCopies)
{
    Table table;
    TableHeaderNode* name = table.addTableHeaderNode(infoOf(L"Name"));
    // The arguments are row, column, row span and column span. Name covers both header rows of
    // column 0, Size covers columns 1 and 2 of the first row, and W and H sit below it, which
    // makes a grid of two rows by three columns.
    name->setPosition(0, 0, 2, 1);
    TableHeaderNode* size = table.addTableHeaderNode(infoOf(L"Size"));
    size->setPosition(0, 1, 1, 2);
    size->addTableHeaderNode(infoOf(L"W"))->setPosition(1, 1, 1, 1);
    size->addTableHeaderNode(infoOf(L"H"))->setPosition(1, 2, 1, 1);
    table.addTableRow(infoOf(L"Row"));
    QtTable view(&table);

    // The cast gives both list entries the same type, which a braced list in a range-based for
    // needs. The view's own header cells and those of the overlay are placed separately, so both
    // are checked.
    for (QTableWidget* widget : {static_cast<QTableWidget*>(&view), view.headerOverlay()}) {
        EXPECT_EQ(widget->columnCount(), 3);
        EXPECT_EQ(widget->rowSpan(0, 0), 2);
        EXPECT_EQ(widget->columnSpan(0, 1), 2);
        EXPECT_EQ(widget->item(1, 2)->text(), QStringLiteral("H"));
    }
    EXPECT_EQ(view.headerRowCount(), 2);
    // Two header rows and one body row.
    EXPECT_EQ(view.rowCount(), 3);
}

TEST_F(TableTest, SkipsCellsWithoutAViewAndKeepsTheNextInPlace)
{
    Table table;
    addColumns(table, {L"", L"A", L"B"});
    TableRow* row = table.addTableRow(infoOf(L"Row"));
    row->addCell(plix::OwnerPtr<Item>(new PushButton(row)));
    // This agent gets no widget, so there is nothing to show for it in column 2. That place must
    // stay without a cell widget, and the button before it must be unaffected.
    auto* empty = static_cast<WidgetAgent*>(row->addCell(plix::OwnerPtr<Item>(new WidgetAgent(row))));
    row->addCell(plix::OwnerPtr<Item>(new Text(row)));
    // Building the view is what raises these messages, so they have to be announced before it is
    // constructed.
    expectDiagnostic("Failed to create a Qt item!", 2);
    QtTable view(&table);
    EXPECT_NE(view.cellWidget(1, 1), nullptr);
    EXPECT_EQ(view.cellWidget(1, 2), nullptr);
    EXPECT_FALSE(empty->hasQtItem()) << "an agent without a widget keeps no view";
}

TEST_F(TableTest, CollapsingARowHidesTheBodyRowsOfItsDescendantsAndTurnsItsArrow)
{
    Table table;
    addColumns(table, {L""});
    TableRow* parent = table.addTableRow(infoOf(L"Parent"));
    parent->addTableRow(infoOf(L"Child"))->addTableRow(infoOf(L"Grandchild"));
    QtTable view(&table);
    // A cell widget is a holder, and the real content is the first item of its layout. The header
    // is therefore taken from the holder in column 0.
    auto* header = static_cast<QtTableRowHeader*>(view.cellWidget(1, 0)->layout()->itemAt(0)->widget());
    // Taken before the collapse, as the picture to compare with; a header that looks the same
    // afterwards did not turn its arrow.
    const QImage expanded = header->grab().toImage();

    parent->setExpanded(false);
    // View row 1 is Parent, 2 is Child and 3 is Grandchild. Grandchild hides too, although its
    // direct parent was not collapsed.
    EXPECT_TRUE(view.isRowHidden(2));
    EXPECT_TRUE(view.isRowHidden(3));
    EXPECT_FALSE(view.isRowHidden(1));
    EXPECT_NE(header->grab().toImage(), expanded);

    // A click on the row header outside its arrow flips the expanded state in the model, and the
    // model in turn shows the rows again.
    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(200, 5));
    EXPECT_TRUE(parent->expanded());
    EXPECT_FALSE(view.isRowHidden(3));
}

TEST_F(TableTest, TheArrowOfARowPointsDownWhileItIsExpandedAndRightWhileCollapsed)
{
    Table table;
    addColumns(table, {L""});
    TableRow* parent = table.addTableRow(infoOf(L"Parent"));
    parent->addTableRow(infoOf(L"Child"));
    QtTable view(&table);
    auto* header = static_cast<QtTableRowHeader*>(view.cellWidget(1, 0)->layout()->itemAt(0)->widget());
    // Takes the first label that has a picture. If there is none, the result is a null image,
    // which differs from a loaded arrow and so fails the comparison.
    const auto arrowShown = [header] {
        for (const QLabel* label : header->findChildren<QLabel*>()) {
            const QPixmap shown = label->pixmap(Qt::ReturnByValue);
            if (!shown.isNull())
                return shown.toImage();
        }
        return QImage();
    };
    const auto arrow = [](const wchar_t* dir) {
        return QPixmap(QString::fromStdWString(Icon(dir).get(EIconSize::Size16, EIconStatus::Normal, true))).toImage();
    };
    // Two pictures that failed to load would both be null and compare equal, and the checks below
    // would then prove nothing about the direction.
    ASSERT_NE(arrow(L":/images/Arrow/Down"), arrow(L":/images/Arrow/Right"));

    EXPECT_EQ(arrowShown(), arrow(L":/images/Arrow/Down"));
    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(200, 5));
    ASSERT_FALSE(parent->expanded());
    EXPECT_EQ(arrowShown(), arrow(L":/images/Arrow/Right"));
    QTest::mouseClick(header, Qt::LeftButton, {}, QPoint(200, 5));
    EXPECT_EQ(arrowShown(), arrow(L":/images/Arrow/Down"));
}

TEST_F(TableTest, RowsCollapsedOrHiddenBeforeTheViewExistsStayOutOfSight)
{
    Table table;
    addColumns(table, {L""});
    TableRow* parent = table.addTableRow(infoOf(L"Parent"));
    parent->addTableRow(infoOf(L"Child"))->addTableRow(infoOf(L"Grandchild"));
    TableRow* hidden = table.addTableRow(infoOf(L"Hidden"));
    table.addTableRow(infoOf(L"Shown"));
    // Both states are set while no view exists, so the view has to read them from the model as it
    // is built instead of being told of a change.
    parent->setExpanded(false);
    hidden->setVisible(false);

    // The rows are Parent 1, Child 2, Grandchild 3, Hidden 4 and Shown 5. Rows 2 and 3 are out of
    // sight through their ancestor, and row 4 through its own flag.
    QtTable view(&table);
    EXPECT_FALSE(view.isRowHidden(1));
    EXPECT_TRUE(view.isRowHidden(2));
    EXPECT_TRUE(view.isRowHidden(3));
    EXPECT_TRUE(view.isRowHidden(4));
    EXPECT_FALSE(view.isRowHidden(5));

    // Grandchild returns together with Child, because Child itself was not collapsed.
    parent->setExpanded(true);
    EXPECT_FALSE(view.isRowHidden(2));
    EXPECT_FALSE(view.isRowHidden(3));
}

TEST_F(TableTest, CellsMadeBeforeTheTableShowsAppearLaidOutAndStyledWithItAndACollapsedRowStaysHidden)
{
    Table table;
    addColumns(table, {L"", L"A", L"B", L"C"});
    TableRow* parent = table.addTableRow(infoOf(L"Parent"));
    TableRow* child = parent->addTableRow(infoOf(L"Child"));
    // Both rows get the same three texts, and the last one also a unit, which puts the unit in
    // column 3 of the view.
    for (TableRow* row : {parent, child}) {
        for (int cell = 0; cell < 3; ++cell) {
            auto* text = new Text(row);
            text->setText(L"1.5", false);
            if (cell == 2)
                text->setSuffix(L"mm");
            row->addCell(plix::OwnerPtr<Item>(text));
        }
    }
    QtTable view(&table);
    // Collapsed after the view has made its widgets but before the first show. The child's cells
    // thus exist already, and showing the table must not bring them up.
    parent->setExpanded(false);
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Lets pending layout work finish, since the geometry checks below need the final sizes.
    QCoreApplication::processEvents();

    // Here body is a view row that counts the header, so 1 is Parent and 2 is Child. The four
    // columns are the row header and three text cells.
    const auto cellsOfRow = [&](int body) {
        std::vector<QWidget*> cells;
        for (int column = 0; column < 4; ++column)
            cells.push_back(view.cellWidget(body, column));
        return cells;
    };
    for (QWidget* holder : cellsOfRow(1)) {
        ASSERT_TRUE(holder);
        EXPECT_TRUE(holder->isVisible());
        QWidget* content = holder->layout()->itemAt(0)->widget();
        // The content fills its holder without a margin.
        EXPECT_EQ(content->geometry(), holder->rect());
    }
    // Column 0 is left out because it holds the row header, not a text field.
    for (QWidget* holder : {cellsOfRow(1)[1], cellsOfRow(1)[2], cellsOfRow(1)[3]}) {
        auto* edit = holder->findChild<QLineEdit*>();
        ASSERT_TRUE(edit);
        EXPECT_TRUE(edit->isVisible());
        EXPECT_FALSE(edit->styleSheet().isEmpty()) << "the text cell's look";
    }
    // The unit label is laid out in the field's final size, at its right end, clear of the text.
    auto* unitField = cellsOfRow(1)[3]->findChild<QLineEdit*>();
    auto* unit = unitField->findChild<QLabel*>();
    ASSERT_TRUE(unit);
    EXPECT_TRUE(unit->isVisible());
    // The label ends 8 pixels before the field's right edge: with that edge at 99, the label's
    // right side is at 91.
    EXPECT_EQ(unitField->contentsRect().right() - unit->geometry().right(), 8);
    // The text keeps clear of the label and its gap. For a label 20 pixels wide the right text
    // margin is 28.
    EXPECT_EQ(unitField->textMargins().right(), unit->width() + 8);
    EXPECT_TRUE(view.isRowHidden(2));
    // The holders are asked as well as the row, since a hidden row does not by itself prove that
    // its widgets are hidden.
    for (QWidget* holder : cellsOfRow(2))
        EXPECT_FALSE(holder->isVisible());

    parent->setExpanded(true);
    QCoreApplication::processEvents();
    for (QWidget* holder : cellsOfRow(2))
        EXPECT_TRUE(holder->isVisible());
}

TEST_F(TableTest, ARowRebuiltInAShownTableLooksAsItsTwinBuiltBeforeTheShow)
{
    Table table;
    addColumns(table, {L"", L"A", L"B", L"C"});
    table.setButtonCountOnRowTableHeader(2);
    // One function fills the rows at first and again in the rebuild, so any difference found later
    // comes from the rebuild and not from the content.
    const auto addCells = [](TableRow* row) { test::addFieldUnitAndNameCells(row, L"12.5", L"12.5"); };
    std::vector<TableRow*> rows;
    // Both rows share a caption, which lets their row headers be compared as strictly as their
    // cells.
    for (const wchar_t* caption : {L"Twin", L"Twin"}) {
        TableRow* row = table.addTableRow(infoOf(caption));
        row->addRowHeaderButton(infoOf(L"One"), {});
        row->addRowHeaderButton(infoOf(L"Two"), {});
        addCells(row);
        rows.push_back(row);
    }
    QtTable view(&table);
    view.resize(500, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // The second row alone is rebuilt; the first stays as built before the show and serves as the
    // reference.
    rows[1]->beginToRebuildCells();
    addCells(rows[1]);
    rows[1]->endToRebuildCells();
    QCoreApplication::processEvents();

    // Everything a cell shows, as seen from its holder.
    const auto describe = [](QWidget* holder) {
        QStringList parts;
        for (QWidget* widget : holder->findChildren<QWidget*>()) {
            // Positions are relative to the parent widget, so two rows at different heights can
            // still give equal text. Class names and order are part of it too, so an extra or
            // missing child widget shows up as a difference.
            parts << QString::fromLatin1(widget->metaObject()->className())
                  << QStringLiteral("%1,%2 %3x%4")
                         .arg(widget->x())
                         .arg(widget->y())
                         .arg(widget->width())
                         .arg(widget->height())
                  << QString::number(widget->isVisible()) << widget->font().toString() << widget->styleSheet();
            if (auto* label = qobject_cast<QLabel*>(widget))
                parts << label->text();
            if (auto* edit = qobject_cast<QLineEdit*>(widget))
                parts << edit->text() << QString::number(edit->textMargins().right());
        }
        return parts.join(QLatin1Char('|'));
    };
    for (int column = 0; column < 4; ++column) {
        QWidget* built = view.cellWidget(1, column);
        QWidget* rebuilt = view.cellWidget(2, column);
        ASSERT_TRUE(built && rebuilt) << column;
        // Equal descriptions are not enough, as two rows that are both hidden would match as well.
        EXPECT_TRUE(rebuilt->isVisible()) << column;
        // The description covers the widgets inside the holder but not the holder's own size, so
        // that is compared here.
        EXPECT_EQ(rebuilt->size(), built->size()) << column;
        EXPECT_EQ(describe(rebuilt), describe(built)) << column;
    }
    // Rebuilding the cells leaves the buttons of the row header in place, neither lost nor
    // doubled.
    EXPECT_EQ(view.cellWidget(2, 0)->findChildren<QAbstractButton*>().size(), 2);
}

TEST_F(TableTest, TheHeaderCopyStaysPutInVerticalScrollingAndFollowsHorizontalScrolling)
{
    Table table;
    TableHeaderNode* name = table.addTableHeaderNode(infoOf(L"Name"));
    name->setPosition(0, 0, 2, 1);
    TableHeaderNode* size = table.addTableHeaderNode(infoOf(L"Size"));
    size->setPosition(0, 1, 1, 2);
    size->addTableHeaderNode(infoOf(L"W"))->setPosition(1, 1, 1, 1);
    size->addTableHeaderNode(infoOf(L"H"))->setPosition(1, 2, 1, 1);
    // Three columns of 300 make 900 pixels in a view 400 wide, which gives the horizontal bar
    // something to scroll. The 40 rows do the same for the vertical one.
    table.setColumnWidth({300, 300, 300});
    for (int i = 0; i < 40; ++i)
        table.addTableRow(infoOf(L"Row " + std::to_wstring(i)));
    QtTable view(&table);
    view.resize(400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    const QRect header = view.headerOverlay()->geometry();

    view.verticalScrollBar()->setValue(view.verticalScrollBar()->maximum());
    EXPECT_EQ(view.headerOverlay()->geometry(), header);
    // The overlay is exactly as high as the two header rows it covers, so it hides none of the
    // body.
    EXPECT_EQ(header.height(), view.rowHeight(0) + view.rowHeight(1));

    view.horizontalScrollBar()->setValue(200);
    EXPECT_EQ(view.headerOverlay()->horizontalScrollBar()->value(), view.horizontalScrollBar()->value());
    // Without this, the comparison above would also hold if neither bar had moved.
    EXPECT_GT(view.headerOverlay()->horizontalScrollBar()->value(), 0);
}

/// Rebuilds the row whose header button was clicked, from inside the click.
class RebuildingHandler : public IItemEventHandler {
public:
    void onClicked(TableRow* row, int index) override
    {
        // Recorded before the rebuild, so the entry is there whatever the following steps do to
        // the row.
        clicks.emplace_back(row, index);
        // Beginning clears the row, so after the one append it has a single cell again. The test
        // relies on this to tell a replaced cell from an added one.
        row->beginToRebuildCells();
        row->addCell(plix::OwnerPtr<Item>(new Text(row)));
        row->endToRebuildCells();
    }
    std::vector<std::pair<TableRow*, int>> clicks;
};

TEST_F(TableTest, AHeaderButtonReportsItsRowAndIndexAndItsHandlerMayRebuildTheRow)
{
    Table table;
    addColumns(table, {L"", L"A"});
    table.setButtonCountOnRowTableHeader(3);
    TableRow* row = table.addTableRow(infoOf(L"Row"));
    row->addRowHeaderButton(infoOf(L"One"), {});
    row->addRowHeaderButton(infoOf(L"Two"), {});
    row->addCell(plix::OwnerPtr<Item>(new Text(row)));
    RebuildingHandler handler;
    table.setEventHandler(&handler);
    QtTable view(&table);
    view.resize(400, 200);
    view.show();

    // Three slots but two buttons: the empty slot is not a button and is not found here.
    QList<QAbstractButton*> buttons = view.cellWidget(1, 0)->findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 2);
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    ASSERT_EQ(handler.clicks.size(), 1u);
    EXPECT_EQ(handler.clicks[0].first, row);
    // The index is the button's position in the row, so the second of the two reports 1.
    EXPECT_EQ(handler.clicks[0].second, 1);
    EXPECT_EQ(row->cells().size(), 1u);
    EXPECT_NE(view.cellWidget(1, 1), nullptr);
}

/// Rebuilds the row of the cell that was clicked, from inside the cell's own click.
class CellRebuildingHandler : public IItemEventHandler {
public:
    void onClicked(Item* item) override
    {
        // A cell's parent is its row. For a clicked item that sits elsewhere the cast gives null
        // and nothing is rebuilt.
        auto* row = itemCast<TableRow>(item->parent());
        if (!row)
            return;
        // Stored before the rebuild begins, since that step takes the clicked cell out of the row.
        // Being weak, the pointer shows whether the cell is still alive without keeping it so.
        clicked = item;
        row->beginToRebuildCells();
        row->addCell(plix::OwnerPtr<Item>(new Text(row)));
        row->endToRebuildCells();
    }
    plix::WeakPtr<Item> clicked;
};

TEST_F(TableTest, ACellsOwnClickMayRebuildItsRowAndTheCellLivesOnUntilTheClickIsOver)
{
    Table table;
    addColumns(table, {L"", L"A"});
    TableRow* row = table.addTableRow(infoOf(L"Row"));
    row->addCell(plix::OwnerPtr<Item>(new CheckButton(row)));
    CellRebuildingHandler handler;
    table.setEventHandler(&handler);
    QtTable view(&table);
    view.resize(400, 200);
    view.show();

    auto* button = view.cellWidget(1, 1)->findChild<QAbstractButton*>();
    ASSERT_NE(button, nullptr);
    QTest::mouseClick(button, Qt::LeftButton);
    ASSERT_TRUE(handler.clicked) << "the clicked cell went to the bin, not away at once";
    // Alive but marked as discarded, which is why the row counts one cell below and not two.
    EXPECT_TRUE(handler.clicked->isDiscarded());
    EXPECT_EQ(row->cells().size(), 1u);
    EXPECT_TRUE(itemCast<Text>(row->rawCells()[0]));
}

TEST_F(TableTest, RebuildingARowGivesBackAWidgetItsOwnerKeptAndLeavesACellPastTheLastColumnAlone)
{
    Table table;
    addColumns(table, {L"", L"A"});
    TableRow* row = table.addTableRow(infoOf(L"Row"));
    // A QPointer turns null when its widget is deleted, so it can be asked about the label after
    // any step that might destroy it.
    QPointer<QLabel> kept = new QLabel(QStringLiteral("the host's own"));
    auto* agent = new WidgetAgent(row);
    agent->setQtWidget(kept);
    // Without the transfer the label remains the test's own: the view may show it but must hand it
    // back, and the test deletes it at the end.
    agent->setTransferOwnership(false);
    row->addCell(plix::OwnerPtr<Item>(agent));
    // One cell too many, whose widget its host keeps in a place of its own.
    QWidget hostsPlace;
    QPointer<QLabel> extra = new QLabel(QStringLiteral("one too many"), &hostsPlace);
    auto* beyond = new WidgetAgent(row);
    beyond->setQtWidget(extra);
    beyond->setTransferOwnership(false);
    row->addCell(plix::OwnerPtr<Item>(beyond));

    // The table has columns 0 and 1, and the second cell would need column 2. Placing it fails
    // with this warning.
    TOVI_EXPECT_WARNING("Failed to set a widget! Fix it, soon!");
    QtTable view(&table);
    // The shown label sits in a holder, and the holder in the table's viewport, hence two steps
    // up.
    EXPECT_EQ(kept->parentWidget()->parentWidget(), view.viewport());
    // A deletion that was merely postponed would strike here, so the checks on the extra label
    // mean that it really was left alone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(extra) << "a cell the table has no column for leaves its host's widgets alone";
    EXPECT_EQ(extra->parentWidget(), &hostsPlace);
    EXPECT_EQ(beyond->qtWidget(), extra.data());

    row->beginToRebuildCells();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(kept) << "given back whole, to be shown elsewhere";
    // Detached from its holder before that goes, because a Qt parent deletes its children.
    EXPECT_EQ(kept->parentWidget(), nullptr);
    row->endToRebuildCells();
    // The rebuild ended without a new cell, so the place in the view stays empty.
    EXPECT_EQ(view.cellWidget(1, 1), nullptr);
    // With no parent left, nobody else would delete the label.
    delete kept.data();
}

TEST_F(TableTest, AViewThatGoesTakesItsCellsAlongButGivesBackAWidgetItsOwnerKept)
{
    Table table;
    addColumns(table, {L"", L"A", L"B"});
    TableRow* row = table.addTableRow(infoOf(L"Row"));
    auto* text = static_cast<Text*>(row->addCell(plix::OwnerPtr<Item>(new Text(row))));
    QPointer<QLabel> kept = new QLabel(QStringLiteral("the host's own"));
    auto* agent = new WidgetAgent(row);
    agent->setQtWidget(kept);
    agent->setTransferOwnership(false);
    row->addCell(plix::OwnerPtr<Item>(agent));
    auto view = std::make_unique<QtTable>(&table);
    QPointer<QWidget> textView = view->cellWidget(1, 1);

    // The view goes while the table stays. The text cell's widget dies with it at once, and the
    // model item forgets it, leaving it free to be shown by another view.
    view.reset();
    EXPECT_FALSE(textView);
    EXPECT_FALSE(text->hasQtItem());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->parentWidget(), nullptr);
    // Shows that the label was not merely queued for deletion.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(kept);
    delete kept.data();
}

TEST_F(TableTest, AViewWhoseTableWentFirstGoesLaterAndLeavesAWidgetItsOwnerKept)
{
    auto table = std::make_unique<Table>();
    addColumns(*table, {L"", L"A", L"B"});
    TableRow* row = table->addTableRow(infoOf(L"Row"));
    QPointer<QLabel> kept = new QLabel(QStringLiteral("the host's own"));
    auto* agent = new WidgetAgent(row);
    agent->setQtWidget(kept);
    agent->setTransferOwnership(false);
    row->addCell(plix::OwnerPtr<Item>(agent));
    row->addCell(plix::OwnerPtr<Item>(new Text(row)));
    auto view = std::make_unique<QtTable>(table.get());
    view->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));

    // The other order: rows, cells and the agent go first, while the view still has the label on
    // display.
    table.reset();
    test::tolerateDiagnostic("table为空");
    // The agent of the cell that went goes by itself; the view must not reach for it afterwards.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // The view now has no agent to ask, yet the label must come out of it without a parent and not
    // be deleted as its child.
    view.reset();
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->parentWidget(), nullptr);
    delete kept.data();
}

/// Takes the table's view down from inside a cell's own click.
class ViewClosingHandler : public IItemEventHandler {
public:
    // Destroys the view while the click that came from one of its cells is still being handled
    // further up the stack.
    void onClicked(Item*) override { view.reset(); }
    // Owned by the handler, so that the callback can end the view's life by itself.
    std::unique_ptr<QtTable> view;
};

TEST_F(TableTest, ACellsOwnClickMayTakeTheWholeViewDown)
{
    Table table;
    addColumns(table, {L"", L"A"});
    TableRow* row = table.addTableRow(infoOf(L"Row"));
    row->addCell(plix::OwnerPtr<Item>(new CheckButton(row)));
    ViewClosingHandler handler;
    table.setEventHandler(&handler);
    handler.view = std::make_unique<QtTable>(&table);
    handler.view->show();
    QPointer<QAbstractButton> button = handler.view->cellWidget(1, 1)->findChild<QAbstractButton*>();
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_FALSE(handler.view);
    EXPECT_TRUE(button) << "the clicked cell lives on until its click is over";
    // Control is back from the click, so the postponed deletion of the button may run now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(button);
}

TEST_F(TableTest, AWidgetItsOwnerKeptShowsAgainInTheNextViewWhicheverWayTheLastWent)
{
    // One pass destroys the view while idle, the other from inside a click; what is left for the
    // next view must be the same.
    for (const bool fromAClick : {false, true}) {
        SCOPED_TRACE(fromAClick ? "from a cell's click" : "while idle");
        Table table;
        addColumns(table, {L"", L"A", L"B", L"C"});
        TableRow* row = table.addTableRow(infoOf(L"Row"));
        row->addCell(plix::OwnerPtr<Item>(new CheckButton(row)));
        QPointer<QLabel> kept = new QLabel(QStringLiteral("the host's own"));
        auto* agent = new WidgetAgent(row);
        agent->setQtWidget(kept);
        agent->setTransferOwnership(false);
        row->addCell(plix::OwnerPtr<Item>(agent));
        row->addCell(plix::OwnerPtr<Item>(new Text(row)));
        ViewClosingHandler handler;
        table.setEventHandler(&handler);
        handler.view = std::make_unique<QtTable>(&table);
        handler.view->show();
        if (fromAClick)
            QTest::mouseClick(handler.view->cellWidget(1, 1)->findChild<QAbstractButton*>(), Qt::LeftButton);
        // After the click this does nothing, as the handler has already emptied the pointer. In
        // the idle pass it is the step that destroys the view.
        handler.view.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(kept);
        EXPECT_EQ(kept->parentWidget(), nullptr);
        EXPECT_EQ(agent->qtWidget(), kept.data()) << "the widget is the agent's again";

        // A second view over the same table and the same cells. The check button goes to column 1,
        // the label to 2 and the text to 3, so a label that was lost or not released would show as
        // a gap in column 2.
        QtTable next(&table);
        ASSERT_NE(next.cellWidget(1, 2), nullptr);
        EXPECT_TRUE(next.cellWidget(1, 2)->isAncestorOf(kept));
        ASSERT_NE(next.cellWidget(1, 3), nullptr);
        EXPECT_NE(next.cellWidget(1, 3)->findChild<QLineEdit*>(), nullptr) << "the text keeps its own column";
        // The handler is declared after the table and so is destroyed first; the table lets go of
        // it before that.
        table.setEventHandler(nullptr);
        delete kept.data();
    }
}

TEST_F(TableTest, ARowHeaderIndentsByDepthAndShowsItsButtonsOnlyWhenTheSlotsHoldThemAll)
{
    Table table;
    addColumns(table, {L"", L"A"});
    table.setButtonCountOnRowTableHeader(3);
    TableRow* top = table.addTableRow(infoOf(L"Top"));
    top->addRowHeaderButton(infoOf(L"One"), {});
    // The pointer is to the innermost row, Deeper, two levels below Top and at view row 3.
    TableRow* nested = top->addTableRow(infoOf(L"Nested"))->addTableRow(infoOf(L"Deeper"));
    for (const wchar_t* caption : {L"1", L"2", L"3", L"4"})
        nested->addRowHeaderButton(infoOf(caption), {});
    QtTable view(&table);
    // Read from the look in use rather than written as a number, so the test holds for another
    // indentation as well.
    const int step = table.appearanceSetting()->tableAppearanceSetting()->indentation;
    ASSERT_GT(step, 0);
    const auto header = [&](int bodyRow) { return view.cellWidget(bodyRow, 0)->findChild<QtTableRowHeader*>(); };
    ASSERT_TRUE(header(1) && header(3));

    EXPECT_EQ(header(1)->layout()->contentsMargins().left(), step);
    // The margin is one step more than the depth: Top at depth 0 gets one step, Deeper at depth 2
    // gets three.
    EXPECT_EQ(header(3)->layout()->contentsMargins().left(), 3 * step);
    // One button in three slots: the button, then two empty slots of its size.
    const QList<QAbstractButton*> buttons = header(1)->findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 1);
    QWidget* strip = buttons[0]->parentWidget();
    ASSERT_EQ(strip->layout()->count(), 3);
    EXPECT_EQ(strip->layout()->itemAt(0)->widget(), buttons[0]);
    EXPECT_EQ(strip->layout()->itemAt(2)->widget()->size(), QSize(24, 24));
    EXPECT_TRUE(header(3)->findChildren<QAbstractButton*>().isEmpty()) << "four buttons do not fit three slots";
}

TEST_F(TableTest, ARowHeaderEndsInALineThatPartsItFromTheCells)
{
    Table table;
    addColumns(table, {L"", L"A"});
    table.addTableRow(infoOf(L"Top"));
    QtTable view(&table);
    auto* header = view.cellWidget(1, 0)->findChild<QtTableRowHeader*>();
    ASSERT_TRUE(header);
    const TableAppearanceSetting* look = table.appearanceSetting()->tableAppearanceSetting();
    // Built from red, green and blue alone, which gives an opaque colour to compare with the
    // grabbed pixels.
    const QColor line(look->borderColor.red(), look->borderColor.green(), look->borderColor.blue());
    const QColor face(
        look->rowBackgroundColor.red(), look->rowBackgroundColor.green(), look->rowBackgroundColor.blue());
    // If line and background had the same colour, the pixel checks below could not tell whether a
    // line is drawn.
    ASSERT_NE(line, face);
    const QImage shown = header->grab().toImage();
    // The line is the last pixel column: in a picture 100 wide, x 99 has the line's colour and x 0
    // the background's. Half the height keeps clear of the top and bottom edges.
    EXPECT_EQ(shown.pixelColor(shown.width() - 1, shown.height() / 2), line);
    EXPECT_EQ(shown.pixelColor(0, shown.height() / 2), face);
}

/// Takes the table's view down from inside a row header button's click.
class RowClickClosingHandler : public IItemEventHandler {
public:
    void onClicked(TableRow*, int) override
    {
        // Counted before the view goes, so the test can tell one report from none or two.
        ++clicks;
        view.reset();
    }
    int clicks = 0;
    std::unique_ptr<QtTable> view;
};

TEST_F(TableTest, ARowHeaderButtonsClickMayTakeTheWholeViewDown)
{
    Table table;
    addColumns(table, {L"", L"A"});
    table.setButtonCountOnRowTableHeader(1);
    TableRow* row = table.addTableRow(infoOf(L"Row"));
    row->addRowHeaderButton(infoOf(L"One"), {});
    RowClickClosingHandler handler;
    table.setEventHandler(&handler);
    handler.view = std::make_unique<QtTable>(&table);
    handler.view->show();
    QPointer<QAbstractButton> button = handler.view->cellWidget(1, 0)->findChild<QAbstractButton*>();
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(handler.clicks, 1);
    EXPECT_FALSE(handler.view);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(button);
    // The row no longer refers to a view item, although it was its own button that took the view
    // down.
    EXPECT_FALSE(row->hasQtItem());
}

/// Drops the header button that was clicked, from inside its click.
class ButtonDroppingHandler : public IItemEventHandler {
public:
    void onClicked(TableRow* row, int index) override
    {
        auto& buttons = row->rawRuttons();
        // Erased straight from the row's list, without a word to the view, whose widget for that
        // button stays where it is.
        buttons.erase(buttons.begin() + index);
    }
};

TEST_F(TableTest, ARowHeaderButtonsClickMayDropItsButton)
{
    Table table;
    addColumns(table, {L"", L"A"});
    table.setButtonCountOnRowTableHeader(2);
    TableRow* row = table.addTableRow(infoOf(L"Row"));
    row->addRowHeaderButton(infoOf(L"One"), {});
    row->addRowHeaderButton(infoOf(L"Two"), {});
    ButtonDroppingHandler handler;
    table.setEventHandler(&handler);
    QtTable view(&table);
    view.show();
    QList<QAbstractButton*> buttons = view.cellWidget(1, 0)->findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 2);
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_EQ(row->buttons().size(), 1u);
    // The same widget is clicked again after its button has gone. Had it reported index 1 once
    // more, the handler would have erased past the end of a list with one entry.
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_EQ(row->buttons().size(), 1u) << "a view whose button went does nothing";
}

/// Rebuilds the row of a text cell whose edit was handed in, as a host that recomputes a row does.
class TextRebuildingHandler : public IItemEventHandler {
public:
    void onTextChanged(Text* text) override
    {
        // Counted ahead of the row check, so each hand-in is seen even when no rebuild follows.
        ++changes;
        auto* row = itemCast<TableRow>(text->parent());
        if (!row)
            return;
        row->beginToRebuildCells();
        row->addCell(plix::OwnerPtr<Item>(new Text(row)));
        row->endToRebuildCells();
    }
    int changes = 0;
};

TEST_F(TableTest, AnEditHandedInAsARebuildTakesItsCellAwayAddsToThatRebuild)
{
    Table table;
    addColumns(table, {L"", L"A", L"B"});
    TableRow* row = table.addTableRow(infoOf(L"Row"));
    row->addCell(plix::OwnerPtr<Item>(new Text(row)));
    TextRebuildingHandler handler;
    table.setEventHandler(&handler);
    QtTable view(&table);
    view.resize(400, 200);
    view.show();
    // A widget gets the keyboard focus in the active window, and the test depends on the edit
    // having it and then losing it.
    QApplication::setActiveWindow(&view);
    auto* edit = view.cellWidget(1, 1)->findChild<QLineEdit*>();
    ASSERT_NE(edit, nullptr);
    edit->setFocus();
    ASSERT_TRUE(edit->hasFocus());
    // Typed but not confirmed: the text is still pending when the rebuild starts.
    QTest::keyClicks(edit, QStringLiteral("7"));

    // Taken out of the table, the edit loses the focus and hands the text in. The host's answer
    // cannot begin or end a rebuild while one is taking the old cells down (each step warns with
    // an empty text), but what it appends joins the rebuild under way.
    test::expectDiagnostic("warning:  (", 2);
    row->beginToRebuildCells();
    // The handler ran inside the begin above, exactly once.
    EXPECT_EQ(handler.changes, 1);
    row->addCell(plix::OwnerPtr<Item>(new CheckButton(row)));
    row->endToRebuildCells();
    EXPECT_FALSE(row->isRebuildingCells());
    // The handler's text came first, during the begin, and the check button second. They therefore
    // take columns 1 and 2 in that order.
    ASSERT_EQ(row->cells().size(), 2u) << "what the host appended during the rebuild is kept";
    EXPECT_NE(view.cellWidget(1, 1)->findChild<QLineEdit*>(), nullptr);
    EXPECT_NE(view.cellWidget(1, 2)->findChild<QAbstractButton*>(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace tovi::test
