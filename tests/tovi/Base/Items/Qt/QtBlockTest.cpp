/*
 * Drives block and progress bar views over a test toolbar and checks that the widgets follow the
 * items behind them. A typical test builds the items, wraps them in a view, changes an item or the
 * shared appearance setting, and reads the result back from the Qt layout, the child views or the
 * painted pixels. The toolbar is declared before the views, so the items outlive the widgets that
 * mirror them. Some checks must let the event loop run first, because painting, settled geometry
 * and deferred deletion happen there.
 */
#include "support/Diagnostics.h"
#include "tovi/Base/Items/ToolbarTree.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Button/ToolButton.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/ProgressBar.h>
#include <tovi/Base/Items/Qt/QtBlock.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonLabel.h>
#include <tovi/Base/Items/Qt/QtDropDownBoard.h>
#include <tovi/Base/Items/Qt/QtProgressBar.h>
#include <tovi/Base/Items/Qt/QtText.h>
#include <tovi/Base/Items/Text.h>

#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QPointer>
#include <QProgressBar>
#include <QTest>

#include <utility>
#include <vector>

namespace tovi {
namespace {

using Style = AppearanceSetting::EStyle;

TEST(GridColumns, FitTheAvailableWidth)
{
    // The margins leave 280 pixels. Four columns of 60 with three gaps of 4 take 252, while a
    // fifth would need 316.
    EXPECT_EQ(gridColumnCount(300, 10, 10, 4, 60), 4);
    // Only 50 pixels are left, less than one button, yet the count never drops below one column.
    EXPECT_EQ(gridColumnCount(70, 10, 10, 4, 60), 1);
    // A zero child width with no gap gives nothing to divide by, so the answer must be a plain
    // one.
    EXPECT_EQ(gridColumnCount(300, 10, 10, 0, 0), 1);
}

// The toolbar may switch between big and small icons while its blocks are shown.
TEST(QtBlock, LaysOutWithTheShrunkSpacingsOfItsStyleAndFollowsASwitch)
{
    // The number beside a style is the spacing expected under it, given the setting filled in
    // below.
    const std::pair<Style, int> small {Style::MainToolbarSmallIcons, 2}, big {Style::MainToolbar, 8};
    // Both directions run, so a view that could only shrink or only grow its spacings would fail
    // one of them.
    for (auto [first, then] : {std::pair {small, big}, std::pair {big, small}}) {
        test::StyledToolbar bar(first.first);
        Block* block = bar->addBlock();
        Block::BlockAppearanceSetting& setting = block->rBlockAppearanceSetting();
        setting.leftSpacing = setting.topSpacing = setting.rightSpacing = setting.spacingBetweenControls = 8;
        setting.bottomSpacing = 8;
        // With small icons 8 - 6 = 2 remains. The big icon style ignores the shrink and keeps 8.
        setting.spacingShrink = 6;
        QtBlock view(block);
        EXPECT_EQ(view.layout()->contentsMargins().left(), first.second);
        EXPECT_EQ(view.layout()->spacing(), first.second);
        EXPECT_EQ(view.layout()->sizeConstraint(), QLayout::SetMinimumSize);

        // The view is neither rebuilt nor called here. It has to hear of the new style through the
        // toolbar and recompute its margins from the unshrunk 8, or the switch from small to big
        // would stay at 2.
        bar->changeAppearanceSetting([style = then.first](AppearanceSetting* look) { look->setStyle(style); });
        EXPECT_EQ(view.layout()->contentsMargins(), QMargins(then.second, then.second, then.second, then.second));
        EXPECT_EQ(view.layout()->spacing(), then.second);
    }
}

TEST(QtBlock, StartsHiddenWhenItsBlockWasHiddenBeforehand)
{
    test::StyledToolbar bar(Style::MainToolbar);
    Block* shown = bar->addBlock();
    Block* hidden = bar->addBlock();
    // This comes before the view exists, so the view has to read the flag when it is built and
    // cannot wait for a change notice.
    hidden->setExpectedVisible(false);
    // The text is hidden on its own account as well, which the last check of this test relies on.
    hidden->addText()->setVisible(false);
    QWidget window;
    auto* layout = new QHBoxLayout(&window);
    // Keeps the layout from imposing a minimum size on the window.
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    auto* shownView = new QtBlock(shown);
    auto* hiddenView = new QtBlock(hidden);
    layout->addWidget(shownView);
    layout->addWidget(hiddenView);
    window.show();
    EXPECT_TRUE(shownView->isVisible());
    EXPECT_FALSE(hiddenView->isVisible());
    // The window is already on screen, so the view must show itself in response to the item alone.
    hidden->setExpectedVisible(true);
    EXPECT_TRUE(hiddenView->isVisible());
    // Showing the block must not override a child's own hidden flag.
    EXPECT_FALSE(hiddenView->childViews().front()->castQWidget()->isVisible());
}

/// A main toolbar of two blocks of one button each: the first block is shown from the start, the
/// later one is brought into view by the test.
struct TwoBlocksOfOneButton {
    // Declaration order matters: the blocks are taken from the bar, and the window comes last so
    // that it is destroyed first and takes the views with it while their items still exist.
    test::StyledToolbar bar {Style::MainToolbar};
    Block* first = bar->addBlock();
    Block* later = bar->addBlock();
    // One button per block in block order, so the front belongs to the first block and the back to
    // the later one.
    std::vector<ButtonEx*> buttons;
    QWidget window;

    TwoBlocksOfOneButton()
    {
        for (Block* block : {first, later}) {
            buttons.push_back(block->addButton(EItemType::PushButton));
            // Both buttons get identical content, so a difference between their views can only
            // come from how they were brought into view.
            buttons.back()->assignInfo(Info(L"Find", L"Finds a part", L":/images/Search"));
        }
    }
    /// Puts both blocks' views side by side in the window and shows it.
    void showWindow()
    {
        auto* layout = new QHBoxLayout(&window);
        layout->setSizeConstraint(QLayout::SetNoConstraint);
        // Adding a view to the layout parents it to the window, which then owns and deletes it.
        layout->addWidget(new QtBlock(first));
        layout->addWidget(new QtBlock(later));
        window.show();
    }
    /// A new theme's setting and a selection, which a button out of view takes when next shown.
    void restyleInTheDarkAndSelect()
    {
        // The theme changes before the refresh, because the refreshed views read their colours
        // from the palette then in force.
        bar.palette.setTheme(ETheme::Dark);
        for (ButtonEx* button : buttons) {
            // Goes through the button's view, so showWindow() must have run before.
            button->qtItem()->refresh(QtItem::eAppearanceSetting);
            button->setSelected(true);
        }
    }
    // The view of the button in the first block, the yardstick in the comparisons. It is there
    // once showWindow() has built the views.
    QtButtonEx* shown() const { return buttons.front()->qtItem(); }
    // The view of the button in the later block, the one under test.
    QtButtonEx* revealed() const { return buttons.back()->qtItem(); }
};

// Compares what styling alone decides: both style sheets and the icon's pixels. It needs no
// finished layout, so it may run straight after a show.
void expectTheSameLook(const QtButtonEx* revealed, const QtButtonEx* shown)
{
    EXPECT_EQ(revealed->styleSheet(), shown->styleSheet());
    EXPECT_EQ(revealed->textLabel()->styleSheet(), shown->textLabel()->styleSheet());
    EXPECT_EQ(revealed->iconLabel()->pixmap(Qt::ReturnByValue).toImage(),
        shown->iconLabel()->pixmap(Qt::ReturnByValue).toImage());
}

// Compares sizes, the caption's place and the caption as displayed, which may be elided. Callers
// let the event loop run first, so that pending layout work is done.
void expectTheSameLayout(const QtButtonEx* revealed, const QtButtonEx* shown)
{
    EXPECT_EQ(revealed->size(), shown->size());
    EXPECT_EQ(revealed->textLabel()->geometry(), shown->textLabel()->geometry());
    EXPECT_EQ(revealed->textLabel()->text(), shown->textLabel()->text());
}

TEST(QtBlock, ButtonsShownWithTheirBlockLookAsButtonsShownFromTheStart)
{
    TwoBlocksOfOneButton blocks;
    // Hidden before its view is created, so the later button has never been on screen when the
    // restyle arrives.
    blocks.later->setVisible(false);
    blocks.showWindow();
    // Kept to prove further down that the restyle did change the sheet; otherwise two equally
    // stale buttons would pass as alike.
    const QString light = blocks.shown()->styleSheet();
    // Changed while hidden, a look and a theme's new setting wait for the show; the block's layout
    // then measures them as the shown ones are measured.
    blocks.restyleInTheDarkAndSelect();
    blocks.later->setVisible(true);
    ASSERT_TRUE(blocks.revealed()->isVisible());
    EXPECT_NE(blocks.shown()->styleSheet(), light);
    // Checked before the event loop runs: the look must be in place when the show returns, not one
    // event later.
    expectTheSameLook(blocks.revealed(), blocks.shown());
    // Laid out as they are painted.
    QCoreApplication::processEvents();
    expectTheSameLayout(blocks.revealed(), blocks.shown());
    // Rendering both whole also catches differences that the sheets, icon and geometry do not
    // reveal.
    EXPECT_EQ(blocks.revealed()->grab().toImage(), blocks.shown()->grab().toImage());
}

TEST(QtBlock, AButtonRestyledWhileHiddenLooksAsAShownOneWhicheverWayItComesIntoView)
{
    // The three ways differ in which show event reaches the button last: its own, its block's
    // inside a hidden window, or only the window's.
    enum class Path { ItsOwnShowAfterTheBlocks, TheBlockShownWhileTheWindowIsHidden, TheWindowsShow };
    for (Path path :
        {Path::ItsOwnShowAfterTheBlocks, Path::TheBlockShownWhileTheWindowIsHidden, Path::TheWindowsShow}) {
        SCOPED_TRACE(static_cast<int>(path));
        TwoBlocksOfOneButton blocks;
        // For the window's show nothing but the window is hidden, so both blocks keep their
        // visible flags.
        if (path != Path::TheWindowsShow)
            blocks.later->setVisible(false);
        if (path == Path::ItsOwnShowAfterTheBlocks)
            blocks.buttons.back()->setVisible(false);
        blocks.showWindow();
        // Hiding the window puts the first button out of view too, so in these two cases both
        // buttons are restyled while hidden.
        if (path != Path::ItsOwnShowAfterTheBlocks)
            blocks.window.hide();
        blocks.restyleInTheDarkAndSelect();
        switch (path) {
        case Path::ItsOwnShowAfterTheBlocks:
            blocks.later->setVisible(true);
            // The block is on screen now but the button's own flag still holds it back, so the
            // pending look has to survive the block's show.
            EXPECT_FALSE(blocks.revealed()->isVisible());
            blocks.buttons.back()->setVisible(true);
            break;
        case Path::TheBlockShownWhileTheWindowIsHidden:
            // With the window hidden this only sets the flag. The button becomes visible, and can
            // take its look, when the window is shown on the next step.
            blocks.later->setVisible(true);
            blocks.window.show();
            break;
        case Path::TheWindowsShow:
            blocks.window.show();
            break;
        }
        // Lets the layouts settle, since sizes and caption geometry are compared below as well.
        QCoreApplication::processEvents();
        ASSERT_TRUE(blocks.shown()->isVisible());
        ASSERT_TRUE(blocks.revealed()->isVisible());
        expectTheSameLook(blocks.revealed(), blocks.shown());
        expectTheSameLayout(blocks.revealed(), blocks.shown());
    }
}

TEST(QtBlock, NamesRebuiltChildrenAfresh)
{
    test::StyledToolbar bar(Style::BottomToolbar);
    // Names are paths that start with the toolbar's unique key, so the expected prefix has to be
    // built at run time.
    const QString path = QStringLiteral("Toolbar+") + QString::fromStdString(bar->uniqueKey()->str());
    Block* block = bar->addBlock();
    block->addText();
    block->addText();
    // On the heap and without a parent, hence the explicit delete at the end, while the bar still
    // exists.
    auto* view = new QtBlock(block);
    ASSERT_EQ(view->childViews().size(), 2u);
    const QString first = view->childViews().front()->castQWidget()->objectName();
    EXPECT_EQ(first, path + QStringLiteral("/Block/Text/QtText#0"));
    EXPECT_EQ(view->childViews().back()->castQWidget()->objectName(), path + QStringLiteral("/Block/Text/QtText#1"));

    // Rebuilds both children. Their numbering must begin again at #0 and not run on to #2, so that
    // a widget can be found by the same name after a rebuild.
    view->dumpContents();
    ASSERT_EQ(view->childViews().size(), 2u);
    EXPECT_EQ(view->childViews().front()->castQWidget()->objectName(), first);

    block->clearContents();
    // The child views have to leave the list at once, with no event loop run in between.
    EXPECT_FALSE(view->hasChildViews());
    block->addText();
    block->dumpContents();
    ASSERT_EQ(view->childViews().size(), 1u);
    // Four text views have had names under this path by now, yet the new one is #0 again.
    EXPECT_EQ(view->childViews().front()->castQWidget()->objectName(), first);
    delete view;
}

TEST(QtBlock, ADropDownButtonRebuiltAtOnceShowsItsBoardAndFollowsItsRows)
{
    test::StyledToolbar bar(Style::MainToolbarSmallIcons);
    Block* block = bar->addBlock();
    auto* drop = dynamic_cast<ToolButton*>(block->addButton(EItemType::DropDownButton));
    ASSERT_TRUE(drop && drop->dropDownBoard());
    DropDownBoard* board = drop->dropDownBoard();
    plix::OwnerPtr<ButtonEx> owned = ButtonEx::make(EItemType::PushButton, board);
    // A plain pointer kept for the checks below; ownership passes to the board with the move.
    ButtonEx* row = owned.get();
    row->assignInfo(Info(L"Open"));
    board->addMenuItem(plix::OwnerPtr<Item>(std::move(owned)));
    QtBlock view(block);
    // A QPointer turns null when its widget is destroyed, which makes the moment of deletion
    // observable.
    QPointer<QtDropDownBoard> firstBoard = board->qtItem();
    ASSERT_TRUE(firstBoard && row->hasQtItem());

    // Dumped twice in one pass: the first button and its board wait for their deletion.
    view.dumpContents();
    // The old board is still alive although its replacement exists, so two views of one item
    // overlap here.
    ASSERT_TRUE(firstBoard);
    // During that overlap the items must already be bound to the new views.
    ASSERT_TRUE(drop->hasQtItem() && board->hasQtItem() && row->hasQtItem());
    QWidget* button = drop->qtItem()->castQWidget();
    EXPECT_TRUE(view.isAncestorOf(button));
    EXPECT_NE(board->qtItem(), firstBoard.data());
    // The board is a window of its own, so its place is looked up among the button's children.
    EXPECT_TRUE(button->findChildren<QtDropDownBoard*>().contains(board->qtItem()));
    QWidget* shownRow = row->qtItem()->castQWidget();
    EXPECT_TRUE(board->qtItem()->isAncestorOf(shownRow));
    // The row item has to reach the new row widget, not the one waiting to be deleted.
    row->setEnabled(false);
    EXPECT_FALSE(shownRow->isEnabled());

    // The deferred deletions are sent by hand, because processEvents() does not deliver them.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(firstBoard);
    // Destroying the old views must not unbind the items from their new ones, as a destructor that
    // cleared the link without checking whose it is would do.
    EXPECT_TRUE(board->hasQtItem() && row->hasQtItem());
}

/// Where a child sits in its block's grid, as (row, column).
std::pair<int, int> cellOf(const QtBlock& view, QtItem* child)
{
    // The cast gives null when the block does not use a grid layout, and the result is then (-1,
    // -1).
    auto* grid = qobject_cast<QGridLayout*>(view.layout());
    int row = -1, column = -1, rowSpan, columnSpan;
    // A child that is not in the grid has index -1 and also yields (-1, -1), which no expected
    // cell equals.
    if (grid && grid->indexOf(child->castQWidget()) >= 0)
        grid->getItemPosition(grid->indexOf(child->castQWidget()), &row, &column, &rowSpan, &columnSpan);
    return {row, column};
}

/// The width at which a panel block of buttons `childWidth` wide takes exactly `columns` a row.
int widthForColumns(Block* block, int childWidth, int columns)
{
    // With side spacings of 10, gaps of 4 and buttons 60 wide, four columns need 20 + 240 + 12 =
    // 272. One pixel less holds only three.
    return block->leftSpacing() + block->rightSpacing() + columns * childWidth
        + (columns - 1) * block->spacingBetweenControls();
}

TEST(QtBlock, PlacesPanelButtonsInGridColumnsAndReflowsThem)
{
    test::StyledToolbar bar(Style::Panel);
    Block* block = bar->addBlock();
    block->addButton(EItemType::PushButton);
    block->addButton(EItemType::ColorButton);
    block->addButton(EItemType::DropDownButton);
    block->addButton(EItemType::PushButton);
    block->addButton(EItemType::PushButton);
    QtBlock view(block);
    ASSERT_NE(qobject_cast<QGridLayout*>(view.layout()), nullptr);
    // Copied in item order without the colour button: index 1 is the drop-down button, 2 and 3 are
    // the last two push buttons.
    const std::vector<QtItem*> children(view.childViews().begin(), view.childViews().end());
    ASSERT_EQ(children.size(), 4u);
    // Before the first reflow the colour button, which has no view, still takes a column.
    EXPECT_EQ(cellOf(view, children[0]), std::make_pair(0, 0));
    // The drop-down button is the third item, so it stands in column 2 although it is only the
    // second view.
    EXPECT_EQ(cellOf(view, children[1]), std::make_pair(0, 2));
    EXPECT_EQ(cellOf(view, children[3]), std::make_pair(0, 4));

    const int childWidth = children.back()->castQWidget()->width();
    ASSERT_GT(childWidth, 0);
    // A reflow counts views and not items, which closes the gap: with two columns, view n goes to
    // row n / 2, column n % 2, so view 3 lands in (1, 1).
    view.adjustWidth(widthForColumns(block, childWidth, 2));
    EXPECT_EQ(cellOf(view, children[1]), std::make_pair(0, 1));
    EXPECT_EQ(cellOf(view, children[2]), std::make_pair(1, 0));
    EXPECT_EQ(cellOf(view, children[3]), std::make_pair(1, 1));

    // One pixel short of two columns leaves a single one, and the row then equals the view's
    // index.
    view.adjustWidth(widthForColumns(block, childWidth, 2) - 1);
    EXPECT_EQ(cellOf(view, children[1]), std::make_pair(1, 0));
    EXPECT_EQ(cellOf(view, children[3]), std::make_pair(3, 0));
}

TEST(QtBlock, ReflowsARefilledPanelGridAtOnce)
{
    test::StyledToolbar bar(Style::Panel);
    Block* block = bar->addBlock();
    for (int i = 0; i < 3; ++i)
        block->addButton(EItemType::PushButton);
    QtBlock view(block);
    const int childWidth = view.childViews().back()->castQWidget()->width();
    // The width is given once, before the refill. The view has to remember it for the new buttons.
    view.adjustWidth(widthForColumns(block, childWidth, 2));

    // Cleared and refilled at run time, as a host's renovation does: the panel was not resized,
    // and the new buttons still take the two columns that its width holds.
    block->clearContents();
    for (int i = 0; i < 5; ++i)
        block->addButton(EItemType::PushButton);
    block->dumpContents();
    std::vector<std::pair<int, int>> cells;
    for (QtItem* child : view.childViews())
        cells.push_back(cellOf(view, child));
    // Five buttons over two columns fill two rows and start a third.
    EXPECT_EQ(cells, (std::vector<std::pair<int, int>> {{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}));

    // So does a second dump of the same controls.
    view.dumpContents();
    EXPECT_EQ(cellOf(view, view.childViews().back()), std::make_pair(2, 0));
}

TEST(QtBlock, LetsAProgressBarGrowAndGivesALoneOneTheFixedWidth)
{
    test::StyledToolbar bar(Style::BottomToolbar);
    Block* alone = bar->addBlock();
    // The fixed width includes the side spacings, so the lone bar is left 200 - 5 - 5 = 190.
    alone->rBlockAppearanceSetting().fixedWidth = 200;
    alone->rBlockAppearanceSetting().leftSpacing = 5;
    alone->rBlockAppearanceSetting().rightSpacing = 5;
    alone->addProgressBar();
    Block* shared = bar->addBlock();
    shared->rBlockAppearanceSetting().fixedWidth = 200;
    // Same fixed width, but with a text beside it the bar is not capped.
    shared->addProgressBar();
    shared->addText();

    QtBlock aloneView(alone);
    QtBlock sharedView(shared);
    // The main toolbar blocks above use SetMinimumSize; here the layout keeps Qt's default
    // constraint.
    EXPECT_EQ(aloneView.layout()->sizeConstraint(), QLayout::SetDefaultConstraint);
    EXPECT_EQ(aloneView.childViews().front()->castQWidget()->maximumWidth(), 190);
    // QWIDGETSIZE_MAX is Qt's value for a widget without a maximum.
    EXPECT_EQ(sharedView.childViews().front()->castQWidget()->maximumWidth(), QWIDGETSIZE_MAX);
}

TEST(QtProgressBar, ShowsTheItemsValueBesideTheBar)
{
    test::StyledToolbar bar(Style::BottomToolbar);
    ProgressBar* item = bar->addBlock()->addProgressBar();
    QtProgressBar view(item);
    EXPECT_EQ(view.bar()->value(), 50);
    // The bar draws no text of its own, since the label beside it shows the percentage.
    EXPECT_FALSE(view.bar()->isTextVisible());
    EXPECT_EQ(view.valueLabel()->text(), QStringLiteral("50%"));
    item->setRange(0, 10);
    EXPECT_EQ(view.bar()->maximum(), 10);
    // Half of the new range is 5. The old value of 50 cut down to the new maximum would read 100%
    // instead.
    EXPECT_EQ(view.valueLabel()->text(), QStringLiteral("50%"));
    item->setValue(10);
    EXPECT_EQ(view.valueLabel()->text(), QStringLiteral("100%"));
    item->setVisible(false);
    EXPECT_TRUE(view.isHidden());
}

TEST(QtProgressBar, RoundsItsCapsuleByItsHeight)
{
    test::StyledToolbar bar(Style::BottomToolbar);
    const ProgressBarSheets sheets = progressBarSheets(14);
    // The outer radius is half the height, 14 / 2 = 7.
    EXPECT_TRUE(sheets.bar.contains(QStringLiteral("border-radius:7px;}QProgressBar::chunk")));
    // The filled part lies inside a border of one pixel on both sides, so it is 12 high and its
    // radius is 6.
    EXPECT_TRUE(sheets.bar.contains(QStringLiteral("border-radius:6px;}")));
    EXPECT_TRUE(sheets.bar.contains(QStringLiteral("border:1px solid #")));

    // The view measures the bar it shows, not the height its setting asked for.
    ProgressBar* item = bar->addBlock()->addProgressBar();
    QtProgressBar view(item);
    view.resize(200, 60);
    view.show();
    // Builds the expected sheet from the height the bar has at that moment, so the check holds
    // whatever height the layout gives.
    const auto followsItsHeight
        = [&] { return view.bar()->styleSheet() == progressBarSheets(view.bar()->height()).bar; };
    // The height is settled by layout and show events, so the sheet is waited for.
    ASSERT_TRUE(QTest::qWaitFor(followsItsHeight));
    const int first = view.bar()->height();
    view.bar()->setFixedHeight(first + 10);
    ASSERT_TRUE(QTest::qWaitFor([&] { return view.bar()->height() == first + 10; }));
    EXPECT_TRUE(followsItsHeight());
    // The radius follows the new height: a bar that grew from 14 to 24 would go from 7 to 12
    // pixels.
    EXPECT_TRUE(view.bar()->styleSheet().contains(QStringLiteral("border-radius:%1px;").arg((first + 10) / 2)));
}

TEST(QtProgressBar, TakesTheNewThemesColoursWhenTheAppearanceChanges)
{
    test::StyledToolbar bar(Style::BottomToolbar);
    ProgressBar* item = bar->addBlock()->addProgressBar();
    QtProgressBar view(item);
    view.show();
    // Without this wait the remembered sheet could be empty, and the later inequality would prove
    // nothing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !view.bar()->styleSheet().isEmpty(); }));
    const QString light = view.bar()->styleSheet();
    bar.palette.setTheme(ETheme::Dark);
    // Changes nothing in the setting; the call is there to make the toolbar announce a change,
    // upon which the view reads the palette again.
    bar->changeAppearanceSetting([](AppearanceSetting*) {});
    EXPECT_NE(view.bar()->styleSheet(), light);
    // The expected sheet is built after the theme switch, so it carries the dark colours.
    EXPECT_EQ(view.bar()->styleSheet(), progressBarSheets(view.bar()->height()).bar);
}

/// Counts the paint events a widget receives.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The comparison adds one for a paint event and zero otherwise.
        paints += event->type() == QEvent::Paint;
        // Returning true would swallow the event, and the watched bar would not be drawn.
        return false;
    }
};

TEST(QtProgressBar, LeavesTheEventLoopIdleOnceShown)
{
    test::StyledToolbar bar(Style::BottomToolbar);
    ProgressBar* item = bar->addBlock()->addProgressBar();
    QtProgressBar view(item);
    PaintCounter counter;
    view.bar()->installEventFilter(&counter);
    view.resize(200, 30);
    view.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return counter.paints > 0; }));
    // The bar must have been styled by now, because setting a sheet is what could trigger another
    // paint.
    EXPECT_FALSE(view.bar()->styleSheet().isEmpty());
    counter.paints = 0;
    // A repaint loop would show dozens of paints in this time; an idle bar shows none.
    EXPECT_FALSE(QTest::qWaitFor([&] { return counter.paints > 3; }, 300));
}

}  // namespace
}  // namespace tovi
