/*
 * Builds toolbar item trees, puts a QtToolbar view on them and checks the layout, painting, input
 * handling and bindings that result, along with the plain geometry of separatorLines(). The tree
 * is filled before the view is built, because the view reads the toolbar's direct contents once.
 * Layout tests turn a layout into a short string with shapeOf() and compare it. Input tests send
 * events to the widgets and then look at bindings, scroll values or calls to an event handler.
 * Several tests delete the item tree while its widgets live on, and then drive those widgets.
 * Elsewhere declaration order matters: the toolbar is declared before its view or host, so the
 * view is destroyed first.
 */
#include "support/ButtonViews.h"
#include "support/Diagnostics.h"
#include "support/Wait.h"
#include "tovi/Base/Items/ToolbarTree.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/InputControls/CheckGroupControl.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Button/ToolButton.h>
#include <tovi/Base/Items/CheckGroup.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/FamilyType/FamilyTypes.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/NameValuePair.h>
#include <tovi/Base/Items/NameValuePairs.h>
#include <tovi/Base/Items/Qt/QtBlock.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/QtButton/QtToolButton.h>
#include <tovi/Base/Items/Qt/QtDropDownBoard.h>
#include <tovi/Base/Items/Qt/QtFamilyType/QtFamilyTypes.h>
#include <tovi/Base/Items/Qt/QtNameValuePairs.h>
#include <tovi/Base/Items/Qt/QtScrollArea.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Qt/QtToolbarAid.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Tree/TreeBoard.h>
#include <tovi/Base/Items/Tree/TreeNode.h>
#include <tovi/Base/Items/WidgetAgent.h>
#include <tovi/Base/TrashBin/Trash.h>
#include <tovi/Util/Utility/Utility.h>

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include <QApplication>
#include <QBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace tovi {
namespace {

using Style = AppearanceSetting::EStyle;

/// The entries of a box layout: "|" for a stretch, "_" for a fixed spacing, the item kind's
/// initial for a view: B block, T text, S scroll area, < and > the arrows.
std::string shapeOf(QLayout* layout)
{
    // One character is added per layout entry, so a position in the string is also the index for
    // itemAt(): in "T|B" the block is itemAt(2). The tests rely on this when they look closer at a
    // single entry.
    std::string shape;
    for (int index = 0; index < layout->count(); ++index) {
        QLayoutItem* entry = layout->itemAt(index);
        if (QSpacerItem* spacer = entry->spacerItem()) {
            // A box layout's stretch expands only along the layout's own axis, so both policies
            // are looked at and the helper works for rows and columns alike. A fixed spacing
            // expands in neither direction and becomes "_".
            shape += spacer->sizePolicy().horizontalPolicy() == QSizePolicy::Expanding
                    || spacer->sizePolicy().verticalPolicy() == QSizePolicy::Expanding
                ? '|'
                : '_';
            // A spacer entry has no widget. Without the jump it would fall through to the widget
            // tests and add a second character, which would shift the later indexes.
            continue;
        }
        // The widget is null when the entry is a nested layout; qobject_cast accepts null, so such
        // an entry ends as "?", as does a widget of another kind. Texts are told by their object
        // name rather than by a cast, so renaming those views would change the shape.
        QWidget* widget = entry->widget();
        if (qobject_cast<QtBlock*>(widget))
            shape += 'B';
        else if (widget && widget->objectName().contains(QStringLiteral("QtText")))
            shape += 'T';
        else if (qobject_cast<QtScrollArea*>(widget))
            shape += 'S';
        else
            shape += '?';
    }
    return shape;
}

TEST(QtToolbar, SpreadsTheBlocksOfATitleBarWithStretches)
{
    test::StyledToolbar bar(Style::WindowTitleBar);
    bar->addContent<Text>();
    for (int index = 0; index < 4; ++index)
        bar->addBlock();
    // The expectation has to stand before the view is built, since building it is what raises the
    // warning. Four blocks are one more than the message allows, yet the shape below shows that
    // they are still laid out.
    TOVI_EXPECT_WARNING("MainTitlebar should not have more than 3 blocks!");
    QtToolbar view(bar.root.get(), Direction::Horizontal);
    EXPECT_EQ(view.qtScrollArea(), nullptr);
    EXPECT_EQ(shapeOf(view.layout()), "T|B|B|B|B");
    // In "T|B|B|B|B" index 0 is the text and index 1 the stretch, so index 2 is the first block.
    EXPECT_EQ(view.layout()->itemAt(2)->alignment(), Qt::AlignCenter);

    test::StyledToolbar title(Style::MainTitleBar);
    title->addBlock();
    title->addBlock();
    QtToolbar titleView(title.root.get(), Direction::Horizontal);
    // With nothing in front of the blocks there is no leading stretch: two blocks get one stretch
    // between them and none at the ends.
    EXPECT_EQ(shapeOf(titleView.layout()), "B|B");
}

TEST(QtToolbar, ASettingReplacedUnderBuiltViewsLeavesThemNothingToReadThatIsGone)
{
    test::StyledToolbar bar(Style::BottomToolbar);
    ButtonEx* button = bar->addBlock()->addButton(EItemType::PushButton);
    ASSERT_TRUE(button);
    QtToolbar view(bar.root.get(), Direction::Horizontal);

    // A host gives the built toolbar another look, then restyles and changes it at run time.
    auto other = plix::makeOwner<AppearanceSetting>(Style::MainToolbar);
    // The setting is exchanged after the view was built, so a view that kept a pointer into the
    // former setting would read through it in the steps below.
    bar->setAppearanceSetting(other);
    Utility::refreshToolbarAppearance(bar.root.get());
    // Changing the enabled state and the visibility through the item makes the button's view react
    // under the new setting, before the final grab paints the whole toolbar.
    button->setEnabled(false);
    button->setVisible(false);
    button->setVisible(true);
    // grab() renders the widget into a pixmap without its having been shown, so this test needs no
    // window or event loop to run the paint code.
    EXPECT_FALSE(view.grab().isNull());
}

TEST(QtToolbar, LeavesTheTrailingGapAfterTheWorkspaceTabs)
{
    test::StyledToolbar title(Style::MainTitleBar);
    title->addWorkspaceTabBar();
    title->addBlock();
    title->addBlock();
    QtToolbar view(title.root.get(), Direction::Horizontal);
    // The tabs (?), their gap, then the blocks spread by stretches: a block after the tabs gets one.
    EXPECT_EQ(shapeOf(view.layout()), "?_|B|B");
    // Index 0 is the tab bar's view and index 1 its fixed gap, the "?" and "_" of the shape above.
    // The gap is compared with the setting's sideWidth rather than with a number, so the test
    // follows a changed style.
    EXPECT_EQ(view.layout()->itemAt(0)->alignment(), Qt::AlignLeft | Qt::AlignBottom);
    EXPECT_EQ(view.layout()->itemAt(1)->spacerItem()->sizeHint().width(),
        title->appearanceSetting()->workSpacetabBarAppearanceSetting().sideWidth);
}

TEST(QtToolbar, PutsTheBigIconToolbarOnABeltBetweenArrows)
{
    test::StyledToolbar bar(Style::MainToolbar);
    bar->wantBreadcrumb();
    bar->addBlock();
    bar->addBlock();
    QtToolbar view(bar.root.get(), Direction::Horizontal);
    // The blocks do not sit in the toolbar's own layout here. They lie on the belt inside the
    // scroll area, which is why this test looks at two layouts: view.layout() for the arrows, text
    // and scroll area, and the belt's layout for the blocks.
    QtScrollArea* area = view.qtScrollArea();
    ASSERT_NE(area, nullptr);
    ASSERT_TRUE(area->hasExcessButton());
    EXPECT_TRUE(area->wheelAnimation());
    auto* layout = static_cast<QBoxLayout*>(view.layout());
    EXPECT_EQ(layout->itemAt(0)->widget(), area->exBackButton());
    EXPECT_EQ(layout->itemAt(3)->widget(), area->exForwardButton());
    // The arrows at index 0 and 3 were compared by pointer above, so only the two entries between
    // them are compared as letters: the text, then the scroll area.
    EXPECT_EQ(shapeOf(layout).substr(1, 2), "TS");
    EXPECT_EQ(layout->contentsMargins().left(),
        bar->appearanceSetting()->toolbarAppearanceSetting().contentsMargins.left + 32);
    // The belt has a stretch at both ends and none between the blocks, which keeps the blocks
    // together in the middle while the belt is wider than they are.
    EXPECT_EQ(shapeOf(view.qtToolbarBelt()->layout()), "|BB|");
    EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST(QtToolbar, GivesTheBottomToolbarAScrollBarAndStretchesBeforeFixedBlocks)
{
    test::StyledToolbar bar(Style::BottomToolbar);
    // The first block keeps -1 and the other two get real widths. In the expected "B|B|B" the
    // stretches therefore stand before the blocks of 120 and 80, and the first block has none in
    // front of it.
    for (int width : {-1, 120, 80})
        bar->addBlock()->rBlockAppearanceSetting().fixedWidth = width;
    QtToolbar view(bar.root.get(), Direction::Horizontal);
    ASSERT_NE(view.qtScrollArea(), nullptr);
    EXPECT_FALSE(view.qtScrollArea()->hasExcessButton());
    // Without excess buttons the arrow getter returns null, so a caller has to ask
    // hasExcessButton() or test the pointer. Scrolling is left to the horizontal bar, which
    // appears only when the blocks do not fit.
    EXPECT_EQ(view.qtScrollArea()->exBackButton(), nullptr);
    EXPECT_EQ(view.qtScrollArea()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_EQ(view.qtScrollArea()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_LE(view.qtScrollArea()->maximumHeight(), 200);
    EXPECT_EQ(shapeOf(view.qtToolbarBelt()->layout()), "B|B|B");
}

TEST(QtToolbar, PassesOverItemsItCannotShow)
{
    test::StyledToolbar bar(Style::MainTitleBar);
    bar->addBlock()->addText();
    bar->addContent<WidgetAgent>();
    bar->addContent<Text>();
    TOVI_EXPECT_WARNING("Do not support adding this kind of item on the toolbar!");
    QtToolbar view(bar.root.get(), Direction::Horizontal);
    // The toolbar has three direct contents: a block, a WidgetAgent and a text. The WidgetAgent
    // raises the warning and gets no view, which leaves two. The text inside the block is the
    // block's own content and does not count here.
    EXPECT_EQ(view.qtToolbarAid()->views().size(), 2u);
    EXPECT_EQ(shapeOf(view.layout()), "BT");
}

TEST(QtToolbar, ShowsABoardPlacedOnItInItsRow)
{
    // The two styles cover both ways of laying out contents: directly in the toolbar's layout, and
    // on the belt inside a scroll area.
    for (Style style : {Style::WindowTitleBar, Style::MainToolbar}) {
        test::StyledToolbar bar(style);
        auto* board = bar->addContent<DropDownBoard>();
        plix::OwnerPtr<ButtonEx> row = ButtonEx::make(EItemType::PushButton, board);
        row->assignInfo(Info(L"Open"));
        board->addMenuItem(plix::OwnerPtr<Item>(std::move(row)));
        QWidget window;
        auto* view = new QtToolbar(bar.root.get(), Direction::Horizontal);
        // From here the window owns the view and deletes it. The window is declared after the bar,
        // so the view is destroyed while its toolbar still exists.
        view->setParent(&window);
        window.resize(400, 80);
        // isVisible() is true only if the ancestors are shown too, so the window has to be shown
        // before the checks below mean anything.
        window.show();
        QWidget* shown = board->qtItem();
        ASSERT_NE(shown, nullptr) << int(style);
        // A board can also be a popup window of its own. Here it has to be an ordinary child
        // inside the toolbar's window, which this check and the one on window() establish
        // together.
        EXPECT_FALSE(shown->isWindow()) << int(style);
        EXPECT_TRUE(shown->isVisible()) << int(style);
        EXPECT_EQ(shown->window(), &window) << int(style);
        // A click on a row closes a popup; a panel of the toolbar stays.
        auto* rowView = dynamic_cast<QtButtonEx*>(board->qtItem()->qtItemAt(0));
        ASSERT_NE(rowView, nullptr);
        rowView->click();
        EXPECT_TRUE(shown->isVisible()) << int(style);
    }
}

TEST(QtToolbar, NamesItsViewsAfterTheirPathsAgainAfterARebuild)
{
    test::ScopedPalette palette(ETheme::Light);
    // The object names end in a running number. If the first build left its names registered, the
    // second would find #0 and #1 taken and get other numbers, so only the second pass can show
    // that the names were given back.
    for (int build = 0; build < 2; ++build) {
        Toolbar toolbar(plix::UniqueString::Find("Main"));
        plix::OwnerPtr<AppearanceSetting> setting(new AppearanceSetting(Style::MainToolbar));
        toolbar.setAppearanceSetting(setting);
        Block* block = toolbar.addBlock();
        block->addButton(EItemType::PushButton);
        block->addButton(EItemType::PushButton);
        QtToolbar view(&toolbar, Direction::Horizontal);
        QStringList names;
        for (QtButtonEx* button : test::buttonViewsOfKind(view, EItemType::PushButton))
            names << button->objectName();
        // The order in which the views are found does not matter to the test; sorting puts #0
        // before #1 whatever it was.
        names.sort();
        EXPECT_EQ(names.mid(0, 2),
            QStringList({QStringLiteral("Toolbar+Main/Block/PushButton/QtPushButton#0"),
                QStringLiteral("Toolbar+Main/Block/PushButton/QtPushButton#1")}))
            << "build " << build;
        EXPECT_EQ(block->qtItem()->objectName(), QStringLiteral("Toolbar+Main/Block/QtBlock#0"));
        // What a component does before it deletes its toolbar.
        view.clearQtObjectNames();
        toolbar.disconnectFromQtItem();
    }
}

TEST(QtToolbar, ARefusedSecondViewLeavesTheShownOneBoundToTheToolbarAndItsBlocks)
{
    test::StyledToolbar bar(Style::MainToolbar);
    Block* block = bar->addBlock();
    auto* button = block->addButton(EItemType::PushButton);
    QWidget window;
    auto* shown = new QtToolbar(bar.root.get(), Direction::Horizontal);
    shown->setParent(&window);
    window.show();
    // The bindings are noted before the second view is tried, so that the checks afterwards
    // compare with the very same widgets and not merely with something non-null.
    QtBlock* shownBlock = block->qtItem();
    QtButtonEx* shownButton = button->qtItem();
    ASSERT_TRUE(shownBlock && shownButton);

    // The toolbar refuses the second view, which then acts as unbound and builds none of its parts.
    test::expectDiagnostic("The Item should not have connected with any Qt item!");
    test::expectDiagnostic("false");
    // The refused view is deleted at once, so its destructor is tested as well: it must not clear
    // the bindings that belong to the shown view.
    delete new QtToolbar(bar.root.get(), Direction::Horizontal);
    EXPECT_EQ(bar->qtItem(), shown);
    EXPECT_EQ(block->qtItem(), shownBlock);
    EXPECT_EQ(button->qtItem(), shownButton);

    // Unbinding the shown view finds every binding where it was, and reports nothing.
    delete shown;
    // Deleting the shown view clears the bindings of the toolbar, the block and the button while
    // the items themselves live on, as bar still owns them.
    EXPECT_FALSE(bar->hasQtItem());
    EXPECT_FALSE(block->hasQtItem());
    EXPECT_FALSE(button->hasQtItem());
}

TEST(QtToolbar, AViewBuiltRightAfterTheRetiredOneIsBoundAllTheWayDown)
{
    test::StyledToolbar bar(Style::MainToolbarSmallIcons);
    Block* block = bar->addBlock();
    auto* button = block->addButton(EItemType::PushButton);
    auto* drop = dynamic_cast<ToolButton*>(block->addButton(EItemType::DropDownButton));
    ASSERT_TRUE(drop && drop->dropDownBoard());
    DropDownBoard* board = drop->dropDownBoard();
    QWidget window;
    // QPointer turns null when its widget is deleted. The test uses that to tell the time between
    // retiring the old view and its real deletion from the time after it.
    QPointer<QtToolbar> old = new QtToolbar(bar.root.get(), Direction::Horizontal);
    old->setParent(&window);
    window.show();
    QPointer<QtButtonEx> oldButton = button->qtItem();
    ASSERT_TRUE(oldButton && board->hasQtItem());

    // Retired and built again in one answer, before the old widgets are deleted.
    old->destroy();
    // destroy() has to unbind the whole tree at once, down to the drop-down board. An item still
    // bound to an old widget would refuse the new view, as the test before this one shows for the
    // toolbar.
    EXPECT_FALSE(block->hasQtItem());
    EXPECT_FALSE(button->hasQtItem());
    EXPECT_FALSE(board->hasQtItem());
    auto* fresh = new QtToolbar(bar.root.get(), Direction::Horizontal);
    fresh->setParent(&window);
    fresh->show();
    EXPECT_EQ(bar->qtItem(), fresh);
    ASSERT_TRUE(block->hasQtItem() && button->hasQtItem() && board->hasQtItem());
    // isAncestorOf() also requires both widgets to be in the same window, so it suits the block
    // and the button but not a board that is its own window.
    EXPECT_TRUE(fresh->isAncestorOf(block->qtItem()));
    EXPECT_TRUE(fresh->isAncestorOf(button->qtItem()));
    // The board is a window of its own, so its place is looked up among the toolbar's children.
    EXPECT_TRUE(fresh->findChildren<QtDropDownBoard*>().contains(board->qtItem()));

    // The old widgets take input without an item until they go, and leave the new bindings be.
    ASSERT_TRUE(oldButton);
    QTest::mouseClick(oldButton, Qt::LeftButton);
    // No event loop runs here to carry out the deferred deletions, so they are delivered by hand.
    // Once the old widgets are gone, the checks are repeated to prove that their destructors left
    // the new bindings alone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(old);
    ASSERT_TRUE(button->hasQtItem() && board->hasQtItem());
    EXPECT_TRUE(fresh->isAncestorOf(button->qtItem()));
    EXPECT_TRUE(fresh->findChildren<QtDropDownBoard*>().contains(board->qtItem()));
}

TEST(QtToolbar, ShowsOnlyPushAndDropDownButtonsDirectly)
{
    test::StyledToolbar bar(Style::WindowTitleBar);
    bar->addButton();
    bar->addDropdownButton();
    bar->addContent<CheckButton>();
    QtToolbar view(bar.root.get(), Direction::Horizontal);
    // Three contents were added and two views exist: the CheckButton placed directly on the
    // toolbar is passed over, which the last check confirms by kind.
    EXPECT_EQ(view.qtToolbarAid()->views().size(), 2u);
    EXPECT_EQ(test::buttonViewsOfKind(view, EItemType::PushButton).size(), 1);
    EXPECT_EQ(test::buttonViewsOfKind(view, EItemType::DropDownButton).size(), 1);
    EXPECT_TRUE(test::buttonViewsOfKind(view, EItemType::CheckButton).isEmpty());
}

TEST(QtToolbar, StepsItsBeltOncePerWheelNotch)
{
    test::StyledToolbar bar(Style::MainToolbar);
    Block* block = bar->addBlock();
    // Thirty buttons in a toolbar 300 wide make the belt much longer than the scroll area, so
    // there is something to scroll.
    for (int index = 0; index < 30; ++index)
        block->addButton(EItemType::PushButton)->assignInfo(Info(L"Tool", L"", L":/images/Tool"));
    QWidget host;
    host.resize(300, 90);
    auto* view = new QtToolbar(bar.root.get(), Direction::Horizontal);
    view->setParent(&host);
    view->setGeometry(0, 0, 300, 90);
    host.show();
    QScrollBar* scrollBar = view->qtScrollArea()->horizontalScrollBar();
    // The range of the scroll bar is settled only once the layout has run, hence the wait. More
    // than 240 leaves room for over two steps of 120, so the values checked below are never cut
    // off at the end of the range.
    ASSERT_TRUE(QTest::qWaitFor([&] { return scrollBar->maximum() > 240; })) << scrollBar->maximum();
    EXPECT_EQ(view->qtScrollArea()->exBackButton()->height(), view->qtScrollArea()->height());
    QtToolbarBelt* belt = view->qtToolbarBelt();
    // Sends a wheel event with only an angle delta straight to the belt. 120 is one notch, and a
    // negative delta moves the belt forward, towards higher scroll values.
    const auto turn = [&](int delta) {
        QWheelEvent wheel(QPointF(5, 5), belt->mapToGlobal(QPoint(5, 5)), QPoint(), QPoint(0, delta), Qt::NoButton,
            Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(belt, &wheel);
    };
    // A touch pad's small turns add up to one notch before the belt moves.
    turn(-40);
    turn(-40);
    // The two turns add up to -80, less than a notch, so nothing has moved yet. The third brings
    // the sum to -120 and the belt goes one step, from 0 to 120.
    EXPECT_EQ(scrollBar->value(), 0);
    turn(-40);
    EXPECT_EQ(scrollBar->value(), 120);
    turn(120);
    EXPECT_EQ(scrollBar->value(), 0);
    // Half a notch one way, then a full notch back: the half is dropped and the belt steps back.
    turn(-120);
    EXPECT_EQ(scrollBar->value(), 120);
    // Were the -60 kept, the next turn would bring the sum only to 60 and the belt would stay at
    // 120. A change of direction has to clear the remainder for the full notch back to count.
    turn(-60);
    turn(120);
    EXPECT_EQ(scrollBar->value(), 0);
}

TEST(QtToolbar, PaintsSeparatorsOnItsBeltAndPassesOverBlocksAddedLater)
{
    for (Style style : {Style::MainToolbar, Style::MainTitleBar}) {
        test::StyledToolbar bar(style);
        // The separator gets a strong red so that its pixels can be told from the rest of the
        // picture.
        bar->changeAppearanceSetting([](AppearanceSetting* setting) {
            setting->toolbarAppearanceSetting().separator.reset(new Separator(Color(200, 0, 0), 1, false, 0));
        });
        for (int index = 0; index < 2; ++index) {
            Block* block = bar->addBlock();
            // A line is drawn only where both neighbouring blocks leave spacing for it, as the
            // separatorLines() test below shows, so both sides of both blocks get some.
            block->rBlockAppearanceSetting().leftSpacing = block->rBlockAppearanceSetting().rightSpacing = 4;
            block->addText();
        }
        QWidget host;
        auto* view = new QtToolbar(bar.root.get(), Direction::Horizontal);
        view->setParent(&host);
        view->setGeometry(0, 0, 400, 60);
        host.show();
        bar->addBlock();  // no view: the toolbar reads its contents once
        // Painting the whole toolbar paints each widget from its own paint event only.
        const QImage picture = view->grab().toImage();
        ASSERT_FALSE(picture.isNull());
        // The line stands at the right edge of the first block, less half its width.
        QWidget* first = itemCast<Block>(bar->rawContents()[0])->qtItem();
        ASSERT_NE(first, nullptr);
        // The block may lie on the belt inside the scroll area, so its last pixel column is mapped
        // to the toolbar's coordinates, which are those of the picture. For a block 100 wide at x
        // = 0 that column is 99.
        const QPoint top = first->mapTo(view, QPoint(first->width() - 1, 0));
        int red = 0;
        // Counts the red pixels down that column over the block's height; the comparison adds 1
        // for a match and 0 otherwise.
        for (int y = top.y(); y < top.y() + first->height(); ++y)
            red += picture.pixelColor(top.x(), y) == QColor(200, 0, 0);
        // Half the height is enough, so a line that is interrupted or shorter than the block still
        // passes. The check three pixels to the left makes sure that a line was found and not a
        // red surface.
        EXPECT_GE(red, first->height() / 2) << int(style);
        EXPECT_NE(picture.pixelColor(top.x() - 3, top.y() + first->height() / 2), QColor(200, 0, 0)) << int(style);
    }
}

TEST(QtToolbar, OutlivesItsToolbarItemUntilItGoes)
{
    // A host deletes its toolbar at once, or hands it to the bin as the components do.
    for (bool binned : {false, true}) {
        test::StyledToolbar bar(Style::MainToolbar);
        bar->addBlock()->addButton(EItemType::PushButton);
        bar->addBlock()->addText();
        QWidget host;
        auto* view = new QtToolbar(bar.root.get(), Direction::Horizontal);
        view->setParent(&host);
        view->setGeometry(0, 0, 300, 90);
        host.show();
        // The look of every button view belongs to the toolbar's tree, which goes with the toolbar.
        auto* button = itemCast<Block>(bar->rawContents()[0])->qtItem()->findChild<QtButtonEx*>();
        // The button's view is fetched by way of the item tree, so this has to happen before the
        // toolbar is deleted. Afterwards only the widget pointers are left.
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible());
        if (binned) {
            // The weak pointer does not keep the toolbar alive and turns null when the toolbar
            // dies. That is the moment to wait for, since the bin deletes later and the checks
            // below need the item to be gone.
            const plix::WeakPtr<Toolbar> toolbar = bar.root.get();
            Trash::deleteLater(bar.root);
            TOVI_WAIT_FOR(!toolbar);
        } else {
            bar.root.reset();
        }
        // The view has to notice the deletion itself: its item and the button's setting read as
        // null rather than pointing at freed objects. The painting and mouse input that follow
        // then run against these nulls.
        EXPECT_EQ(view->item(), nullptr);
        EXPECT_EQ(button->appearanceSetting(), nullptr);
        const QImage picture = view->grab().toImage();
        EXPECT_FALSE(picture.isNull());
        const QPoint middle = button->rect().center();
        QTest::mouseMove(button, middle);
        QTest::mouseClick(button, Qt::LeftButton, {}, middle);
        QTest::mouseMove(view, QPoint(1, 1));
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(5, 5));
    }
}

// Every view that a toolbar shows reads its look from the toolbar's tree, which a host may delete
// while the views are shown: what the user does to them afterwards must read nothing that went.
TEST(QtToolbar, EveryViewOfAGoneToolbarTakesInputWithoutReadingItsLook)
{
    // The items are given the address of this object, so it is declared outside the loop and
    // outlives every toolbar built there.
    const Info caption(L"caption", L"tip", L"");
    // The styles whose settings have a look for texts and lists get them too.
    for (const auto& [style, fields] : {std::pair {Style::MainToolbar, false}, std::pair {Style::BottomToolbar, false},
             std::pair {Style::InputPanel, true}}) {
        test::StyledToolbar bar(style);
        Block* block = bar->addBlock();
        block->addButton(EItemType::PushButton)->setInfo(&caption);
        block->addButton(EItemType::CheckButton)->setInfo(&caption);
        block->addCheck();
        block->addProgressBar();
        bar->addButton()->setInfo(&caption);
        // The item kinds differ by style: the pass with fields set adds a list and a text, while
        // the other two add the drop-down, combo box and check list kinds.
        if (fields) {
            block->addList();
            block->addText();
        } else {
            block->addButton(EItemType::DropDownButton)->setInfo(&caption);
            block->addButton(EItemType::ComboBoxButton)->setInfo(&caption);
            block->addCheckList();
            bar->addDropdownButton()->setInfo(&caption);
        }
        QWidget host;
        auto* view = new QtToolbar(bar.root.get(), Direction::Horizontal);
        view->setParent(&host);
        view->setGeometry(0, 0, 900, 90);
        host.show();
        // The widgets are listed while the toolbar still exists. The view, owned by the host,
        // keeps them alive after the reset below.
        const QList<QWidget*> widgets = view->findChildren<QWidget*>();
        bar.root.reset();
        // The input may delete widgets, so the loop runs over QPointer copies, and the pointer is
        // tested again before each further use. A plain pointer from the list could dangle after a
        // click.
        for (const QPointer<QWidget>& widget : QVector<QPointer<QWidget>>(widgets.begin(), widgets.end())) {
            if (!widget || !widget->isVisible())
                continue;
            const QPoint middle = widget->rect().center();
            QTest::mouseMove(widget, middle);
            // Enter and leave are sent directly, so the hover code runs wherever the real pointer
            // is.
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(widget, &enter);
            if (widget)
                QTest::mouseClick(widget, Qt::LeftButton, {}, middle);
            // The widget is first disabled and hidden, then enabled and shown again, so both
            // changes of both states are handled without the toolbar, and the widget ends up
            // usable for its children later in the list.
            for (bool on : {false, true}) {
                if (widget)
                    widget->setEnabled(on);
                if (widget)
                    widget->setVisible(on);
            }
            QEvent leave(QEvent::Leave);
            if (widget)
                QApplication::sendEvent(widget, &leave);
        }
        // The new size forces another layout, and the grab paints it. Handling the pending events
        // afterwards runs what the input has posted, while the view is still there to receive it.
        view->resize(400, 90);
        EXPECT_FALSE(view->grab().toImage().isNull());
        QApplication::processEvents();
    }
}

// A view restyled while hidden applies its look when next shown; by then the look may have gone.
TEST(QtToolbar, AViewRestyledWhileHiddenReadsNoGoneLookWhenShown)
{
    const Info caption(L"caption", L"tip", L"");
    test::StyledToolbar bar(Style::InputPanel);
    Block* block = bar->addBlock();
    block->addButton(EItemType::PushButton)->setInfo(&caption);
    block->addButton(EItemType::CheckButton)->setInfo(&caption);
    block->addList();
    block->addText();
    QWidget host;
    auto* view = new QtToolbar(bar.root.get(), Direction::Horizontal);
    view->setParent(&host);
    view->setGeometry(0, 0, 600, 90);
    host.show();
    // The view is shown once, then hidden before the restyling. The order matters: hide, restyle,
    // delete the toolbar, show. Only so does the delayed restyling fall due when the setting no
    // longer exists.
    host.hide();
    // Adding to the present size makes this a real change whatever size the style starts with.
    bar->changeAppearanceSetting([](AppearanceSetting* setting) { setting->setFontSize(setting->fontSize() + 2); });
    bar.root.reset();
    host.show();
    EXPECT_FALSE(view->grab().toImage().isNull());
}

TEST(QtToolbar, AGridBlockOfAGoneToolbarFoldsWithoutReadingItsLook)
{
    test::StyledToolbar bar(Style::PanelNameValuePairs);
    NameValuePairs* grid = bar->addNameValuePairs();
    grid->addNameValuePairBlock(plix::makeOwner<Info>(L"Display"), true)->addCheck(plix::makeOwner<Info>(L"Row"));
    QWidget host;
    auto* view = new QtToolbar(bar.root.get(), Direction::Horizontal);
    view->setParent(&host);
    view->setGeometry(0, 0, 300, 200);
    // Runs after the view exists and before the block's view is looked up below.
    grid->dumpContents();
    host.show();
    auto* block = view->findChild<QtNameValuePairBlock*>();
    ASSERT_NE(block, nullptr);
    auto* arrow = block->title()->findChild<QPushButton*>();
    ASSERT_NE(arrow, nullptr);
    bar.root.reset();
    // click() on the button emits its signal without any mouse position, so the folding code runs
    // at once, with the toolbar already gone.
    arrow->click();
    // isHidden() tells that the panel itself was hidden. A false isVisible() would also be true of
    // a panel whose parent is merely not shown.
    EXPECT_TRUE(block->panel()->isHidden());
}

// The rows of a property grid, a tree and a family picker with its board open take every kind of
// input once their toolbar has gone, and read nothing that went with it.
TEST(QtToolbar, GridRowsTreesAndPickersOfAGoneToolbarTakeInput)
{
    test::tolerateDiagnostic("");
    test::StyledToolbar bar(Style::InputPanel);
    NameValuePairs* grid = bar->addNameValuePairs();
    grid->addColorControl(plix::makeOwner<Info>(L"Colour"));
    std::vector<plix::OwnerPtr<CheckGroupControl>> controls;
    for (ECheckGroupStyle style :
        {ECheckGroupStyle::CheckBoxes, ECheckGroupStyle::RadioButtons, ECheckGroupStyle::ButtonList}) {
        CheckGroup* group = grid->addCheckGroup(plix::makeOwner<Info>(L"Mode"));
        std::vector<plix::OwnerPtr<Info>> entries;
        for (const wchar_t* caption : {L"Line", L"Arc"})
            entries.push_back(plix::makeOwner<Info>(caption, caption, L":/images/File"));
        plix::OwnerPtr<Info> name = plix::makeOwner<Info>(L"Mode");
        // The flags vector holds one false per entry, so its size has to match the two captions
        // above.
        controls.push_back(plix::makeOwner<CheckGroupControl>(nullptr, style, name, entries, std::vector<bool>(2)));
        std::vector<const Info*> taken;
        controls.back()->GetList(taken);
        // The group gets a new Info built from each of the control's entries, not the control's
        // own pointer. That matters later, when the controls are destroyed before the toolbar.
        for (const Info* entry : taken)
            group->AddItem(plix::makeOwner<Info>(entry));
        // Check boxes may be ticked independently; the radio button and button list groups allow a
        // single choice.
        group->SetExclusive(style != ECheckGroupStyle::CheckBoxes);
        controls.back()->subscribe(group);
    }
    TreeBoard* tree = bar->addTreeBoard();
    FamilyTypes* picker = bar->addFamilyTypes();
    TreeNode* family = picker->addFamily();
    family->setInfo(0, Info(L"Tables"), L"");
    picker->addFamilyType(family)->setInfo(0, Info(L"300*600"), L"");
    QWidget host;
    auto* view = new QtToolbar(bar.root.get(), Direction::Horizontal);
    view->setParent(&host);
    view->setGeometry(0, 0, 1200, 300);
    grid->dumpContents();
    // The tree's nodes are added after its view was built, unlike the picker's family above, so
    // both orders of filling and showing are covered.
    TreeNode* root = tree->addTree();
    root->setInfo(0, Info(L"Walls"), L"");
    root->addSubNode()->setInfo(0, Info(L"300*600"), L"");
    host.show();
    picker->qtItem()->toggleBoard();
    // The picker's board is opened first and its widgets are added explicitly, so they get input
    // wherever the board hangs in the widget tree.
    QList<QWidget*> widgets = view->findChildren<QWidget*>() + picker->qtItem()->board()->findChildren<QWidget*>();
    // The subscribed controls go first and the toolbar second, while the board is still open. The
    // groups thus lose their controls before they are deleted themselves.
    controls.clear();
    bar.root.reset();
    for (const QPointer<QWidget>& widget : QVector<QPointer<QWidget>>(widgets.begin(), widgets.end())) {
        // Every input goes through this check, because the one before it may have deleted or
        // hidden the widget. A widget that is gone or hidden is skipped without ending the loop.
        const auto input = [&](const std::function<void(QWidget&)>& give) {
            if (widget && widget->isVisible())
                give(*widget);
        };
        // The centre is taken once, before any input. A widget that an earlier one took with it
        // gives an empty point, which is then never used, as input() passes over it.
        const QPoint middle = widget ? widget->rect().center() : QPoint();
        input([&](QWidget& target) { QTest::mouseMove(&target, middle); });
        input([&](QWidget& target) { QTest::mouseClick(&target, Qt::LeftButton, {}, middle); });
        input([&](QWidget& target) { QTest::mouseClick(&target, Qt::RightButton, {}, middle); });
        input([&](QWidget& target) { QTest::keyClick(&target, Qt::Key_Down); });
        input([&](QWidget& target) { QTest::keyClick(&target, Qt::Key_Return); });
        input([&](QWidget& target) {
            QWheelEvent wheel(QPointF(middle), QPointF(target.mapToGlobal(middle)), QPoint(), QPoint(0, 120),
                Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(&target, &wheel);
        });
        input([&](QWidget& target) {
            QEvent change(QEvent::StyleChange);
            QApplication::sendEvent(&target, &change);
        });
        input([&](QWidget& target) { target.hide(); });
        // Shown again even if an earlier input hid it. Otherwise its children, which count as
        // invisible with it, would be skipped when their turn comes.
        if (widget)
            widget->show();
    }
    view->resize(400, 90);
    EXPECT_FALSE(view->grab().toImage().isNull());
    QApplication::processEvents();
}

// A host may answer a click or a hover by deleting the toolbar that reported it.
TEST(QtToolbar, AHostMayDeleteItsToolbarFromAButtonsClickOrHover)
{
    // Deletes the toolbar from inside a callback, that is, while the button's view is still
    // handling the event that caused it. Any item or setting the view reads after the callback
    // returns would already be gone.
    struct Deleter : IItemEventHandler {
        plix::OwnerPtr<Toolbar>* root = nullptr;
        bool onHover = false;
        // A click resets in both passes. Where the hover has already deleted the toolbar, the
        // owner pointer is empty and another reset does nothing.
        void onClicked(Item*) override { root->reset(); }
        void onHovered(Item*, bool, void*) override
        {
            if (onHover)
                root->reset();
        }
    };
    for (bool onHover : {false, true}) {
        test::StyledToolbar bar(Style::MainToolbar);
        Deleter deleter;
        deleter.root = &bar.root;
        deleter.onHover = onHover;
        bar->setEventHandler(&deleter);
        bar->addBlock()->addButton(EItemType::PushButton);
        QWidget host;
        auto* view = new QtToolbar(bar.root.get(), Direction::Horizontal);
        view->setParent(&host);
        view->setGeometry(0, 0, 300, 90);
        host.show();
        auto* button = itemCast<Block>(bar->rawContents()[0])->qtItem()->findChild<QtButtonEx*>();
        ASSERT_NE(button, nullptr);
        const QPoint middle = button->rect().center();
        QEvent enter(QEvent::Enter);
        // In the hover pass the toolbar is deleted here, so the click and the leave event reach a
        // button without an item. In the click pass this only reports the hover, and the click
        // after it does the deleting.
        QApplication::sendEvent(button, &enter);
        QTest::mouseClick(button, Qt::LeftButton, {}, middle);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button, &leave);
        EXPECT_FALSE(bar.root) << onHover;
    }
}

// A board left open when its toolbar goes still takes the pointer, and closes on a press outside.
TEST(QtToolbar, AnOpenBoardOfAGoneToolbarTakesInputUntilItCloses)
{
    // Some Qt platform plugins, such as the one for running without a screen, print this when a
    // popup is opened. It says nothing about the toolbar, so it must not fail the test.
    test::tolerateDiagnostic("does not support raise()");
    test::StyledToolbar bar(Style::MainToolbar);
    ButtonEx* button = bar->addDropdownButton();
    button->assignInfo(Info(L"File"));
    DropDownBoard* board = itemCast<ToolButton>(button)->dropDownBoard();
    for (const wchar_t* caption : {L"Open", L"Save"}) {
        plix::OwnerPtr<ButtonEx> row = ButtonEx::make(EItemType::PushButton, board);
        row->assignInfo(Info(caption));
        board->addMenuItem(plix::OwnerPtr<Item>(std::move(row)));
    }
    QWidget host;
    auto* view = new QtToolbar(bar.root.get(), Direction::Horizontal);
    view->setParent(&host);
    view->setGeometry(0, 0, 300, 90);
    host.show();
    auto* opener = view->findChild<QtToolButton*>();
    ASSERT_NE(opener, nullptr);
    opener->popup();
    // The board may close and be deleted during the input below, so it is watched through a
    // QPointer.
    QPointer<QtDropDownBoard> open = opener->dropDownBoard();
    ASSERT_TRUE(open && open->isVisible());
    bar.root.reset();
    // Deleting the toolbar must not take the open board with it; the rest of the test needs the
    // board on screen.
    ASSERT_TRUE(open && open->isVisible());
    for (auto* row : open->findChildren<QtButtonEx*>()) {
        QEvent enter(QEvent::Enter);
        QApplication::sendEvent(row, &enter);
        QTest::mouseClick(row, Qt::LeftButton, {}, row->rect().center());
        // The list of rows was made before the loop. Once the board is deleted, the remaining
        // pointers lead to deleted rows, so the loop has to stop.
        if (!open)
            break;
    }
    if (open && open->isVisible())
        QTest::mouseClick(&host, Qt::LeftButton, {}, QPoint(250, 80));
    QApplication::processEvents();
}

// Records what a toolbar reports about the mouse, for the two drag tests below. The toolbar is
// given its address, so a recorder has to stay in place while events are sent.
struct MouseRecorder : IItemEventHandler {
    int presses = 0;
    int drags = 0;
    int doubleClicks = 0;
    void onQtMousePressed(Toolbar*, void*) override { ++presses; }
    void onQtMouseDoubleClicked(Toolbar*, void*) override { ++doubleClicks; }
    // One entry per drag step, as from x, from y, to x, to y. Its size equals drags.
    std::vector<std::array<int, 4>> steps;
    void onDraggingAndMoving(Toolbar*, int fromX, int fromY, int toX, int toY) override
    {
        ++drags;
        steps.push_back({fromX, fromY, toX, toY});
    }
};

TEST(QtToolbar, DragsOnlyAfterALeftPress)
{
    test::StyledToolbar bar(Style::MainTitleBar);
    MouseRecorder recorder;
    bar->setEventHandler(&recorder);
    QtToolbar view(bar.root.get(), Direction::Horizontal);
    view.resize(200, 40);
    QTest::mouseMove(&view, QPoint(10, 10));
    // This move says that no button is held. It is sent twice, before any press and after a right
    // press, and must count as a drag neither time.
    QMouseEvent move(QEvent::MouseMove, QPointF(20, 10), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &move);
    QTest::mousePress(&view, Qt::RightButton, {}, QPoint(10, 10));
    QApplication::sendEvent(&view, &move);
    // The right press is reported like any other press, but it does not start a drag.
    EXPECT_EQ(recorder.presses, 1);
    EXPECT_EQ(recorder.drags, 0);
    QTest::mouseRelease(&view, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(10, 10));
    QMouseEvent drag(QEvent::MouseMove, QPointF(30, 10), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &drag);
    EXPECT_EQ(recorder.drags, 1);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(30, 10));
    // The same event that counted as a drag before the release is sent again and must not count
    // now. What decides is the press that went before, not only the button state the event
    // carries.
    QApplication::sendEvent(&view, &drag);
    EXPECT_EQ(recorder.drags, 1);
    QTest::mouseDClick(&view, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(recorder.doubleClicks, 1);
    QTest::mouseRelease(&view, Qt::LeftButton, {}, QPoint(10, 10));

    // A release that went elsewhere (to a window the press opened, or to the window manager
    // that moved the window) ends the drag all the same: a later move with another button held
    // is no drag from the old place.
    QTest::mousePress(&view, Qt::LeftButton, {}, QPoint(10, 10));
    QMouseEvent rightDrag(QEvent::MouseMove, QPointF(60, 10), Qt::NoButton, Qt::RightButton, Qt::NoModifier);
    QApplication::sendEvent(&view, &rightDrag);
    EXPECT_EQ(recorder.drags, 1);
    // The move with only the right button held has ended the drag, so even a move that claims the
    // left button stays without effect until a new left press.
    QApplication::sendEvent(&view, &drag);
    EXPECT_EQ(recorder.drags, 1) << "the next left drag waits for its own press";
}

TEST(QtToolbar, EachDragStepRunsFromWhereTheLastOneEnded)
{
    test::StyledToolbar bar(Style::MainTitleBar);
    MouseRecorder recorder;
    bar->setEventHandler(&recorder);
    QtToolbar view(bar.root.get(), Direction::Horizontal);
    view.resize(200, 40);
    // The local position stays at (10, 10) while the global one changes, as happens when the
    // window follows the mouse. A view that measured drags in local coordinates would see no
    // movement at all.
    const auto send = [&view](QEvent::Type type, QPoint global, Qt::MouseButton button, Qt::MouseButtons buttons) {
        const QPointF local(10, 10);
        QMouseEvent event(type, local, local, QPointF(global), button, buttons, Qt::NoModifier);
        QApplication::sendEvent(&view, &event);
    };
    send(QEvent::MouseButtonPress, QPoint(100, 200), Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(130, 200), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseMove, QPoint(145, 190), Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, QPoint(145, 190), Qt::LeftButton, Qt::NoButton);
    // The second step starts at (130, 200), where the first ended. Measured from the press it
    // would run from (100, 200), and a host adding up the steps would move its window by 30 and
    // then 45 instead of 30 and then 15.
    const std::vector<std::array<int, 4>> expected {{100, 200, 130, 200}, {130, 200, 145, 190}};
    EXPECT_EQ(expected, recorder.steps) << "a host moving its window by each step lands under the mouse";
}

TEST(SeparatorLines, StandBetweenBlocksThatLeaveRoomForThem)
{
    // The four numbers after a rectangle are the block's spacing on the left, top, right and
    // bottom. A line needs enough on both sides of a joint: the first joint has 2 and 2, the
    // second 0 and 2. The last block's right spacing gives no line, as no block follows.
    const std::vector<SeparatedBlock> row {
        {QRect(0, 0, 100, 60), 0, 0, 2, 0},
        {QRect(100, 0, 80, 60), 2, 0, 0, 0},  // no room on its right: no line after it
        {QRect(180, 0, 50, 60), 2, 0, 2, 0},
    };
    // Width 3 asks for a spacing of 1 on either side of a line.
    EXPECT_EQ(separatorLines(row, 3, 0, false, 300), (std::vector<QLine> {QLine(99, 0, 99, 60)}));
    // Width 4 needs 2 on either side, which is just there, and puts the line at 98 instead of 99.
    // A length of 20 is centred in the height of 60: (60 - 20) / 2 = 20, so it runs from 20 to 40.
    // Length 0 means the full height.
    EXPECT_EQ(separatorLines(row, 4, 20, false, 300), (std::vector<QLine> {QLine(98, 20, 98, 40)}));
    // Width 6 would need 3 on either side, but the blocks leave 2, so the line is left out rather
    // than made thinner.
    EXPECT_TRUE(separatorLines(row, 6, 0, false, 300).empty());
    // Below a toolbar's top margin a short line is centred on the blocks, not on the margin's edge.
    const std::vector<SeparatedBlock> belowMargin {
        {QRect(0, 8, 100, 60), 0, 0, 2, 0}, {QRect(100, 8, 80, 60), 2, 0, 0, 0}};
    // The blocks start at y = 8, so the centred line starts at 8 + (60 - 20) / 2 = 28 and ends at
    // 48. With length 0 it covers the blocks from 8 to 68 and leaves the margin free.
    EXPECT_EQ(separatorLines(belowMargin, 1, 20, false, 300), (std::vector<QLine> {QLine(99, 28, 99, 48)}));
    EXPECT_EQ(separatorLines(belowMargin, 1, 0, false, 300), (std::vector<QLine> {QLine(99, 8, 99, 68)}));

    // In a column the bottom spacing of one block and the top spacing of the next make the room,
    // and the lines run across.
    const std::vector<SeparatedBlock> column {
        {QRect(0, 0, 200, 40), 0, 0, 0, 1},
        {QRect(0, 40, 200, 40), 0, 1, 0, 0},
    };
    EXPECT_EQ(separatorLines(column, 1, 0, true, 200), (std::vector<QLine> {QLine(0, 39, 200, 39)}));
    // The line lies at y = 39, just above the joint at 40. A length of 100 is centred in 200: (200
    // - 100) / 2 = 50, so it runs from 50 to 150.
    EXPECT_EQ(separatorLines(column, 1, 100, true, 200), (std::vector<QLine> {QLine(50, 39, 150, 39)}));
}

}  // namespace
}  // namespace tovi
