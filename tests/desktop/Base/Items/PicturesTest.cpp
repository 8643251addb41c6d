// Pictures of the ribbon in both themes and both icon sizes, resting, hovered and pressed, of an
// open combo board with its scroll bar and of a table, saved in the picture folder so that two
// builds can be compared pixel by pixel. Each test also checks what its picture must show.

#include "support/Palette.h"
#include "support/SampleBlocks.h"
#include "support/SampleTables.h"
#include "support/Screenshots.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Button/ComboBoxButton.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/Qt/QtButton/QtToolButton.h>
#include <tovi/Base/Items/Qt/QtDropDownBoard.h>
#include <tovi/Base/Items/Qt/QtScrollArea.h>
#include <tovi/Base/Items/Qt/QtTable/QtTable.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Table/Table.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Toolbar.h>

#include <plix/UniqueString.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QProcess>
#include <QScrollBar>
#include <QTest>

#include <tuple>
#include <vector>

namespace tovi {
namespace {

using Style = AppearanceSetting::EStyle;
using test::screenshotFolder;

// Blocks until the tool has exited and drops its exit code. A tool that cannot be started
// therefore shows up later, as a wait that runs out.
void xdotool(const QStringList& arguments)
{
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

// Takes screen coordinates. The application learns of the move through its own event queue, so
// callers wait for underMouse() before they rely on it.
void moveTo(const QPoint& global)
{
    xdotool({QStringLiteral("mousemove"), QString::number(global.x()), QString::number(global.y())});
}

QString themeName(ETheme theme)
{
    return theme == ETheme::Dark ? QStringLiteral("dark") : QStringLiteral("light");
}

/// The picture of `widget` as it is now, saved under `name`.
QImage picture(QWidget* widget, const QString& name)
{
    // Pending events are handled first, so that state changes already queued are in the picture.
    // The grab renders the widget itself and not the screen, so a window lying over it leaves no
    // trace.
    QCoreApplication::processEvents();
    const QImage image = widget->grab().toImage();
    EXPECT_TRUE(image.save(screenshotFolder() + QLatin1Char('/') + name + QStringLiteral(".png")));
    return image;
}

/// A toolbar of one style in a window of its own: two blocks of four buttons and a combo-box button
/// whose board has more rows than fit.
struct Ribbon {
    // Members are initialised in the order of their declaration, so the theme's palette is active
    // before the toolbar and everything below it is made.
    Ribbon(Style style, ETheme theme) : palette(theme), toolbar(plix::UniqueString::Find(name(style, theme)))
    {
        plix::OwnerPtr<AppearanceSetting> setting(new AppearanceSetting(style));
        toolbar.setAppearanceSetting(setting);
        buttons = test::addSampleBlocks(toolbar, 2);
        combo = static_cast<ComboBoxButton*>(toolbar.addBlock()->addButton(EItemType::ComboBoxButton));
        // Forty rows captioned "Level 0" to "Level 39", each created for the combo's board and
        // then handed over to it.
        for (int row = 0; row < 40; ++row) {
            plix::OwnerPtr<ButtonEx> item = ButtonEx::make(EItemType::PushButton, combo->dropDownBoard());
            const std::wstring caption = L"Level " + std::to_wstring(row);
            item->assignInfo(Info(caption, caption, L":/images/File"));
            combo->dropDownBoard()->addMenuItem(plix::OwnerPtr<Item>(std::move(item)));
        }
        view = std::make_unique<QtToolbar>(&toolbar, Direction::Horizontal);
        view->move(100, 100);
        view->resize(900, style == Style::MainToolbar ? 96 : 64);
        view->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
        QTest::qWait(100);
    }
    // The view goes first, while the toolbar it was built on is still alive.
    ~Ribbon() { view.reset(); }

    static std::string name(Style style, ETheme theme)
    {
        // The counter runs across all ribbons of the process, so no two toolbars get the same name
        // even when style and theme repeat: the third ribbon's name ends in 3.
        static int count = 0;
        return "Pictures" + std::to_string(static_cast<int>(style)) + themeName(theme).toStdString()
            + std::to_string(++count);
    }
    QWidget* viewOf(ButtonEx* button) const { return button->qtItem()->castQWidget(); }

    // Declared first and so destroyed last: the palette outlasts the toolbar and the view.
    test::ScopedPalette palette;
    Toolbar toolbar;
    std::vector<ButtonEx*> buttons;
    ComboBoxButton* combo = nullptr;
    std::unique_ptr<QtToolbar> view;
};

class RibbonPictures : public ::testing::TestWithParam<std::tuple<Style, ETheme>> { };

TEST_P(RibbonPictures, RestHoverAndPressLookApart)
{
    const auto [style, theme] = GetParam();
    Ribbon ribbon(style, theme);
    // The main toolbar style in the dark theme gives "ribbon-big-dark-", to which "rest", "hover"
    // and "press" are added. Each combination of style and theme thus writes three files of its
    // own.
    const QString stem = QStringLiteral("ribbon-%1-%2-")
                             .arg(style == Style::MainToolbar ? QStringLiteral("big") : QStringLiteral("small"))
                             .arg(themeName(theme));
    // The pointer is parked in the corner of the screen, away from the ribbon placed at (100,
    // 100). Left where an earlier test put it, it could highlight a button in the resting picture.
    moveTo(QPoint(2, 2));
    QWidget* target = ribbon.viewOf(ribbon.buttons[1]);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !target->underMouse(); }));
    const QImage resting = picture(ribbon.view.get(), stem + QStringLiteral("rest"));

    moveTo(target->mapToGlobal(target->rect().center()));
    ASSERT_TRUE(QTest::qWaitFor([&] { return target->underMouse(); }));
    // underMouse() can turn true before the button is repainted, so the picture waits a moment
    // longer.
    QTest::qWait(50);
    const QImage hovered = picture(ribbon.view.get(), stem + QStringLiteral("hover"));

    auto* button = qobject_cast<QAbstractButton*>(target);
    ASSERT_TRUE(button);
    // The mouse button is held down instead of clicked, because the pressed look lasts only until
    // the release.
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->isDown(); }));
    QTest::qWait(50);
    const QImage pressed = picture(ribbon.view.get(), stem + QStringLiteral("press"));
    // The pointer leaves the button before the release, so Qt does not count the press as a click
    // and the button's action is not triggered. The release itself is needed, or the mouse button
    // would stay down for the next test.
    moveTo(QPoint(2, 2));
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !button->isDown(); }));

    // Images compare by their pixels, so a state that changes nothing visible fails here.
    EXPECT_NE(resting, hovered);
    EXPECT_NE(hovered, pressed);
}

INSTANTIATE_TEST_SUITE_P(StylesAndThemes, RibbonPictures,
    ::testing::Combine(::testing::Values(Style::MainToolbar, Style::MainToolbarSmallIcons),
        ::testing::Values(ETheme::Light, ETheme::Dark)));

class BoardPictures : public ::testing::TestWithParam<ETheme> { };

TEST_P(BoardPictures, AComboBoardScrollsWithTheThinBar)
{
    Ribbon ribbon(Style::MainToolbar, GetParam());
    auto* face = dynamic_cast<QtToolButton*>(ribbon.combo->qtItem());
    ASSERT_TRUE(face);
    moveTo(face->mapToGlobal(face->rect().center()));
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    QtDropDownBoard* board = face->dropDownBoard();
    // If there is no board the wait runs out and the test stops here, before the pointer is used.
    ASSERT_TRUE(QTest::qWaitFor([&] { return board && board->isVisible(); }));
    ASSERT_TRUE(board->scrollArea());
    // Shorter than its rows, so that it scrolls whatever the screen's height.
    board->setFixedHeight(240);
    QScrollBar* bar = board->scrollArea()->verticalScrollBar();
    // A maximum above 0 means that there is something to scroll; a bar whose range is 0 would be
    // visible without any use.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible() && bar->maximum() > 0; }));
    QTest::qWait(100);
    picture(board, QStringLiteral("board-scroll-") + themeName(GetParam()));

    const ScrollbarAppearanceSetting* thin = ribbon.combo->appearanceSetting()->scrollbarAppearanceSetting();
    ASSERT_TRUE(thin);
    // The expected width is read from the combo's own setting, so the check follows a change of
    // that setting.
    EXPECT_EQ(bar->width(), thin->barWidth);
    // A click away from the board closes it, so it is not left open when the ribbon is destroyed.
    moveTo(QPoint(2, 2));
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !board->isVisible(); }));
}

INSTANTIATE_TEST_SUITE_P(Themes, BoardPictures, ::testing::Values(ETheme::Light, ETheme::Dark));

class TablePictures : public ::testing::TestWithParam<ETheme> { };

TEST_P(TablePictures, ATableScrollsWithTheThinBar)
{
    test::ScopedPalette palette(GetParam());
    Table table;
    // The first header, without a caption, stands above the row headers. Four columns of cells
    // therefore need five headers.
    table.addTableHeaderNode(plix::makeOwner<Info>(L""));
    for (int cell = 0; cell < 4; ++cell)
        table.addTableHeaderNode(plix::makeOwner<Info>(L"Column " + std::to_wstring(cell)));
    for (int row = 0; row < 40; ++row) {
        TableRow* shown = table.addTableRow(plix::makeOwner<Info>(L"Row " + std::to_wstring(row)));
        for (int cell = 0; cell < 4; ++cell) {
            // The text is filled while the plain pointer is at hand, then passes to the row
            // through the owner pointer. Row 7, cell 2 reads "7.2".
            auto* text = new Text(shown);
            text->setText(std::to_wstring(row) + L"." + std::to_wstring(cell), false);
            shown->addCell(plix::OwnerPtr<Item>(text));
        }
    }
    QtTable view(&table);
    view.move(100, 100);
    view.resize(520, 300);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Forty rows do not fit into a height of 300, so the bar has to appear without any help.
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.verticalScrollBar()->isVisible(); }));
    QTest::qWait(100);
    picture(&view, QStringLiteral("table-") + themeName(GetParam()));
    const ScrollbarAppearanceSetting* thin = table.appearanceSetting()->scrollbarAppearanceSetting();
    ASSERT_TRUE(thin);
    EXPECT_EQ(view.verticalScrollBar()->width(), thin->barWidth);
}

TEST_P(TablePictures, ATableOfNestedRowsWithHeaderButtonsUnitsAndReadOnlyTexts)
{
    test::ScopedPalette palette(GetParam());
    Table table;
    table.addTableHeaderNode(plix::makeOwner<Info>(L""));
    for (const wchar_t* caption : {L"Width", L"Height", L"Name"})
        table.addTableHeaderNode(plix::makeOwner<Info>(caption));
    table.setButtonCountOnRowTableHeader(2);
    // The index becomes part of the number and of the name: index 2 gives "20.5" and "Part 2". A
    // group and its member get the same values.
    const auto addCells = [](TableRow* row, int index) {
        test::addFieldUnitAndNameCells(row, std::to_wstring(index) + L"0.5", L"Part " + std::to_wstring(index));
    };
    std::vector<TableRow*> rows;
    for (int index = 0; index < 4; ++index) {
        TableRow* row = table.addTableRow(plix::makeOwner<Info>(L"Group " + std::to_wstring(index)));
        row->addRowHeaderButton(plix::makeOwner<Info>(L"Find", L"", L":/images/Search"), {});
        addCells(row, index);
        TableRow* child = row->addTableRow(plix::makeOwner<Info>(L"Member " + std::to_wstring(index)));
        addCells(child, index);
        rows.push_back(row);
    }
    // Collapsed before the view exists, and collapsed after.
    rows[1]->setExpanded(false);
    QtTable view(&table);
    view.move(100, 100);
    view.resize(520, 360);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // This row collapses while the view is showing it, so the change has to reach a live view;
    // rows[1] was already collapsed when the view was built.
    rows[2]->setExpanded(false);
    // The cells of a shown row are replaced between the two calls. They get the same values as
    // before, so row 3 should look as if nothing had happened.
    rows[3]->beginToRebuildCells();
    addCells(rows[3], 3);
    rows[3]->endToRebuildCells();
    QTest::qWait(100);
    picture(&view, QStringLiteral("table-cells-") + themeName(GetParam()));
    // With the headers in row 0, group n is row 2n + 1 and its member row 2n + 2. Rows 4 and 6 are
    // therefore the members of the collapsed groups 1 and 2, while row 2 belongs to group 0, which
    // stays open.
    EXPECT_TRUE(view.isRowHidden(4));
    EXPECT_TRUE(view.isRowHidden(6));
    EXPECT_FALSE(view.isRowHidden(2));
}

INSTANTIATE_TEST_SUITE_P(Themes, TablePictures, ::testing::Values(ETheme::Light, ETheme::Dark));

}  // namespace
}  // namespace tovi
