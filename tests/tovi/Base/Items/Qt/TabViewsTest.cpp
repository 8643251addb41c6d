#include "ViewFixture.h"
#include "support/Wait.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Qt/QtTab.h>
#include <tovi/Base/Items/Qt/QtTabBar.h>
#include <tovi/Base/Items/TabBar.h>

#include <QTest>

namespace tovi {
namespace {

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
    bar->setWorkable(false);
    const QString before = tab->qtItem()->styleSheet();
    QEvent enter(QEvent::Enter);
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
    TOVI_WAIT_FOR((handler.tabIndexChanges) == (2));
    QTest::mouseClick(view, Qt::LeftButton, {}, second->qtItem()->geometry().center());
    TOVI_WAIT_FOR((handler.tabIndexChanges) == (4));
}

}  // namespace
}  // namespace tovi
