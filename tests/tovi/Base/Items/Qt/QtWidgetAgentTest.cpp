/*
 * Checks who deletes a widget handed to a WidgetAgent when items, views and panels go away in
 * different orders. The item holds the widget until a QtWidgetAgent is built on it; the view then
 * takes the widget over, and agentOf leads from the widget back to that view. With
 * setTransferOwnership(false) the widget stays the host's and must survive all of them. Deletions
 * may be deferred, so tests run the event loop before judging what is left.
 */
#include "support/Diagnostics.h"

#include "support/TestItems.h"
#include "tovi/Base/Items/ToolbarTree.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/NameValuePairs.h>
#include <tovi/Base/Items/Qt/QtBlock.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Qt/QtWidgetAgent.h>
#include <tovi/Base/Items/WidgetAgent.h>

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

namespace tovi {
namespace {

// No view is ever built here, so the items alone decide. The first widget must be deleted after
// the toolbar is gone; the second is on the stack and must not be.
TEST(WidgetAgent, DisposesOfAWidgetItOwnsWhenNoViewTookIt)
{
    QPointer<QWidget> owned = new QWidget;
    QWidget kept;
    {
        test::TestRoot toolbar;
        toolbar.add<WidgetAgent>()->setQtWidget(owned);
        auto* keeper = toolbar.add<WidgetAgent>();
        keeper->setQtWidget(&kept);
        keeper->setTransferOwnership(false);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !owned; }));
}

TEST(QtWidgetAgent, MarksTheWidgetItAdopts)
{
    test::TestRoot toolbar;
    auto* first = toolbar.add<WidgetAgent>();
    QWidget widget;
    first->setQtWidget(&widget);
    first->setTransferOwnership(false);

    auto* agent = new QtWidgetAgent(first);
    // The widget has moved: the item gives up its pointer and the view holds it.
    EXPECT_EQ(first->qtWidget(), nullptr);
    EXPECT_EQ(agent->castQWidget(), &widget);
    EXPECT_EQ(agentOf(&widget), agent);

    // Destroying the view undoes both links, from the widget to the view and from the item to the
    // view.
    agent->destroy();
    EXPECT_EQ(agentOf(&widget), nullptr);
    EXPECT_EQ(first->qtItem(), nullptr);
}

TEST(QtWidgetAgent, LeavesAWidgetThatAnotherAgentCarriesWhereItIs)
{
    test::TestRoot toolbar;
    auto* first = toolbar.add<WidgetAgent>();
    auto* second = toolbar.add<WidgetAgent>();
    QWidget panel;
    QPointer<QWidget> widget = new QWidget;
    first->setQtWidget(widget);
    first->setTransferOwnership(false);
    // Two items may name the same widget; the conflict is settled only when their views are built,
    // and the first view wins.
    second->setQtWidget(widget);
    auto* agent = new QtWidgetAgent(first);
    // The parent serves as a probe: a second view that placed or took out the widget would change
    // it.
    widget->setParent(&panel);

    // The second agent gets none of it: nothing to place, nothing to take out or delete.
    TOVI_EXPECT_WARNING("The widget is carried by another agent already!");
    auto* intruder = new QtWidgetAgent(second);
    EXPECT_EQ(intruder->castQWidget(), nullptr);
    EXPECT_EQ(second->qtWidget(), nullptr);
    intruder->destroy();
    // Lets pending deletions run, so a widget wrongly scheduled for deletion would be gone before
    // the next check.
    QTest::qWait(0);
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->parentWidget(), &panel);
    EXPECT_EQ(agentOf(widget), agent);
    agent->destroy();
    // Ownership was never transferred, so the test deletes the widget itself.
    delete widget;
}

TEST(QtWidgetAgent, ReleasesTheWidgetWhenItsToolbarIsTornDown)
{
    // A host widget placed in a toolbar panel must survive the panel; the agent must not stay.
    QWidget hostWidget;
    QPointer<QWidget> ownedWidget = new QWidget;
    QPointer<QtWidgetAgent> keeper;
    QPointer<QtWidgetAgent> owner;
    {
        // Declared before the toolbar and so destroyed after it. A QWidget deletes its children,
        // so the host's widget, which is on the stack, must have left the panel by then.
        QWidget panel;
        test::TestRoot toolbar;
        auto* kept = toolbar.add<WidgetAgent>();
        kept->setQtWidget(&hostWidget);
        kept->setTransferOwnership(false);
        auto* owned = toolbar.add<WidgetAgent>();
        owned->setQtWidget(ownedWidget);
        keeper = new QtWidgetAgent(kept);
        owner = new QtWidgetAgent(owned);
        hostWidget.setParent(&panel);
        ownedWidget->setParent(&panel);
        // Takes the host's widget out of the panel at once, while the views and the owned widget
        // may go later, which is why the end of the test waits for them.
        toolbar.disconnectFromQtItem();
        EXPECT_EQ(hostWidget.parentWidget(), nullptr);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !keeper && !owner && !ownedWidget; }));
}

// A host keeps its widget in a toolbar, a block or a board row, and the library's view of it goes
// first while the item lives: the widget comes out hidden, and a new view of the item shows it.
TEST(QtWidgetAgent, AWidgetItsHostKeepsOutlivesWhateverViewOfOursDiesFirst)
{
    using Style = AppearanceSetting::EStyle;
    // One place a widget can sit in: how to add its agent there, and which view dies first.
    struct Case {
        const char* place;
        Style style;
        WidgetAgent* (*add)(Toolbar& toolbar);
        // The view to delete; null for the toolbar's own.
        QWidget* (*doomed)(Toolbar& toolbar);
    };
    const Case cases[] = {
        {"grid row", Style::PanelNameValuePairs,
            [](Toolbar& toolbar) {
                return toolbar.addNameValuePairs()->addWidgetAgent(plix::makeOwner<Info>(L"Kept"));
            },
            [](Toolbar&) -> QWidget* { return nullptr; }},
        {"block row", Style::PanelNameValuePairs,
            [](Toolbar& toolbar) {
                return itemCast<WidgetAgent>(toolbar.addBlock()->addNameValuePair(
                    plix::makeOwner<Info>(L"Kept"), EItemType::WidgetAgent, false));
            },
            [](Toolbar& toolbar) -> QWidget* { return itemCast<Block>(toolbar.rawContents().front())->qtItem(); }},
        {"board row", Style::WindowTitleBar,
            [](Toolbar& toolbar) {
                auto* board = toolbar.addContent<DropDownBoard>();
                auto row = plix::makeOwner<WidgetAgent>(board);
                // Taken before the move below, which leaves row empty.
                WidgetAgent* agent = row.get();
                board->addMenuItem(plix::OwnerPtr<Item>(std::move(row)));
                return agent;
            },
            [](Toolbar&) -> QWidget* { return nullptr; }},
    };
    // A grid builds its rows when it is told to, as a panel does once its view exists.
    const auto showToolbar = [](Toolbar& toolbar, QWidget& window) {
        auto* view = new QtToolbar(&toolbar, Direction::Horizontal);
        // The cast gives null for the block and the board, which need no such call.
        if (auto* grid = itemCast<NameValuePairs>(toolbar.rawContents().front()))
            grid->dumpContents();
        view->setParent(&window);
        view->show();
        return view;
    };
    for (const Case& c : cases) {
        test::StyledToolbar bar(c.style);
        WidgetAgent* agent = c.add(*bar.root);
        ASSERT_NE(agent, nullptr) << c.place;
        QPointer<QWidget> kept = new QWidget;
        agent->setQtWidget(kept);
        agent->setTransferOwnership(false);
        QWidget window;
        window.resize(400, 300);
        QtToolbar* view = showToolbar(*bar.root, window);
        window.show();
        // window() climbs the parents to the top, so this shows that the view really placed the
        // widget.
        ASSERT_EQ(kept->window(), &window) << c.place;

        // For "block row" this is the block's own view, and the toolbar's view lives on. The other
        // two cases give null, and the toolbar's view is deleted instead.
        QWidget* doomed = c.doomed(*bar.root);
        delete (doomed ? doomed : static_cast<QWidget*>(view));
        // Records a failure and goes on, so the remaining places are still tried; the checks below
        // would use a deleted widget.
        if (!kept) {
            ADD_FAILURE() << "deleted with the " << c.place;
            continue;
        }
        EXPECT_EQ(kept->parent(), nullptr) << c.place;
        EXPECT_FALSE(kept->isVisible()) << c.place;
        // Delivers deferred deletions now, after which the item must no longer have a view.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_FALSE(agent->hasQtItem()) << c.place;

        if (!doomed) {
            // The toolbar shown anew shows the widget again.
            view = showToolbar(*bar.root, window);
            EXPECT_EQ(kept->window(), &window) << c.place;
            delete view;
            ASSERT_TRUE(kept) << c.place;
        } else {
            // Here the toolbar's view is still alive in the window, so the items are parted from
            // their views before the toolbar is destroyed.
            bar->disconnectFromQtItem();
        }
        // Now the item goes as well, and the widget must outlive it too.
        bar.root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_TRUE(kept) << c.place;
        EXPECT_EQ(kept->parent(), nullptr) << c.place;
        // The test plays the host, so the widget is its own to delete.
        delete kept.data();
    }
}

}  // namespace
}  // namespace tovi
