/*
 * Exercises a panel that is placed in a layout area, builds its toolbar there and is then filled
 * either with rows from a set of value inputs or with buttons from a builder. Placing the panel
 * comes first, because the grid or block exists only during a showing, and each showing starts
 * with an empty one. Taking the panel out of its area drops that toolbar, while the widgets behind
 * it may wait for Qt's deferred deletion. The tests therefore flush those deletions by hand and
 * fetch items afresh after each new showing. Several cases tear the panel down from inside its own
 * callbacks or while a builder is still held.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "support/ValueInputChanges.h"
#include "support/Wait.h"
#include "tovi/Base/Layout/LayoutFixture.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Check.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/List.h>
#include <tovi/Base/Items/NameValuePair.h>
#include <tovi/Base/Items/NameValuePairs.h>
#include <tovi/Base/Items/Qt/QtList.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Base/ValueInput/BoolValueInput.h>
#include <tovi/Base/ValueInput/ListValueInput.h>
#include <tovi/Base/ValueInput/ValueInputGroup.h>
#include <tovi/Base/ValueInput/WidgetAgentValueInput.h>
#include <tovi/Components/DynamicPanel.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtPalletHeader.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>

#include <plix/UniqueString.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

namespace tovi {
namespace {

/// A command that records the order of its runs against the block's widgets.
class Command : public ButtonToolDefinition {
public:
    // The command keeps its own copy of the key but only a reference to the log, so the log has to
    // outlive it. The tests declare the log ahead of their commands for this reason.
    Command(const wchar_t* key, std::vector<std::wstring>& log)
        : ButtonToolDefinition(key, true, plix::makeOwner<Info>(key, L"tip")), m_key(key), m_log(log)
    {
    }
    void onClicked() override { m_log.push_back(m_key); }

private:
    std::wstring m_key;
    std::vector<std::wstring>& m_log;
};

// Holds a layout tree with one column, submitted before the test body runs. Panels are placed
// below that column, each in an area of its own.
class DynamicPanelTest : public ::testing::Test {
protected:
    DynamicPanelTest() : tree(400, 600)
    {
        // These messages are tolerated rather than expected, so a test passes whether or not the
        // platform plugin prints them.
        test::tolerateDiagnostic("does not support raise()");
        test::tolerateDiagnostic("does not support setting window opacity");
        test::tolerateDiagnostic("Pixmap is a null pixmap");
        test::tolerateDiagnostic("This plugin does not support");
        column = tree.desktop->addArrangementArea(ELayoutPattern::Column);
        tree.desktop->submit();
    }
    // deleteLater() takes effect only when a DeferredDelete event is delivered, and no event loop
    // runs here. The null receiver covers the objects of the whole thread. This body runs before
    // the members are destroyed, so the pending widgets go while the tree still stands.
    ~DynamicPanelTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    /// Gives the panel an area of its own, which connects it.
    ArrangementArea* show(DynamicPanel& panel)
    {
        // A further showing adds another area instead of reusing the earlier one, so a caller that
        // wants to take the panel down later has to keep the area returned last.
        ArrangementArea* area = column->addArrangementArea(ELayoutPattern::Fill);
        area->setArrangementAreaContent(&panel);
        return area;
    }
    static NameValuePairs* gridOf(DynamicPanel& panel)
    {
        // Gives null when the panel has no toolbar or the toolbar is empty. The result belongs to
        // the current showing and has to be fetched again after the next one.
        Toolbar* toolbar = panel.rawToolbar();
        return toolbar && !toolbar->rawContents().empty() ? itemCast<NameValuePairs>(toolbar->rawContents().front())
                                                          : nullptr;
    }

    // Members are built in this order and destroyed in reverse, so the palette is in place before
    // the tree is made and stays until the tree is gone.
    test::ScopedPalette palette {ETheme::Light};
    test::LayoutTree tree;
    ArrangementArea* column = nullptr;
};

TEST_F(DynamicPanelTest, AGridPanelFillsOncePerShowingAndItsRowsTalkToTheInputs)
{
    DynamicPanel panel(L"DpGrid", plix::UniqueString::Find("DpGrid", true), L"Properties", EItemType::NameValuePairs);
    ValueInputSet set;
    auto flagName = plix::makeOwner<Info>(L"Visible");
    auto flagInput = plix::makeOwner<BoolValueInput>(1, false, flagName);
    // The raw pointer is kept because flagInput gives up its object on the next line, while the
    // test reads and sets the input further down.
    BoolValueInput* flag = flagInput.get();
    plix::OwnerPtr<ValueInputBase> flagBase(flagInput.release());
    set.add(flagBase);

    // Before the first showing there is no grid to fill. The set is refused with a warning and not
    // remembered, which is why the grid is still empty after show() and the same set has to be
    // passed again.
    TOVI_EXPECT_WARNING("Failed to get the item!");
    panel.setValueInputSet(&set);

    ArrangementArea* area = show(panel);
    NameValuePairs* grid = gridOf(panel);
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->contents().empty());
    panel.setValueInputSet(&set);
    ASSERT_EQ(grid->rawContents().size(), 1u);
    // One input makes one row, and the value side of a row for a bool input is a check box.
    auto* check = itemCast<Check>(itemCast<NameValuePair>(grid->rawContents().front())->value());
    ASSERT_NE(check, nullptr);

    test::ValueInputChanges recorder;
    // Reports a tick through the item's dispatcher, as the widget would. The change must reach the
    // input and be announced once. The setValue(false) below then tests the opposite direction,
    // from input to check box.
    check->eventDispatcher()->onCheckStatusChanged(check, true);
    EXPECT_EQ(recorder.inputs, (std::vector<ValueInputBase*> {flag}));
    EXPECT_TRUE(flag->value());
    flag->setValue(false);
    EXPECT_EQ(check->checkState(), eUnchecked);

    // A second fill within the same showing is refused, so the grid keeps its one row instead of
    // growing to two.
    TOVI_EXPECT_WARNING("The name-value pairs are not empty!");
    panel.setValueInputSet(&set);
    EXPECT_EQ(grid->rawContents().size(), 1u);

    // Shown again: a new, empty grid.
    area->disconnectFromArrangementAreaContent();
    // The toolbar is gone as soon as the area lets go of the panel, so the grid and check pointers
    // taken above are not used from here on.
    EXPECT_EQ(panel.rawToolbar(), nullptr);
    show(panel);
    ASSERT_NE(gridOf(panel), nullptr);
    EXPECT_TRUE(gridOf(panel)->contents().empty());
}

TEST_F(DynamicPanelTest, AHostWidgetNotGivenAwaySurvivesThePanelLeavingItsArea)
{
    DynamicPanel panel(L"DpAgent", plix::UniqueString::Find("DpAgent", true), L"Preview", EItemType::NameValuePairs);
    // A QPointer turns null when its widget is destroyed, so the test can ask whether the widget
    // survived without touching freed memory.
    QPointer<QWidget> preview = new QWidget;
    ValueInputSet set;
    auto name = plix::makeOwner<Info>(L"Preview");
    // The last argument says whether the widget is given away. With false it stays the caller's,
    // and the test deletes it at the end.
    plix::OwnerPtr<ValueInputBase> agent(new WidgetAgentValueInput(1, preview, name, false));
    set.add(agent);
    ArrangementArea* area = show(panel);
    panel.setValueInputSet(&set);

    area->disconnectFromArrangementAreaContent();
    // Without this flush a deletion that was merely scheduled would go unnoticed, and the check
    // below would pass too early.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(preview.isNull());
    delete preview.data();
}

TEST_F(DynamicPanelTest, AHostWidgetRowShowsAtEveryShowingOfItsSetAndIsHandedBackHidden)
{
    // Both kinds of ownership go through the same showings. They differ only in what happens once
    // the set is gone.
    for (bool transfer : {false, true}) {
        DynamicPanel panel(
            L"DpAgentAgain", plix::UniqueString::Find("DpAgentAgain", true), L"Preview", EItemType::NameValuePairs);
        QPointer<QWidget> preview = new QWidget;
        {
            // The inner scope ends the set before the final check, because it is the end of the
            // set that decides the fate of a widget given to it.
            ValueInputSet set;
            auto name = plix::makeOwner<Info>(L"Preview");
            plix::OwnerPtr<ValueInputBase> agent(new WidgetAgentValueInput(1, preview, name, transfer));
            set.add(agent);
            // The same set and widget serve three showings, so the widget has to come out of each
            // old grid intact to enter the next one.
            for (int showing = 0; showing < 3; ++showing) {
                ArrangementArea* area = show(panel);
                panel.setValueInputSet(&set);
                // The streamed values name the failing round: true2 is the third showing of a
                // widget that was given away.
                ASSERT_EQ(gridOf(panel)->rawContents().size(), 1u) << transfer << showing;
                ASSERT_TRUE(preview) << transfer << showing;
                QWidget* pallet = panel.qtWidget();
                ASSERT_NE(pallet, nullptr);
                // Sharing a window with the panel's widget shows that the preview was taken into
                // the panel's widget tree.
                EXPECT_EQ(preview->window(), pallet->window()) << transfer << showing;
                // isHidden() is asked instead of !isVisible() because the window itself has not
                // been shown here, and a child of an unshown window is not visible even when it is
                // not hidden.
                EXPECT_FALSE(preview->isHidden()) << transfer << showing;

                area->disconnectFromArrangementAreaContent();
                // Destroying a widget destroys its children, so a preview still parented to the
                // old row would be lost in this flush.
                QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
                ASSERT_TRUE(preview) << transfer << showing;
                // The widget comes back without a parent and not visible. A visible widget without
                // a parent would stand on the screen as a window of its own.
                EXPECT_EQ(preview->parent(), nullptr) << transfer << showing;
                EXPECT_FALSE(preview->isVisible()) << transfer << showing;
            }
        }
        // The set disposes of a widget given to it, and leaves the host's.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(preview.isNull(), transfer);
        // When the widget was given away the pointer is already null, and deleting null does
        // nothing.
        delete preview.data();
    }
}

TEST_F(DynamicPanelTest, ABlockBuilderClicksOnlyItsLastMarkedButtonOnceTheWidgetsExist)
{
    std::vector<std::wstring> log;
    // The builder is given only a key for each button, so the commands behind the keys are created
    // first.
    Command first(L"DpFirst", log);
    Command second(L"DpSecond", log);
    Command third(L"DpThird", log);
    DynamicPanel panel(L"DpBlock", plix::UniqueString::Find("DpBlock", true), L"Tools", EItemType::Block);
    // No assistant panel is placed here, so the block keeps its own spacings, each showing.
    test::expectDiagnostic("toolbar为空!", 2);
    ArrangementArea* area = show(panel);
    Block* block = itemCast<Block>(panel.rawToolbar()->rawContents().front());
    ASSERT_NE(block, nullptr);
    {
        // The scope matters: marks for a click are collected while buttons are added and carried
        // out when the builder is destroyed.
        plix::OwnerPtr<BlockBuilder> builder = panel.blockBuilder();
        ASSERT_TRUE(builder);
        builder->addButton(L"DpFirst", true, false, nullptr);
        // Of the information passed along, only the tooltip reaches the button. Its caption is
        // dropped, as the checks below show.
        builder->addButton(L"DpSecond", false, true, plix::makeOwner<Info>(L"ignored", L"Host tip"));
        builder->addButton(L"DpThird", true, true, nullptr);
        EXPECT_TRUE(log.empty());
    }
    // DpFirst and DpThird were both marked for a click. The later mark replaces the earlier one,
    // so the log holds a single entry.
    EXPECT_EQ(log, (std::vector<std::wstring> {L"DpThird"}));
    ASSERT_EQ(block->rawContents().size(), 3u);
    auto* marked = itemCast<ButtonEx>(block->rawContents()[1]);
    auto* clicked = itemCast<ButtonEx>(block->rawContents()[2]);
    ASSERT_TRUE(marked && clicked);
    EXPECT_TRUE(marked->isSelected());
    // DpThird was added with both flags set, yet only its click is carried out and it does not end
    // up selected. DpSecond, which had the selection flag alone, does.
    EXPECT_FALSE(clicked->isSelected());
    EXPECT_EQ(marked->info()->tooltip(), L"Host tip");
    EXPECT_TRUE(marked->info()->caption().empty());
    EXPECT_NE(clicked->getQtItem(), nullptr);

    TOVI_EXPECT_WARNING("The name-value pairs are not empty!");
    // A block that already has buttons yields no second builder, only a null pointer and a
    // warning.
    EXPECT_FALSE(panel.blockBuilder());

    // A builder kept past the panel's removal finds its block gone and clicks nothing.
    area->disconnectFromArrangementAreaContent();
    show(panel);
    plix::OwnerPtr<BlockBuilder> stale = panel.blockBuilder();
    ASSERT_TRUE(stale);
    stale->addButton(L"DpFirst", true, false, nullptr);
    plix::WeakPtr<Block> staleBlock(itemCast<Block>(panel.rawToolbar()->rawContents().front()));
    panel.arrangementArea()->disconnectFromArrangementAreaContent();
    // Waits until the old block is really destroyed, so that the builder ends with no block left
    // at all. The next test covers the time before that.
    TOVI_WAIT_OR_STOP(staleBlock.expired());
    TOVI_EXPECT_WARNING("m_block为空");
    stale = nullptr;
    // The single entry is still the click from the first showing.
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(DynamicPanelTest, ABuilderKeptPastItsShowingNeitherAddsNorClicksWhileTheOldBlockAwaitsDeletion)
{
    std::vector<std::wstring> log;
    Command first(L"DpStaleFirst", log);
    // Three block showings follow, two of the first panel and one of the doomed one, and each
    // reports the diagnostic once.
    test::expectDiagnostic("toolbar为空!", 3);

    // The host takes the panel down and shows it again before its builder ends: the old block
    // still waits in the bin, but it is no longer the panel's.
    DynamicPanel panel(L"DpStale", plix::UniqueString::Find("DpStale", true), L"Tools", EItemType::Block);
    show(panel);
    plix::OwnerPtr<BlockBuilder> stale = panel.blockBuilder();
    ASSERT_TRUE(stale);
    stale->addButton(L"DpStaleFirst", true, false, nullptr);
    panel.arrangementArea()->disconnectFromArrangementAreaContent();
    show(panel);
    TOVI_EXPECT_WARNING("m_block为空");
    // No deletions are flushed before this, so merely checking that the old block still exists
    // would not be enough to hold back the click.
    stale = nullptr;
    EXPECT_TRUE(log.empty()) << "a button of a block taken down was clicked";

    // The panel itself goes while the host holds its builder.
    auto doomed = std::make_unique<DynamicPanel>(
        L"DpDoomed", plix::UniqueString::Find("DpDoomed", true), L"Tools", EItemType::Block);
    show(*doomed);
    plix::OwnerPtr<BlockBuilder> orphan = doomed->blockBuilder();
    ASSERT_TRUE(orphan);
    // Destroys the panel while it is still placed and its builder is in the test's hands. Adding a
    // button and ending the builder must then each warn and do nothing else.
    doomed = nullptr;
    TOVI_EXPECT_WARNING("btn为空");
    orphan->addButton(L"DpStaleFirst", true, false, nullptr);
    TOVI_EXPECT_WARNING("m_block为空");
    orphan = nullptr;
    EXPECT_TRUE(log.empty());
}

TEST_F(DynamicPanelTest, AButtonPanelThatFitsInOneRowTakesTheReportedHeight)
{
    DynamicPanel panel(L"DpHeight", plix::UniqueString::Find("DpHeight", true), L"Tools", EItemType::Block);
    TOVI_EXPECT_WARNING("toolbar为空!");
    ArrangementArea* area = show(panel);
    // The block has no buttons and so needs no further rows: the reported 100 becomes the expected
    // height unchanged. The minimum of 84 does not follow the report.
    panel.onHeightChanged(panel.rawToolbar(), 100);
    EXPECT_EQ(area->minimumHeight(), 84);
    EXPECT_EQ(area->expectedHeight(), 100);
}

TEST_F(DynamicPanelTest, AButtonPanelTooNarrowForItsButtonsMakesRoomForEachFurtherRow)
{
    std::vector<std::wstring> log;
    // Holding the commands by pointer keeps their addresses fixed while the vector grows. They are
    // declared ahead of the panel, so they outlive it.
    std::vector<std::unique_ptr<Command>> commands;
    DynamicPanel panel(L"DpWrap", plix::UniqueString::Find("DpWrap", true), L"Tools", EItemType::Block);
    TOVI_EXPECT_WARNING("toolbar为空!");
    ArrangementArea* area = show(panel);
    {
        plix::OwnerPtr<BlockBuilder> builder = panel.blockBuilder();
        ASSERT_TRUE(builder);
        for (const wchar_t* key : {L"DpWrap1", L"DpWrap2", L"DpWrap3", L"DpWrap4", L"DpWrap5"}) {
            commands.push_back(std::make_unique<Command>(key, log));
            builder->addButton(key, false, false, nullptr);
        }
    }
    Block* block = itemCast<Block>(panel.rawToolbar()->rawContents().front());
    QWidget* button = block->rawContents().front()->getQtItem()->castQWidget();
    const Block::BlockAppearanceSetting& spacing = block->blockAppearanceSetting();
    // The width that five buttons need in one row: both outer spacings, five button widths and the
    // four gaps between them. The first button's width stands for all five.
    const int row
        = spacing.leftSpacing + spacing.rightSpacing + 5 * button->width() + 4 * spacing.spacingBetweenControls;

    // Wide enough for all five in a row, then two fifths as wide: three rows.
    for (const auto& [width, rows] : {std::pair {row, 1}, std::pair {row * 2 / 5, 3}}) {
        // The width has to be set before the height is reported, because the number of rows
        // depends on the width at that moment.
        column->setWidth(width);
        panel.onHeightChanged(panel.rawToolbar(), 40);
        // Each row after the first adds a button height and a gap. Three rows, which for five
        // buttons means 2 + 2 + 1, of buttons 30 high with a gap of 4 would give 40 + 2 * 34 =
        // 108.
        EXPECT_EQ(area->expectedHeight(), 40 + (rows - 1) * (button->height() + spacing.spacingBetweenControls))
            << width;
    }
}

TEST_F(DynamicPanelTest, AGridPanelsAreaMakesRoomForItsHeaderWhichShowsANewCaptionAtOnce)
{
    DynamicPanel panel(L"DpRoom", plix::UniqueString::Find("DpRoom", true), L"Properties", EItemType::NameValuePairs);
    ArrangementArea* area = show(panel);
    area->setPadding(4, 2, 4, 2);
    ASSERT_NE(panel.qtWidget(), nullptr);
    auto* header = panel.qtWidget()->findChild<QtPalletHeader*>();
    ASSERT_NE(header, nullptr);
    // The pallet learns its header's height when the header is laid out on the screen.
    panel.qtWidget()->window()->show();
    // With a header of height zero the sum below could not tell whether the header was counted.
    ASSERT_GT(header->height(), 0);
    panel.onHeightChanged(panel.rawToolbar(), 100);
    EXPECT_EQ(area->minimumHeight(), 84);
    // A header 30 high would give 100 + 30 + 6 = 136. The minimum stays at the 84 that the button
    // panel has too.
    EXPECT_EQ(area->expectedHeight(), 100 + header->height() + 2 + 2 + 2);

    // A new caption shows at once.
    panel.setCaption(L"Plan");
    // Looks for a label with exactly the new text that is not hidden inside the panel, so a stale
    // or hidden label does not count.
    const auto shown = [&] {
        for (QLabel* label : panel.qtWidget()->findChildren<QLabel*>())
            if (label->isVisibleTo(panel.qtWidget()) && label->text() == QStringLiteral("Plan"))
                return true;
        return false;
    };
    EXPECT_TRUE(shown());
}

TEST_F(DynamicPanelTest, APreferencesEventWithoutPreferencesWarnsOnceAndGoesNoFurther)
{
    DynamicPanel panel(
        L"DpNoPrefs", plix::UniqueString::Find("DpNoPrefs", true), L"Properties", EItemType::NameValuePairs);
    ArrangementArea* area = show(panel);
    // The event carries a null pointer and is handed straight to the panel, which must give one
    // warning and return without using it.
    PreferencesChangedAreaEvent empty(area, nullptr);
    TOVI_EXPECT_WARNING("preferences is nullptr");
    panel.onEvent(&empty);
}

TEST_F(DynamicPanelTest, AButtonPanelShowsOnlyWhileOneOfItsCommandsIsVisible)
{
    std::vector<std::wstring> log;
    Command wall(L"DpVisibleWall", log);
    Command door(L"DpVisibleDoor", log);
    DynamicPanel panel(L"DpVisible", plix::UniqueString::Find("DpVisible", true), L"Tools", EItemType::Block);
    TOVI_EXPECT_WARNING("toolbar为空!");
    ArrangementArea* area = show(panel);
    {
        plix::OwnerPtr<BlockBuilder> builder = panel.blockBuilder();
        ASSERT_TRUE(builder);
        builder->addButton(L"DpVisibleWall", false, false, nullptr);
        builder->addButton(L"DpVisibleDoor", false, false, nullptr);
    }
    // Hiding the wall leaves the door, so the area stays. Hiding the door as well leaves no
    // visible command and the area goes, until the door returns. The test calls onRefreshStatus()
    // after each change, before it looks at the area.
    wall.buttonControl()->setVisible(false);
    panel.onRefreshStatus();
    EXPECT_TRUE(area->visible());
    door.buttonControl()->setVisible(false);
    panel.onRefreshStatus();
    EXPECT_FALSE(area->visible());
    door.buttonControl()->setVisible(true);
    panel.onRefreshStatus();
    EXPECT_TRUE(area->visible());
}

TEST_F(DynamicPanelTest, AHostMayRebuildThePanelFromTheChangeOfOneOfItsRows)
{
    DynamicPanel panel(
        L"DpRebuild", plix::UniqueString::Find("DpRebuild", true), L"Properties", EItemType::NameValuePairs);
    ValueInputSet set;
    auto entries = std::vector<plix::OwnerPtr<Info>>();
    for (const wchar_t* caption : {L"8 cm", L"12 cm", L"20 cm"})
        entries.push_back(plix::makeOwner<Info>(caption));
    auto widthName = plix::makeOwner<Info>(L"Width");
    auto widthInput = plix::makeOwner<ListValueInput>(1, entries, 0, false, widthName);
    // The set receives the input through its base type, so this pointer is kept to read and set
    // the list value later.
    ListValueInput* width = widthInput.get();
    plix::OwnerPtr<ValueInputBase> widthBase(widthInput.release());
    set.add(widthBase);
    ArrangementArea* area = show(panel);
    panel.setValueInputSet(&set);
    panel.qtWidget()->window()->show();

    // As a host that shows other properties for the new choice: the panel is placed and filled
    // anew while the list's own change is still under way.
    struct Rebuild : INotificationCenterEventHandler {
        // The subscription lasts as long as the object. It is declared after the panel and the
        // set, so it ends before they are destroyed.
        Rebuild() { NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, this); }
        ~Rebuild() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, this); }
        void onEvent(INotificationCenterEventArgs* args) override
        {
            // Other notifications on this channel are ignored, and so is everything while run is
            // empty.
            if (args && args->QueryObject(ValueInputChangeEventArgs::ClassType()) && run)
                run();
        }
        std::function<void()> run;
    } rebuild;
    int rebuilds = 0;
    rebuild.run = [&] {
        ++rebuilds;
        // The order counts: the panel leaves its area, is placed again with an empty grid, and
        // only then takes the set, since a filled grid refuses one. The area variable is updated
        // so that a further rebuild would take down the current showing.
        area->disconnectFromArrangementAreaContent();
        area = show(panel);
        panel.setValueInputSet(&set);
    };
    auto* list = itemCast<List>(itemCast<NameValuePair>(gridOf(panel)->rawContents().front())->value());
    ASSERT_TRUE(list && list->qtItem());
    // The whole rebuild runs inside this call. When it returns, the list belongs to a grid already
    // taken down, so it is not used again and the new row is fetched below.
    list->qtItem()->setCurrentIndex(2);
    // Filling the new grid from the same set must not announce another change, or the rebuild
    // would start itself again.
    EXPECT_EQ(rebuilds, 1);
    EXPECT_EQ(width->value(), 2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    // Stops the rebuilding, since the setValue(1) below would otherwise replace the very list it
    // is meant to update.
    rebuild.run = nullptr;
    auto* shown = itemCast<List>(itemCast<NameValuePair>(gridOf(panel)->rawContents().front())->value());
    ASSERT_TRUE(shown && shown->qtItem());
    EXPECT_EQ(shown->qtItem()->currentIndex(), 2);
    // The input must now drive the list of the new grid, not the one that was deleted.
    width->setValue(1);
    EXPECT_EQ(shown->qtItem()->currentIndex(), 1);
}

TEST_F(DynamicPanelTest, AHostMayRebuildAButtonPanelFromAClickOnOneOfItsButtons)
{
    DynamicPanel panel(L"DpOwn", plix::UniqueString::Find("DpOwn", true), L"Tools", EItemType::Block);
    ArrangementArea* area = nullptr;
    struct Again : ButtonToolDefinition {
        Again(std::function<void()> run)
            : ButtonToolDefinition(L"DpAgain", false, plix::makeOwner<Info>(L"Again")), run(std::move(run))
        {
        }
        // The rebuild starts here, while the click on the old button is still being handled.
        void onClicked() override { run(); }
        std::function<void()> run;
    };
    // The button's command places the panel anew and fills it again, the clicked button with it.
    int runs = 0;
    // A failed ASSERT inside the lambda leaves only the lambda and not the test, and it requires a
    // void return type.
    const auto fill = [&] {
        plix::OwnerPtr<BlockBuilder> builder = panel.blockBuilder();
        ASSERT_TRUE(builder);
        builder->addButton(L"DpAgain", false, false, nullptr);
    };
    Again again([&] {
        ++runs;
        // Takes down the panel that holds the clicked button before the click has returned, then
        // places and fills it again under the same key.
        area->disconnectFromArrangementAreaContent();
        area = show(panel);
        fill();
    });
    test::expectDiagnostic("toolbar为空!", 2);
    area = show(panel);
    fill();
    panel.qtWidget()->window()->show();
    Block* block = itemCast<Block>(panel.rawToolbar()->rawContents().front());
    QWidget* button = block->rawContents().front()->getQtItem()->castQWidget();
    ASSERT_NE(button, nullptr);
    // A real mouse event is sent so that control returns through the old button's own event
    // handling after its panel was rebuilt. The button pointer is not used after this.
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    // Carries out the pending deletions of the old showing within the test, once the click is
    // over.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace tovi
