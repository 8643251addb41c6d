/*
 * Drives a context menu and a table with real pointer clicks and checks what reaches their event
 * handler. Each test builds its items, gets or creates the view, clicks at global screen points
 * and waits for the visible effect before it reads the recorded calls. The calls are kept in order
 * of arrival, so a click reported twice shows up as an extra entry.
 */
#include "support/Palette.h"
#include "support/RealInput.h"
#include "support/Wait.h"

#include <tovi/Base/Items/ContextMenu.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/Qt/QtMenu.h>
#include <tovi/Base/Items/Qt/QtTable/QtTable.h>
#include <tovi/Base/Items/Table/Table.h>

#include <plix/UniqueString.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QTest>

namespace tovi::test {
namespace {

class Choices : public IItemEventHandler {
public:
    void onCurrentIndexChanged(ContextMenu* menu) override { menuChoices.push_back(menu->currentIndex()); }
    void onClicked(TableRow* row, int index) override { buttonClicks.emplace_back(row, index); }
    std::vector<int> menuChoices;
    std::vector<std::pair<TableRow*, int>> buttonClicks;
};

QPoint centreOf(const QWidget& widget)
{
    return widget.mapToGlobal(widget.rect().center());
}

void clickAt(const QPoint& point)
{
    input::moveTo(point);
    input::pointer({QStringLiteral("click"), QStringLiteral("1")});
}

TEST(MenuInput, AMenuPoppedUpTwiceShowsEachEntryOnceHighlightsUnderThePointerAndReportsEachClickOnce)
{
    ScopedPalette palette {ETheme::Light};
    Choices handler;
    ContextMenu menu(plix::UniqueString::Find("MenuInputTest"));
    menu.setEventHandler(&handler);
    menu.addEntry()->setCaption(L"Hide the grid");
    menu.addSeparator();
    menu.addEntry()->setCaption(L"Clear");
    QtContextMenu& view = *menu.qtItem();

    // The picks are entry indexes that count the separator: "Hide the grid" is 0, the separator 1
    // and "Clear" 2. The view's rows hold the two captioned entries alone, so pick 2 is rows()[1]
    // and pick 0 is rows()[0].
    for (const int pick : {2, 0}) {
        menu.popup(300, 300);
        TOVI_WAIT_OR_STOP(view.isVisible());
        // Checked on both passes: a second popup that added its rows to those of the first would
        // give four.
        ASSERT_EQ(view.rows().size(), 2u);
        QtDropdownMenuActionWidget& row = *view.rows()[pick == 2 ? 1 : 0];
        input::moveTo(centreOf(row));
        TOVI_WAIT_FOR(row.property("widget_hovered").toBool());
        input::pointer({QStringLiteral("click"), QStringLiteral("1")});
        TOVI_WAIT_FOR(!view.isVisible());
    }
    EXPECT_EQ(handler.menuChoices, (std::vector<int> {2, 0}));
}

TEST(TableInput, APressOnARowHeaderCollapsesItAndAHeaderButtonReportsItsRowAndIndex)
{
    ScopedPalette palette {ETheme::Light};
    Choices handler;
    Table table;
    for (const wchar_t* caption : {L"", L"Width", L"Depth"})
        table.addTableHeaderNode(plix::makeOwner<Info>(caption));
    table.setColumnWidth({160, 80, 80});
    table.setButtonCountOnRowTableHeader(2);
    TableRow* room = table.addTableRow(plix::makeOwner<Info>(L"Kitchen"));
    room->addRowHeaderButton(plix::makeOwner<Info>(L"Show"), {});
    room->addRowHeaderButton(plix::makeOwner<Info>(L"Lock"), {});
    room->addTableRow(plix::makeOwner<Info>(L"Table 1"));
    room->addTableRow(plix::makeOwner<Info>(L"Table 2"));
    table.setEventHandler(&handler);
    QtTable view(&table);
    view.setGeometry(200, 200, 400, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QTest::qWait(200);

    // Row 0 of the view holds the column headers, so "Kitchen" is row 1 and its two children are
    // rows 2 and 3.
    QWidget* header = view.cellWidget(1, 0);
    clickAt(header->mapToGlobal(QPoint(30, header->height() / 2)));
    TOVI_WAIT_FOR(view.isRowHidden(2) && view.isRowHidden(3));
    EXPECT_FALSE(room->expanded());

    const QList<QAbstractButton*> buttons = header->findChildren<QAbstractButton*>();
    ASSERT_EQ(buttons.size(), 2);
    // "Lock" was added second, so its index is 1. The row is collapsed by now; a press that also
    // reached the header would expand it again, which the last check would catch.
    clickAt(centreOf(*buttons[1]));
    TOVI_WAIT_FOR(handler.buttonClicks.size() == 1u);
    // The wait above may end without a click having been recorded, and indexing an empty vector
    // would be undefined.
    if (!handler.buttonClicks.empty()) {
        EXPECT_EQ(handler.buttonClicks[0].first, room);
        EXPECT_EQ(handler.buttonClicks[0].second, 1);
    }
    EXPECT_FALSE(room->expanded()) << "a button takes its press itself";
}

}  // namespace
}  // namespace tovi::test
