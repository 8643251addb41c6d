/*
 * Exercises the two-way link between an item and the Qt view that shows it: binding, unbinding
 * from either side, deletion, the object names built from the item's path, the search for an item
 * at a point and the refresh on a theme change. An item holds at most one view, and both ends have
 * to forget each other whichever of them goes first. Numbers in names come from counters that
 * outlive the views, so the tests that check exact numbers build their trees under a root with a
 * key of its own. An expected warning is announced before the call that raises it.
 */
#include "support/Diagnostics.h"
#include "support/TestItems.h"

#include <tovi/Base/Items/ItemInteriorEvent.h>

#include <plix/UniqueString.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

namespace tovi::test {
namespace {

using ItemView = TestView<TestItem>;
using RootView = TestView<TestRoot>;

/// A root whose path no other test shares, since widget names are counted process-wide.
class NamedRoot : public TestRoot {
public:
    explicit NamedRoot(const char* uniqueKey) : TestRoot("tovi::Toolbar::Toolbar")
    {
        // The key follows a plus sign in the path, so the key "Numbered" gives names that begin
        // with "Toolbar+Numbered".
        setUniqueKey(plix::UniqueString::Find(uniqueKey));
    }
};

TEST(QtItem, AnItemHasOneViewAtATime)
{
    TestItem item(nullptr);
    auto* first = new ItemView(&item);
    EXPECT_EQ(item.qtItem(), first);

    // The refused bind raises two warnings from one constructor call, so both are announced before
    // it.
    TOVI_EXPECT_WARNING("The Item should not have connected with any Qt item!");
    TOVI_EXPECT_WARNING("false");
    auto* refused = new ItemView(&item);
    EXPECT_EQ(item.qtItem(), first);
    EXPECT_EQ(refused->item(), nullptr) << "a refused view acts as unbound";
    delete refused;  // must not unbind the first view
    EXPECT_EQ(item.qtItem(), first);
    EXPECT_EQ(first->item(), &item);

    // Unbinding from the view's side clears both ends, which leaves the item free to take another
    // view.
    first->disconnectFromItem();
    EXPECT_FALSE(item.hasQtItem());
    EXPECT_EQ(first->item(), nullptr);
    first->disconnectFromItem();  // unbound already: nothing
    delete first;

    ItemView second(&item);
    EXPECT_EQ(item.qtItem(), &second);
    // setQtItem warns when the item is already bound, even to the same view, and also when it is
    // given null. The way to unbind is disconnectFromQtItem.
    TOVI_EXPECT_WARNING("false");
    item.setQtItem(&second);
    item.disconnectFromQtItem();
    EXPECT_FALSE(item.hasQtItem());
    TOVI_EXPECT_WARNING("false");
    item.setQtItem(nullptr);
}

TEST(QtItem, AViewDeletedWithItsParentWidgetUnbindsItsItem)
{
    TestItem item(nullptr);
    auto* parent = new QWidget;
    // The parent owns the view, so deleting the parent runs the view's destructor, and that alone
    // has to clear the item's pointer.
    new ItemView(&item, parent);
    delete parent;
    EXPECT_FALSE(item.hasQtItem());
}

TEST(QtItem, AnItemDestroyedWhileBoundIsReportedAndForgottenByItsView)
{
    // On the heap, so that the item can die before its view. The unbind at the end then runs on a
    // view whose item is gone and must do nothing.
    auto* item = new TestItem(nullptr);
    ItemView view(item);
    TOVI_EXPECT_WARNING("nullptr == m_qtItem");
    delete item;
    EXPECT_EQ(view.item(), nullptr);
    view.disconnectFromItem();
}

TEST(QtItem, DestroyRetiresAWidgetAndDeletesItLater)
{
    TestItem item(nullptr);
    QWidget parent;
    // The QPointer turns null when the view is deleted, which lets the test tell a retired view
    // from a deleted one.
    QPointer<ItemView> view = new ItemView(&item, &parent);
    view->show();
    // A widget loses its name, its visibility, its parent and its item at once, while the object
    // lives on until the event loop runs. Having no parent any more, it is not deleted along with
    // the stack widget.
    view->destroy();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->objectName().isEmpty());
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->parent(), nullptr);
    EXPECT_FALSE(item.hasQtItem());
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.isNull(); }));
}

// The base of each class names the other class, so one of the two has to be declared ahead.
class RowItem;

/// A view that is no widget.
class RowView : public QtItemWith<QObject, RowItem> {
public:
    explicit RowView(RowItem* item);
    void refresh(EWhatDirty) override { }
};

class RowItem : public ItemWith<RowView, Item> {
public:
    RowItem() : ItemWith("tovi::RowItem::RowItem", EItemType::TableRow, nullptr) { }

protected:
    void onDisconnectFromMyQtItem() override { }
};

// Defined after RowItem because the call to setQtItem needs the complete type.
RowView::RowView(RowItem* item) : QtItemWith("tovi::RowView::RowView", item)
{
    item->setQtItem(this);
}

TEST(QtItem, AViewThatIsNoWidgetIsDeletedAtOnce)
{
    RowItem item;
    QPointer<QObject> view = new RowView(&item);
    EXPECT_EQ(item.qtItem()->castQWidget(), nullptr);
    EXPECT_EQ(view->objectName(), "RowItem/RowView#0");
    // The deletion happens inside destroy(), with no turn of the event loop, so the pointer that
    // qtItem() returned is dangling after this statement.
    item.qtItem()->destroy();
    EXPECT_TRUE(view.isNull());
    EXPECT_FALSE(item.hasQtItem());
}

TEST(QtItem, ViewsAreNumberedPerPathAndViewClass)
{
    NamedRoot root("Numbered");
    std::vector<TestItem*> blocks;
    for (int index = 0; index < 5; ++index)
        blocks.push_back(root.add<TestItem>(TestItem::Type, "tovi::Block::Block"));
    // A fixed name replaces the generated one and uses up no number: the view of the fourth block
    // gets #2, not #3.
    blocks[2]->setQtObjectName(L"Fixed");

    ItemView first(blocks[0], nullptr, "tovi::QtBlock::QtBlock");
    ItemView second(blocks[1], nullptr, "tovi::QtBlock::QtBlock");
    ItemView fixed(blocks[2], nullptr, "tovi::QtBlock::QtBlock");
    ItemView third(blocks[3], nullptr, "tovi::QtBlock::QtBlock");
    // The same path with another view class has a counter of its own, so this view starts again at
    // #0.
    ItemView other(blocks[4], nullptr, "tovi::QtOther::QtOther");
    EXPECT_EQ(first.objectName(), "Toolbar+Numbered/Block/QtBlock#0");
    EXPECT_EQ(second.objectName(), "Toolbar+Numbered/Block/QtBlock#1");
    EXPECT_EQ(fixed.objectName(), "Fixed");
    EXPECT_EQ(third.objectName(), "Toolbar+Numbered/Block/QtBlock#2");
    EXPECT_EQ(other.objectName(), "Toolbar+Numbered/Block/QtOther#0");
    root.disconnectFromQtItem();
}

TEST(QtItem, ReleasedNamesAreGivenAgainInTheSameOrder)
{
    // Builds a root, a block and a button with their views, notes the three names and takes the
    // views and the block down again, so that the same root can be built anew. The names are
    // copied out because the views die with the call.
    auto build = [](NamedRoot& root, std::vector<QString>& names) {
        RootView rootView(&root, nullptr, "tovi::QtToolbar::QtToolbar");
        auto* block = root.add<TestItem>(TestItem::Type, "tovi::Block::Block");
        ItemView blockView(block, nullptr, "tovi::QtBlock::QtBlock");
        ItemView buttonView(block->add<TestItem>(EItemType::PushButton, "tovi::PushButton::PushButton"));
        names = {rootView.objectName(), blockView.objectName(), buttonView.objectName()};
        block->disconnectFromQtItem();
        root.remove(block);
        root.disconnectFromQtItem();
    };
    NamedRoot root("Rebuilt");
    std::vector<QString> first, again, released;
    build(root, first);
    build(root, again);
    // Destroying a view does not give its number back: the first build took #0, so the second goes
    // on with #1.
    EXPECT_EQ(again[1], "Toolbar+Rebuilt/Block/QtBlock#1");

    // The release is made through a bound root view, which takes a number itself. That number is
    // released with the others, or the third build would not repeat the names of the first.
    RootView rootView(&root, nullptr, "tovi::QtToolbar::QtToolbar");
    rootView.clearQtObjectNames();
    root.disconnectFromQtItem();
    build(root, released);
    EXPECT_EQ(released, first);
}

/// Gives protected release of names below a view to the test.
class ContainerView : public ItemView {
public:
    using ItemView::clearQtObjectNamesUnderMe;
    using ItemView::ItemView;
};

TEST(QtItem, ReleasingUnderAViewKeepsItsOwnNumbering)
{
    NamedRoot root("Under");
    auto* block = root.add<TestItem>(TestItem::Type, "tovi::Block::Block");
    auto* button = block->add<TestItem>(EItemType::PushButton, "tovi::PushButton::PushButton");
    ContainerView blockView(block, nullptr, "tovi::QtBlock::QtBlock");
    auto* buttonView = new ItemView(button, &blockView);
    // The button's item must be free before the check below binds another view to it. The number
    // #0 stays taken until the release on the next line.
    delete buttonView;
    blockView.clearQtObjectNamesUnderMe();
    // The temporary view lives until the end of the statement and then unbinds the button. It gets
    // #0 again because the release covered the paths below the block.
    EXPECT_EQ(ItemView(button).objectName(), "Toolbar+Under/Block/PushButton/TestView#0");
    blockView.disconnectFromItem();
    // The block's own counter was left alone: blockView took #0, so the next view of the block
    // gets #1.
    EXPECT_EQ(ItemView(block, nullptr, "tovi::QtBlock::QtBlock").objectName(), "Toolbar+Under/Block/QtBlock#1");

    TOVI_EXPECT_WARNING("Cannot call this method in this time!");
    blockView.clearQtObjectNames();
}

TEST(QtItem, ReleasingMatchesPathsAsPlainTextPrefixes)
{
    NamedRoot main("Main");
    NamedRoot extra("MainExtra");
    RootView mainView(&main, nullptr, "tovi::QtToolbar::QtToolbar");
    RootView extraView(&extra, nullptr, "tovi::QtToolbar::QtToolbar");
    // "Toolbar+Main" is also the beginning of "Toolbar+MainExtra", so this one release resets the
    // counters of both roots. If whole path parts were compared, the second root would go on with
    // #1.
    mainView.clearQtObjectNames();
    main.disconnectFromQtItem();
    extra.disconnectFromQtItem();
    EXPECT_EQ(RootView(&main, nullptr, "tovi::QtToolbar::QtToolbar").objectName(), "Toolbar+Main/QtToolbar#0");
    EXPECT_EQ(RootView(&extra, nullptr, "tovi::QtToolbar::QtToolbar").objectName(), "Toolbar+MainExtra/QtToolbar#0");
}

TEST(QtItem, ChildWidgetsAreNamedAfterTheirView)
{
    TestItem item(nullptr);
    ItemView view(&item);
    view.setObjectName("X");
    QRadioButton radio;
    QLineEdit edit;
    // The class name of the child follows an arrow. An index of 2 adds "#2", and a negative index
    // adds no number.
    view.setChildQtObjectName(&radio, 2);
    view.setChildQtObjectName(&edit, -1);
    EXPECT_EQ(radio.objectName(), "X->QRadioButton#2");
    EXPECT_EQ(edit.objectName(), "X->QLineEdit");
}

TEST(QtItem, ASearchFindsTheDeepestBoundItemUnderThePoint)
{
    TestRoot root;
    auto* block = root.add<TestItem>();  // answers no widget binding in real trees either
    auto* button = block->add<TestItem>(EItemType::PushButton);
    RootView toolbar(&root);
    toolbar.setGeometry(0, 0, 200, 40);
    auto* buttonView = new ItemView(button, &toolbar);
    buttonView->setGeometry(10, 10, 20, 20);
    toolbar.show();

    // Takes points in the toolbar's coordinates and maps them to the screen, where the event
    // searches.
    auto search = [&](QPoint local, bool visibleOnly) {
        const QPoint global = toolbar.mapToGlobal(local);
        SearchItemAtPositionItemInteriorEvent event(&root, global.x(), global.y(), visibleOnly);
        event.send();
        return event.result();
    };
    // The button covers 10 to 29 in both directions, so (29, 29) is its last pixel. (100, 5) meets
    // just the toolbar, which is 200 wide, and (300, 5) lies outside it. The block has no view, so
    // the search has to pass through it to reach the button.
    EXPECT_EQ(search({15, 15}, true), button);
    EXPECT_EQ(search({29, 29}, true), button);
    EXPECT_EQ(search({100, 5}, true), &root);
    EXPECT_EQ(search({300, 5}, true), nullptr);
    buttonView->hide();
    // A hidden view is skipped when the search asks for visible ones, and the root answers in its
    // place. Without that condition its geometry still counts.
    EXPECT_EQ(search({15, 15}, true), &root);
    EXPECT_EQ(search({15, 15}, false), button);

    // An event that already carries a result cannot be sent; the attempt is reported.
    SearchItemAtPositionItemInteriorEvent found(&root, 0, 0, false);
    found.setResult(button);
    TOVI_EXPECT_WARNING("Failed to send an interior event!");
    found.send();
    root.disconnectFromQtItem();
}

TEST(QtItem, AThemeChangeRefreshesTheLookOfEveryBoundItemTheRootFirst)
{
    TestRoot root;
    auto* child = root.add<TestItem>();
    RootView rootView(&root);
    ItemView childView(child);
    ThemePreferenceChangedItemInteriorEvent event(&root, ETheme::Dark);
    // What the root's view had been told when its child's view was refreshed.
    std::size_t rootRefreshesBeforeChild = 0;
    // Runs a hook after the refresh has been recorded, so the test can look at the other view at
    // that very moment.
    struct Spy : ItemView {
        using ItemView::ItemView;
        void refresh(QtItem::EWhatDirty whatDirty) override
        {
            ItemView::refresh(whatDirty);
            if (then)
                then();
        }
        std::function<void()> then;
    };
    // The child takes one view at a time, so the plain view has to let go before the spy can bind.
    childView.disconnectFromItem();
    Spy spy(child);
    spy.then = [&] { rootRefreshesBeforeChild = rootView.refreshed.size(); };
    event.send();
    EXPECT_EQ(rootView.refreshed, std::vector<QtItem::EWhatDirty> {QtItem::eAppearanceSetting});
    EXPECT_EQ(spy.refreshed, std::vector<QtItem::EWhatDirty> {QtItem::eAppearanceSetting});
    // One refresh of the root's view was already recorded when the child's view got its own, which
    // proves the order.
    EXPECT_EQ(rootRefreshesBeforeChild, 1u);
    root.disconnectFromQtItem();
}

}  // namespace
}  // namespace tovi::test
