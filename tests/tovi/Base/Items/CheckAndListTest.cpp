/*
 * Checks and lists are driven here from three sides: the items themselves, the input controls
 * subscribed to them, and the Qt views that show them. A test changes state on one side and
 * compares what the other sides and the recording handlers saw. The recurring rule is that a
 * user's change, made through a view or announced to the event dispatcher, is reported once, while
 * a programmatic change updates the bound views without a report. Subscriptions end before their
 * control leaves scope, and items let go of their views before the window that owns those views is
 * destroyed.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/InputControls/CheckControl.h>
#include <tovi/Base/InputControls/CheckGroupControl.h>
#include <tovi/Base/InputControls/ListControl.h>
#include <tovi/Base/Items/Check.h>
#include <tovi/Base/Items/CheckGroup.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/List.h>
#include <tovi/Base/Items/Qt/QtCheck.h>
#include <tovi/Base/Items/Qt/QtList.h>
#include <tovi/Base/Items/RootItem.h>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QWheelEvent>

namespace tovi {
namespace {

/// A root with nothing of its own, for checks and lists that need no toolbar around them.
class PanelRoot : public RootItem {
public:
    PanelRoot() : RootItem("tovi::PanelRoot::PanelRoot", EItemType::Toolbar, nullptr) { }

protected:
    void onDisconnectFromMyQtItem() override { }
};

// Keeps reports in arrival order, so an empty vector shows that nothing was reported and a vector
// of one element rules out a duplicate report.
struct Events : IItemEventHandler {
    std::vector<bool> checks;
    std::vector<int> listIndexes;
    void onCheckStatusChanged(Check*, bool checked) override { checks.push_back(checked); }
    void onCurrentIndexChanged(List*, int index) override { listIndexes.push_back(index); }
};

// Hears what a CheckControl passes to its own handler, whereas Events hears what arrives at the
// root. Tests compare both to see that one tick takes both paths.
struct CheckHandler : ICheckControlHandler {
    std::vector<bool> states;
    void onCheckStateChanged(bool checked) override { states.push_back(checked); }
};

// Reduces the entries to their captions in list order, so one comparison covers content, order and
// count. Each entry is dereferenced, so the list must not hold a null one.
std::vector<std::wstring> captions(const List& list)
{
    std::vector<std::wstring> result;
    for (const auto& entry : list.items())
        result.push_back(entry->caption());
    return result;
}

// Each control has a subscriber, yet both location queries must return false. The root is a plain
// local without the fixture's appearance setting, and the null handlers and empty entries suffice
// because no state changes here.
TEST(ItemLocations, AnItemUnderARootWithoutAKeyLocatesItsControlNowhere)
{
    PanelRoot root;
    Check check(&root);
    List list(&root);
    CheckGroup group(&root);
    CheckControl checks(nullptr, plix::makeOwner<Info>(L"Check"));
    std::vector<plix::OwnerPtr<Info>> entries;
    plix::OwnerPtr<Info> caption;
    ListControl lists(nullptr, false, entries, caption);
    std::vector<plix::OwnerPtr<Info>> boxes;
    CheckGroupControl groups(nullptr, ECheckGroupStyle::RadioButtons, caption, boxes, {});
    checks.subscribe(&check);
    lists.subscribe(&list);
    groups.subscribe(&group);
    // The casts give the braced list a single element type; three different pointer types would
    // not deduce a std::initializer_list.
    for (const InputControl* control : {static_cast<const InputControl*>(&checks),
             static_cast<const InputControl*>(&lists), static_cast<const InputControl*>(&groups)}) {
        std::set<const plix::UniqueString*> locations;
        EXPECT_FALSE(control->getLocations(locations)) << "kind " << static_cast<int>(control->type());
        EXPECT_FALSE(control->doesLocateAt(nullptr)) << "kind " << static_cast<int>(control->type());
    }
    // The controls were declared after the items and are destroyed first, so the subscriptions are
    // ended while both ends still exist.
    checks.unsubscribe(&check);
    lists.unsubscribe(&list);
    groups.unsubscribe(&group);
}

/// A panel in the shipped palette, with a window that views are put into.
class CheckAndListTest : public ::testing::Test {
protected:
    CheckAndListTest()
    {
        plix::OwnerPtr<AppearanceSetting> appearance
            = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::PanelNameValuePairs);
        root.setAppearanceSetting(appearance);
        root.setEventHandler(&events);
        window.resize(400, 200);
    }

    // The body runs before any member is destroyed. The window is declared last, so it goes first
    // and deletes the views parented to it; disconnecting here separates items and views while
    // both are alive. It is called for all three items, including those that a test gave no view.
    ~CheckAndListTest() override
    {
        for (Item* item : {static_cast<Item*>(&first), static_cast<Item*>(&second), static_cast<Item*>(&list)})
            item->disconnectFromQtItem();
    }

    // Parenting hands the view to the window, so a test need not delete it. The same pointer comes
    // back with its concrete type, which lets creation and placement share one expression.
    template<class View> View* place(View* view)
    {
        view->setParent(&window);
        window.show();
        return view;
    }

    // The order of these members matters: the palette is in place before anything else is built
    // and outlasts it, the recorder exists before the root that is given its address, and the root
    // exists before the items that take it as parent.
    test::ScopedPalette palette {ETheme::Light};
    Events events;
    PanelRoot root;
    Check first {&root};
    Check second {&root};
    List list {&root};
    QWidget window;
};

// Plays a tick without a view, in two steps: the item's state is changed quietly, then the change
// is announced to the dispatcher. The second check starts as partial, so following the control
// means leaving a state that is neither on nor off.
TEST_F(CheckAndListTest, AUserTickReachesTheHandlerAndTheOtherChecksOnce)
{
    CheckHandler handler;
    CheckControl control(&handler, plix::makeOwner<Info>(L"Snap"));
    second.setCheckState(ePartiallyChecked, false);
    control.subscribe(&first);
    control.subscribe(&second);

    first.setCheckState(eChecked, false);
    root.eventDispatcher()->onCheckStatusChanged(&first, true);
    EXPECT_EQ(std::vector<bool>({true}), handler.states);
    EXPECT_EQ(std::vector<bool>({true}), events.checks);
    EXPECT_EQ(eChecked, second.checkState()) << "a partial check follows the control to checked";

    // A change that starts at the control reaches both subscribers, including the check that made
    // the previous change.
    control.check(false, nullptr);
    EXPECT_EQ(eUnchecked, first.checkState());
    EXPECT_EQ(eUnchecked, second.checkState());
    control.unsubscribe(&first);
    control.unsubscribe(&second);
}

TEST_F(CheckAndListTest, AControlChangeShowsInTheBoxesOfItsChecksWithoutAReport)
{
    CheckHandler handler;
    CheckControl control(&handler, plix::makeOwner<Info>(L"Snap"));
    control.subscribe(&first);
    control.subscribe(&second);
    auto* firstView = place(new QtCheck(&first));
    auto* secondView = place(new QtCheck(&second));

    // click() takes the user's path through the view, so it stands for both steps that the test
    // above performs by hand.
    firstView->click();
    EXPECT_EQ(Qt::Checked, secondView->checkState()) << "the other box follows the user's tick";
    control.check(false, nullptr);
    EXPECT_EQ(Qt::Unchecked, firstView->checkState());
    EXPECT_EQ(Qt::Unchecked, secondView->checkState());
    EXPECT_EQ(std::vector<bool>({true}), events.checks) << "only the user's tick is reported";
    control.unsubscribe(&first);
    control.unsubscribe(&second);
}

TEST_F(CheckAndListTest, ACheckViewReportsOnlyWhatTheUserDoes)
{
    // The partial state is set before the view exists, so the view has to pick it up, along with
    // the tri-state mode, when it is created.
    first.setCheckState(ePartiallyChecked, false);
    auto* view = place(new QtCheck(&first));
    EXPECT_TRUE(view->isTristate()) << "a partial state needs a tri-state box";
    EXPECT_EQ(Qt::PartiallyChecked, view->checkState());

    first.setCheckState(eUnchecked, true);
    EXPECT_EQ(Qt::Unchecked, view->checkState());
    EXPECT_TRUE(events.checks.empty());

    // A tri-state box steps from unchecked to partial, then checked, then unchecked again. Three
    // clicks therefore report true, true, false and end where they began.
    for (int click = 0; click < 3; ++click)
        view->click();
    EXPECT_EQ(std::vector<bool>({true, true, false}), events.checks) << "partial and checked report true";
    EXPECT_EQ(eUnchecked, first.checkState());
}

TEST_F(CheckAndListTest, ARefusedSecondCheckViewLeavesTheItemToTheFirst)
{
    auto* bound = place(new QtCheck(&first));
    // The expected warnings are registered ahead of the code that triggers them.
    TOVI_EXPECT_WARNING("should not have connected");
    TOVI_EXPECT_WARNING("false");
    TOVI_EXPECT_WARNING("pItem is nullptr");
    auto* refused = place(new QtCheck(&first));
    EXPECT_EQ(first.qtItem(), bound);
    EXPECT_EQ(refused->item(), nullptr) << "the refused view lets go of the item";

    refused->click();
    EXPECT_EQ(eUnchecked, first.checkState()) << "a click on the refused view changed the item";
    EXPECT_TRUE(events.checks.empty()) << "a click on the refused view reached the host";
    // The refused view is deleted while the first is still bound, so the click below also shows
    // that its end does not detach the item from the first view.
    delete refused;

    bound->click();
    EXPECT_EQ(eChecked, first.checkState());
    EXPECT_EQ(std::vector<bool>({true}), events.checks);
}

TEST_F(CheckAndListTest, ACheckViewFollowsCaptionVisibilityAndAbility)
{
    Info snap(L"Snap");
    first.setInfo(&snap);
    // Caption and visibility are set before the view exists and must be taken over at creation.
    // place() shows the window, but that does not reveal a child that was hidden explicitly.
    first.setVisible(false);
    auto* view = place(new QtCheck(&first));
    EXPECT_EQ(QStringLiteral("Snap"), view->text());
    EXPECT_FALSE(view->isVisible()) << "hidden before its view existed";

    Info longer(L"Snap to grid");
    first.setInfo(&longer);
    first.setVisible(true);
    first.setEnabled(false);
    EXPECT_EQ(QStringLiteral("Snap to grid"), view->text());
    EXPECT_TRUE(view->isVisible());
    EXPECT_FALSE(view->isEnabled());
    EXPECT_TRUE(view->styleSheet().contains(QStringLiteral("disabled")));
}

TEST_F(CheckAndListTest, AHiddenCheckStylesItselfWhenShown)
{
    // place() is bypassed because it shows the window at once. Here hide() comes before
    // window.show(), so the view has not been shown when its style sheet is found empty.
    auto* view = new QtCheck(&first);
    view->setParent(&window);
    view->hide();
    window.show();
    EXPECT_TRUE(view->styleSheet().isEmpty());
    view->show();
    EXPECT_TRUE(view->styleSheet().contains(QStringLiteral("indicator")));
}

TEST_F(CheckAndListTest, ListEditsKeepTheIndexAndRefuseBadPositions)
{
    EXPECT_EQ(0, list.GetSelectedIndex());
    EXPECT_TRUE(list.Text().empty());
    // Three captions give positions 0 to 2. The null entry is dropped, inserting at 3 equals the
    // size and appends, and 5 and -1 fall outside 0 to 4 and are ignored, which leaves four
    // entries.
    for (const wchar_t* caption : {L"a", L"b", L"a"})
        list.AddItem(plix::makeOwner<Info>(caption));
    list.AddItem(plix::OwnerPtr<Info>());
    list.InsertItemAt(3, plix::makeOwner<Info>(L"end"));
    list.InsertItemAt(5, plix::makeOwner<Info>(L"past"));
    list.InsertItemAt(-1, plix::makeOwner<Info>(L"before"));
    EXPECT_EQ(std::vector<std::wstring>({L"a", L"b", L"a", L"end"}), captions(list));

    list.SetText(L"a");
    EXPECT_EQ(0, list.GetSelectedIndex()) << "the first of two equal captions";
    list.SetText(L"end");
    EXPECT_EQ(3, list.GetSelectedIndex());
    list.SetText(L"none");
    EXPECT_EQ(3, list.GetSelectedIndex());

    // With four entries, position 4 is out of range and changes nothing, while position 0 removes
    // the first "a". The index stays 3 although positions 0 to 2 remain, and it survives clearing
    // too, so it may point at no entry.
    list.DeleteItemAt(4);
    list.DeleteItemAt(0);
    EXPECT_EQ(std::vector<std::wstring>({L"b", L"a", L"end"}), captions(list));
    EXPECT_EQ(3, list.GetSelectedIndex()) << "the index is a plain number";
    list.ClearItem();
    EXPECT_EQ(3, list.GetSelectedIndex());
}

TEST_F(CheckAndListTest, AListViewShowsTheEntriesAndReportsTheUsersChoice)
{
    for (const wchar_t* caption : {L"Fine", L"Medium", L"Coarse"})
        list.AddItem(plix::makeOwner<Info>(caption));
    list.SetSelectedIndex(1, false);
    auto* view = place(new QtList(&list));
    EXPECT_EQ(3, view->count());
    EXPECT_EQ(1, view->currentIndex());

    list.AddItem(plix::makeOwner<Info>(L"Custom"));
    list.SetSelectedIndex(3, true);
    EXPECT_EQ(4, view->count());
    EXPECT_EQ(3, view->currentIndex());
    EXPECT_TRUE(events.listIndexes.empty()) << "programmatic changes are not reported";

    // Setting the index on the view counts as the user's choice, unlike SetSelectedIndex on the
    // item, and is therefore reported.
    view->setCurrentIndex(0);
    EXPECT_EQ(0, list.GetSelectedIndex());
    EXPECT_EQ(std::vector<int>({0}), events.listIndexes);
    EXPECT_EQ(L"Fine", list.Text());

    // The event is one notch downwards, which could move a stock combo box from entry 0 to entry
    // 1. Starting at 0 leaves room for that step, so an unchanged index is meaningful.
    QWheelEvent wheel(QPointF(5, 5), view->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, -120), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view, &wheel);
    EXPECT_EQ(0, view->currentIndex()) << "the wheel changes nothing";
}

TEST_F(CheckAndListTest, AListViewShowsNoEntryWhileTheIndexPointsAtNone)
{
    // No entry, or one not added yet: the box selects nothing, as after a refill.
    for (const int index : {-1, 2}) {
        list.ClearItem();
        list.SetSelectedIndex(index, false);
        auto* view = place(new QtList(&list));
        // A QComboBox selects its first entry by itself when an empty box is filled, so the view
        // has to undo that. For index 2, counts of 1 and 2 still leave it pointing at nothing;
        // "Coarse" lands on position 2 and makes it valid. Index -1 stays without a match.
        for (const wchar_t* caption : {L"Fine", L"Medium"}) {
            list.AddItem(plix::makeOwner<Info>(caption));
            EXPECT_EQ(-1, view->currentIndex()) << "index " << index;
            EXPECT_TRUE(list.Text().empty()) << "index " << index;
        }
        list.AddItem(plix::makeOwner<Info>(L"Coarse"));
        EXPECT_EQ(index == 2 ? 2 : -1, view->currentIndex()) << "index " << index;
        // The list is released before its view is deleted, so that the next pass can bind a new
        // one.
        list.disconnectFromQtItem();
        delete view;
    }
    EXPECT_TRUE(events.listIndexes.empty());
}

TEST_F(CheckAndListTest, ADisabledListFadesItsColours)
{
    auto* view = place(new QtList(&list));
    // Checking that the marker is absent while the list is enabled ties its later appearance to
    // the disabling.
    EXPECT_FALSE(view->styleSheet().contains(QStringLiteral(", 76)")));
    list.setEnabled(false);
    EXPECT_TRUE(view->styleSheet().contains(QStringLiteral(", 76)")));
}

TEST_F(CheckAndListTest, ADisplayTextIsShownReadOnly)
{
    list.AddItem(plix::makeOwner<Info>(L"A"));
    list.setDisplayText(L"2 chosen");
    auto* view = place(new QtList(&list));
    // lineEdit() is null for a combo box that is not editable, so the test stops here rather than
    // dereference it below.
    ASSERT_NE(nullptr, view->lineEdit());
    EXPECT_TRUE(view->lineEdit()->isReadOnly());
    EXPECT_EQ(QStringLiteral("2 chosen"), view->lineEdit()->text());
    EXPECT_EQ(L"2 chosen", list.Text());

    // The entries and the selection change at run time; the display text stays in place of them.
    list.SetSelectedIndex(0, true);
    EXPECT_EQ(QStringLiteral("2 chosen"), view->lineEdit()->text()) << "after a selection";
    list.AddItem(plix::makeOwner<Info>(L"B"));
    list.SetSelectedIndex(1, true);
    EXPECT_EQ(QStringLiteral("2 chosen"), view->lineEdit()->text()) << "after an added entry";
    // Inserting at the front shifts the existing entries, giving C, A, B. The count shows that the
    // entries did change beneath the unchanged display text.
    list.InsertItemAt(0, plix::makeOwner<Info>(L"C"));
    EXPECT_EQ(3, view->count());
    EXPECT_EQ(QStringLiteral("2 chosen"), view->lineEdit()->text()) << "after a refill";
    list.setDisplayText(L"3 chosen");
    EXPECT_EQ(QStringLiteral("3 chosen"), view->lineEdit()->text());
    EXPECT_TRUE(events.listIndexes.empty());
}

}  // namespace
}  // namespace tovi
