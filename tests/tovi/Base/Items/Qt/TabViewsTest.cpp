#include "ViewFixture.h"
#include "support/Wait.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Qt/QtTab.h>
#include <tovi/Base/Items/Qt/QtTabBar.h>
#include <tovi/Base/Items/TabBar.h>

#include <QEventLoop>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include <functional>
#include <utility>

namespace tovi {
namespace {

/// A host that does something of its own while it answers a press on a tab (once: the press
/// reports the tab as no longer hovered) or a tab dragged off the row.
struct MeddlingHost : test::ViewEvents {
    std::function<void()> whenPressed;
    std::function<bool(Tab*)> whenDraggedOff;

    void onHovered(Item* item, bool hovered, void* view) override
    {
        ViewEvents::onHovered(item, hovered, view);
        if (!hovered && whenPressed)
            std::exchange(whenPressed, nullptr)();
    }
    bool onDragOff(Tab* tab) override
    {
        ViewEvents::onDragOff(tab);
        return whenDraggedOff ? whenDraggedOff(tab) : tearOff;
    }
};

/// Moves the mouse over `bar` to `position` with the left button held.
void dragTo(QWidget* bar, QPoint position)
{
    QMouseEvent move(
        QEvent::MouseMove, position, bar->mapToGlobal(position), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
}

class TabViewsTest : public test::ViewFixture {
protected:
    TabViewsTest() : ViewFixture(AppearanceSetting::EStyle::ViewTabBar) { }

    Tab* add(const wchar_t* caption, std::vector<const Info*> buttons = {})
    {
        if (buttons.empty())
            buttons = {&icon, &close};
        return bar->addTab(caption, buttons, plix::Any(), L"");
    }

    Info icon {L"", L"", L":/images/File"};
    Info close {L"", L"", L":/images/Close"};
    TabBar* bar = toolbar.addTabBar();
};

TEST_F(TabViewsTest, SelectingATabHighlightsIt)
{
    add(L"Plan");
    Tab* tab = add(L"Section");
    place(new QtTabBar(bar));
    QtTab* view = tab->qtItem();
    ASSERT_NE(nullptr, view);
    const QString idle = view->styleSheet();
    bar->setCurrentIndex(1, false);
    EXPECT_TRUE(tab->selected());
    EXPECT_NE(idle, view->styleSheet());
    bar->setCurrentIndex(0, false);
    EXPECT_EQ(idle, view->styleSheet());
}

TEST_F(TabViewsTest, HoveringATabIsReported)
{
    Tab* tab = add(L"Plan");
    place(new QtTabBar(bar));
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(tab->qtItem(), &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(tab->qtItem(), &leave);
    EXPECT_EQ(std::vector<bool>({true, false}), handler.hovers);
}

TEST_F(TabViewsTest, AnUnworkableBarIgnoresHovering)
{
    Tab* tab = add(L"Plan");
    place(new QtTabBar(bar));
    const QString idle = tab->qtItem()->styleSheet();
    QEvent enter(QEvent::Enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(tab->qtItem(), &enter);
    EXPECT_NE(idle, tab->qtItem()->styleSheet()) << "a workable tab lights up under the mouse";
    QApplication::sendEvent(tab->qtItem(), &leave);
    EXPECT_EQ(idle, tab->qtItem()->styleSheet());

    bar->setWorkable(false);
    const QString before = tab->qtItem()->styleSheet();
    QApplication::sendEvent(tab->qtItem(), &enter);
    EXPECT_EQ(before, tab->qtItem()->styleSheet());
}

TEST_F(TabViewsTest, TheCloseButtonOnlyReports)
{
    Tab* tab = add(L"Plan");
    place(new QtTabBar(bar));
    auto* closeButton = tab->qtItem()->findChild<QtTabCloseButton*>(QStringLiteral("tab_close_button"));
    ASSERT_NE(nullptr, closeButton);
    int emitted = 0;
    QObject::connect(tab->qtItem(), &QtTab::onCloseTab, [&](Tab*) { ++emitted; });
    closeButton->click();
    EXPECT_EQ(1, emitted);
    EXPECT_EQ(std::vector<Tab*>({tab}), handler.closedTabs);
    EXPECT_EQ(std::vector<Tab*>({tab}), bar->rawTabs());
}

TEST_F(TabViewsTest, NamesShowAsPlainTextAndTooltipsFollowRenames)
{
    Tab* tab = add(L"<b>Plan</b>");
    place(new QtTabBar(bar));
    auto* caption = tab->qtItem()->findChild<QtTabCaption*>(QStringLiteral("tab_caption"));
    ASSERT_NE(nullptr, caption);
    EXPECT_EQ(Qt::PlainText, caption->textFormat());
    tab->setToolTip(L"<i>Level 1</i>");
    EXPECT_EQ(Qt::convertFromPlainText(QStringLiteral("<i>Level 1</i>")), tab->qtItem()->toolTip());
    tab->setToolTip(L"Level 2 & 3");
    EXPECT_EQ(QStringLiteral("Level 2 & 3"), tab->qtItem()->toolTip());
}

TEST_F(TabViewsTest, ATabWithoutPicturesStillShows)
{
    Tab* tab = add(L"Plan", {nullptr});
    place(new QtTabBar(bar));
    ASSERT_NE(nullptr, tab->qtItem());
    auto* picture = tab->qtItem()->findChild<QtTabIcon*>(QStringLiteral("tab_icon"));
    ASSERT_NE(nullptr, picture);
    EXPECT_TRUE(picture->pixmap(Qt::ReturnByValue).isNull());
    tab->qtItem()->repaint();
}

TEST_F(TabViewsTest, AClickSelectsAfterTheDelayAndAClickOnTheCurrentTabReportsAgain)
{
    add(L"Plan");
    Tab* second = add(L"Section");
    auto* view = place(new QtTabBar(bar));
    QTest::mouseClick(view, Qt::LeftButton, {}, second->qtItem()->geometry().center());
    TOVI_WAIT_FOR((bar->currentIndex()) == (1));
    TOVI_WAIT_FOR((handler.tabIndexChanges) == (1));
    QTest::mouseClick(view, Qt::LeftButton, {}, second->qtItem()->geometry().center());
    TOVI_WAIT_FOR((handler.tabIndexChanges) == (2));
    QTest::qWait(300);
    EXPECT_EQ(handler.tabIndexChanges, 2) << "each click is reported once, by whichever timer decides first";
}

TEST_F(TabViewsTest, APressFindsItsTabAgainAfterTheHostClosedAnotherOne)
{
    Tab* first = add(L"Plan");
    Tab* pressed = add(L"Section");
    Tab* last = add(L"Elevation");
    auto* view = place(new QtTabBar(bar));
    MeddlingHost host;
    toolbar.setEventHandler(&host);
    // A host that ends a preview tab when the user presses another one.
    host.whenPressed = [&] { bar->removeTab(first); };
    const QPoint centre = pressed->qtItem()->geometry().center();
    QTest::mouseClick(view, Qt::LeftButton, {}, centre);
    TOVI_WAIT_FOR(host.tabIndexChanges >= 1);
    EXPECT_EQ(pressed, bar->currentTab()) << "not the tab that took the pressed one's old place";
    EXPECT_TRUE(pressed->selected());
    EXPECT_FALSE(last->selected());
}

TEST_F(TabViewsTest, AHostThatClosesTheBarsViewWhenATabLeavesTheRowEndsTheDrag)
{
    add(L"Plan");
    Tab* dragged = add(L"Section");
    add(L"Elevation");
    QPointer<QtTabBar> view = place(new QtTabBar(bar));
    MeddlingHost host;
    toolbar.setEventHandler(&host);
    // It tears nothing off: it closes the panel that shows the bar, and says so.
    host.whenDraggedOff = [&](Tab*) {
        delete view.data();
        return false;
    };
    const QPoint centre = dragged->qtItem()->geometry().center();
    QTest::mousePress(view, Qt::LeftButton, {}, centre);
    dragTo(view, centre + QPoint(30, 200));
    EXPECT_EQ(1, host.dragOffs);
    EXPECT_TRUE(view.isNull());
    EXPECT_EQ(nullptr, bar->qtItem());
    EXPECT_EQ(3u, bar->rawTabs().size());
}

TEST_F(TabViewsTest, ATabTornOffInTheHostsOwnDragLoopLeavesNoOtherTabCurrentUnannounced)
{
    add(L"Plan");
    Tab* torn = add(L"Section");
    add(L"Elevation");
    auto* view = place(new QtTabBar(bar));
    bar->setCurrentIndex(0, false);
    MeddlingHost host;
    toolbar.setEventHandler(&host);
    // The host takes the tab into a window of its own and runs its drag until the drop, which
    // comes later than the press's click-or-drag decision.
    host.whenDraggedOff = [&](Tab* tab) {
        bar->removeTab(tab);
        QEventLoop drag;
        QTimer::singleShot(300, &drag, &QEventLoop::quit);
        drag.exec();
        return true;
    };
    const QPoint centre = torn->qtItem()->geometry().center();
    QTest::mousePress(view, Qt::LeftButton, {}, centre);
    dragTo(view, centre + QPoint(0, 200));
    ASSERT_EQ(1, host.dragOffs);
    EXPECT_EQ(-1, bar->currentIndex()) << "the tab that took the torn tab's place became current";
    EXPECT_EQ(0, host.tabIndexChanges);
}

/// Five tabs in a bar whose room the test sets; the row first has room for three.
class TabOverflowTest : public TabViewsTest {
protected:
    TabOverflowTest()
    {
        for (const wchar_t* caption : {L"Plan", L"Section", L"Elevation", L"Detail", L"Roof"})
            tabs.push_back(add(caption));
        view = place(new QtTabBar(bar));
        room = widthOf(0) + widthOf(1) + widthOf(2) + widthOf(3) / 2;
        bar->setRoom({[this] { return room; }, [this](TabBar*) { ++fitted; }});
    }

    int widthOf(int position) const { return std::min(tabs[position]->qtItem()->sizeHint().width(), 320); }
    /// The tabs whose widgets the row shows, and checks that those left out are truly out.
    std::vector<Tab*> shown() const
    {
        std::vector<Tab*> result;
        for (QtTab* one : view->shownTabs()) {
            EXPECT_FALSE(one->isHidden());
            result.push_back(one->item());
        }
        for (QtTab* one : view->hiddenTabs()) {
            EXPECT_TRUE(one->isHidden());
            EXPECT_EQ(-1, view->layout()->indexOf(one));
            EXPECT_FALSE(one->item()->selected());
        }
        return result;
    }
    std::vector<Tab*> tabsAt(std::initializer_list<int> positions) const
    {
        std::vector<Tab*> result;
        for (int position : positions)
            result.push_back(tabs[position]);
        return result;
    }

    std::vector<Tab*> tabs;
    QtTabBar* view = nullptr;
    int room = 0;
    int fitted = 0;
};

TEST_F(TabOverflowTest, TheRowKeepsTheFirstTabsThatFitAndTakesTheOthersBackWhenThereIsRoom)
{
    EXPECT_EQ(tabsAt({0, 1, 2}), shown());
    EXPECT_EQ(1, fitted);
    EXPECT_EQ(tabsAt({3, 4}).size(), size_t(view->hiddenTabs().size()));
    EXPECT_EQ(widthOf(3), tabs[3]->tabWidth()) << "a tab left out measures as it would in the row";

    room += widthOf(3);
    view->fitTabs();
    EXPECT_EQ(tabsAt({0, 1, 2, 3}), shown());
    bar->removeTab(tabs[0]);
    EXPECT_EQ(tabsAt({1, 2, 3, 4}), shown()) << "a closed tab makes room";
    room = 0;
    view->fitTabs();
    EXPECT_EQ(tabsAt({1}), shown()) << "the first tab shows even in no room at all";
    room = 100000;
    bar->deactivateTab(tabs[1]);
    EXPECT_EQ(tabsAt({2, 3, 4}), shown());
}

TEST_F(TabOverflowTest, WithARoomTheRowAsksForNoMoreWidthThanItsFirstTab)
{
    // Grown to take every tab, as a window is maximised, the row must still let its window shrink
    // back, leaving tabs out again.
    room = 100000;
    view->fitTabs();
    ASSERT_EQ(tabs, shown());
    EXPECT_EQ(view->minimumSizeHint().width(), widthOf(0));
}

TEST_F(TabViewsTest, ARoomThatClosesATabWhileTheRowIsBuiltLeavesTheRowToTheOthers)
{
    std::vector<Tab*> tabs;
    for (const wchar_t* caption : {L"Plan", L"Section", L"Elevation"})
        tabs.push_back(add(caption));
    bool closed = false;
    bar->setRoom({[&] {
                      if (!closed) {
                          closed = true;
                          bar->removeTab(tabs[1]);
                      }
                      return 100000;
                  },
        nullptr});
    auto* view = place(new QtTabBar(bar));
    EXPECT_EQ((std::vector<Tab*> {tabs[0], tabs[2]}), bar->rawTabs());
    EXPECT_EQ(2, view->shownTabs().size());
}

TEST_F(TabOverflowTest, ACurrentTabLeftOutTakesTheLastPlaceOfTheRowAndKeepsItsIndex)
{
    bar->setCurrentIndex(4, true);
    EXPECT_EQ(1, handler.tabIndexChanges);
    EXPECT_EQ(tabs, bar->rawTabs()) << "the bar keeps the host's order";
    EXPECT_EQ(4, bar->currentIndex()) << "the index a host sets is the one it reads back";
    EXPECT_EQ(tabs[4], bar->currentTab());
    EXPECT_EQ(tabsAt({0, 1, 4}), shown());
    EXPECT_TRUE(tabs[4]->selected());
    EXPECT_EQ(4, tabs[4]->index());

    // The item's current tab, not a row position, is what the view re-reads.
    view->refresh(QtItem::eSelection);
    EXPECT_EQ(tabsAt({0, 1, 4}), shown());
    EXPECT_TRUE(tabs[4]->selected());
    EXPECT_EQ(4, bar->currentIndex());

    // It keeps its place while another tab is current, until another tab is brought in.
    bar->setCurrentIndex(1, true);
    EXPECT_EQ(tabsAt({0, 1, 4}), shown()) << "the row does not change under a click on another tab";
    EXPECT_TRUE(tabs[1]->selected());
    EXPECT_FALSE(tabs[4]->selected());
    bar->setCurrentIndex(3, true);
    EXPECT_EQ(tabsAt({0, 1, 3}), shown());
    bar->removeTab(tabs[3]);
    tabs.erase(tabs.begin() + 3);
    EXPECT_EQ(tabsAt({0, 1, 2}), shown()) << "a closed guest gives its place back to the bar's order";

    // A wide tab pushes out as many tabs before it as it needs.
    Tab* wide = add(L"A rather long caption for a view of the second floor");
    room = widthOf(0) + std::min(wide->qtItem()->sizeHint().width(), 320);
    bar->setCurrentIndex(4, false);
    EXPECT_EQ((std::vector<Tab*> {tabs[0], tabs[1], tabs[2], tabs[3], wide}), bar->rawTabs());
    EXPECT_EQ((std::vector<Tab*> {tabs[0], wide}), shown());
    EXPECT_EQ(4, bar->currentIndex());
}

TEST_F(TabOverflowTest, ARoomWhoseAnswerClosesATabFitsTheTabsThatAreLeft)
{
    // A host whose view closed meanwhile closes its tab first when it is asked for the room.
    bar->setRoom({[this] {
                      if (bar->rawTabs().size() == 5u)
                          bar->removeTab(tabs[4]);
                      return room;
                  },
        nullptr});
    tabs.pop_back();
    EXPECT_EQ(tabs, bar->rawTabs());
    EXPECT_EQ(tabsAt({0, 1, 2}), shown());
    EXPECT_EQ(1, view->hiddenTabs().size());
}

TEST_F(TabOverflowTest, ARoomThatEndsTheBarsViewWhenToldOfTheFitEndsTheRefreshThere)
{
    const QPointer<QtTabBar> watched(view);
    bool ending = false;
    bar->setRoom({[this] { return room; },
        [this, &ending](TabBar*) {
            if (!ending)
                return;
            delete view;
            view = nullptr;
        }});
    ASSERT_TRUE(watched);
    ending = true;
    watched->refresh(QtItem::eSelection);
    EXPECT_FALSE(watched);
    EXPECT_EQ(bar->qtItem(), nullptr);
}

TEST_F(TabOverflowTest, ALongerCaptionPushesTheLastTabOut)
{
    tabs[1]->setCaption(L"Section through the stair");
    TOVI_WAIT_FOR((shown()) == (tabsAt({0, 1})));
    tabs[1]->setCaption(L"S");
    TOVI_WAIT_FOR((shown()) == (tabsAt({0, 1, 2})));
}

TEST_F(TabViewsTest, WithoutRoomEveryTabStaysInTheRow)
{
    for (int count = 0; count < 12; ++count)
        add(L"A view with a long caption");
    auto* view = place(new QtTabBar(bar));
    view->fitTabs();
    EXPECT_EQ(12, view->shownTabs().size());
    EXPECT_TRUE(view->hiddenTabs().isEmpty());
}

}  // namespace
}  // namespace tovi
