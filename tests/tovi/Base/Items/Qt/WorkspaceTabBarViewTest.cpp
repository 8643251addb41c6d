#include "ViewFixture.h"
#include "support/Diagnostics.h"

#include <tovi/Base/Items/Qt/QtWorkspaceTabBar/QtWorkspaceTabBar.h>
#include <tovi/Base/Items/WorkspaceTabBar.h>

#include <plix/Translator.h>

#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTranslator>

namespace tovi {
namespace {

class WorkspaceTabBarViewTest : public test::ViewFixture {
protected:
    WorkspaceTabBarViewTest() : ViewFixture(AppearanceSetting::EStyle::MainTitleBar) { }

    QtWorkspaceTabBar* makeBar(int count, const wchar_t* caption = nullptr)
    {
        for (int index = 0; index < count; ++index) {
            WorkspaceTab* tab = bar->addWorkspaceTab();
            tab->setCaption(caption ? caption : (L"Space " + std::to_wstring(index)));
            tab->setWorkspaceKey(L"key" + std::to_wstring(index));
        }
        bar->setCurrentIndex(0, false);
        return place(new QtWorkspaceTabBar(bar));
    }

    WorkspaceTabBar* bar = toolbar.addWorkspaceTabBar();
};

TEST_F(WorkspaceTabBarViewTest, SixteenPlacesThenAMoreButton)
{
    struct Case {
        int tabs;
        int placed;
        int listed;
        bool more;
    };
    for (Case c : {Case {15, 15, 0, false}, Case {16, 16, 1, true}, Case {20, 16, 5, true}}) {
        toolbar.disconnectFromQtItem();
        toolbar.clearContents();
        bar = toolbar.addWorkspaceTabBar();
        QtWorkspaceTabBar* view = makeBar(c.tabs);
        EXPECT_EQ(c.placed, view->placedTabs().size()) << c.tabs << " tabs";
        EXPECT_EQ(c.listed, view->hiddenTabs().size()) << c.tabs << " tabs";
        EXPECT_EQ(c.more, view->moreButton() != nullptr) << c.tabs << " tabs";
        int visible = 0;
        for (WorkspaceTab* tab : bar->rawTabs())
            visible += tab->qtItem()->isVisible() ? 1 : 0;
        EXPECT_EQ(c.placed, visible);
        if (c.tabs == 20) {
            // Showing a workspace that has no place does not lay its tab over the first one.
            bar->workspaceTabAt(17)->setVisible(false);
            bar->workspaceTabAt(17)->setVisible(true);
            EXPECT_FALSE(bar->workspaceTabAt(17)->qtItem()->isVisible());
            EXPECT_EQ(17, bar->currentIndex());
        }
        delete view;
    }
}

TEST_F(WorkspaceTabBarViewTest, NeighboursInterlockByTheirHeight)
{
    QtWorkspaceTabBar* view = makeBar(3);
    const QList<QtWorkspaceTab*>& tabs = view->placedTabs();
    for (int index = 1; index < tabs.size(); ++index)
        EXPECT_EQ(tabs[index - 1]->geometry().right() + 1 - tabs[index - 1]->height(), tabs[index]->x());
}

TEST_F(WorkspaceTabBarViewTest, AVetoedClickChangesNothing)
{
    QtWorkspaceTabBar* view = makeBar(4);
    handler.approveSwitching = false;
    QtWorkspaceTab* target = bar->workspaceTabAt(2)->qtItem();
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(target->width() / 2, target->height() / 2));
    EXPECT_EQ(0, bar->currentIndex());
    EXPECT_TRUE(bar->workspaceTabAt(0)->qtItem()->isSelected());
    EXPECT_FALSE(target->isSelected());
    EXPECT_TRUE(handler.workspaceIndexes.empty());

    handler.approveSwitching = true;
    QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(target->width() / 2, target->height() / 2));
    EXPECT_EQ(2, bar->currentIndex());
    EXPECT_TRUE(target->isSelected());
    EXPECT_FALSE(bar->workspaceTabAt(0)->qtItem()->isSelected());
    EXPECT_EQ(std::vector<int>({2}), handler.workspaceIndexes);
    (void)view;
}

TEST_F(WorkspaceTabBarViewTest, ATabLightsUpUnderThePointerUnlessItsBarIsDisabled)
{
    QtWorkspaceTabBar* view = makeBar(3);
    QtWorkspaceTab* tab = bar->workspaceTabAt(1)->qtItem();
    const auto hover = [tab](QEvent::Type type) {
        QEvent event(type);
        QApplication::sendEvent(tab, &event);
        return tab->grab().toImage();
    };
    const QImage resting = tab->grab().toImage();
    EXPECT_NE(hover(QEvent::Enter), resting);
    EXPECT_EQ(hover(QEvent::Leave), resting);

    view->setEnabled(false);
    const QImage disabled = tab->grab().toImage();
    EXPECT_EQ(hover(QEvent::Enter), disabled);
    EXPECT_EQ(hover(QEvent::Leave), disabled);
}

TEST_F(WorkspaceTabBarViewTest, AWorkspaceChosenFromTheMoreMenuIsAskedForToo)
{
    // The offscreen platform cannot raise a menu or give it the keyboard.
    test::tolerateDiagnostic("This plugin does not support");
    QtWorkspaceTabBar* view = makeBar(20);
    const auto choose = [&](int index) {
        view->moreButton()->click();
        QMenu* menu = view->moreMenu();
        ASSERT_NE(nullptr, menu);
        for (QAction* action : menu->actions())
            if (action->data().toInt() == index)
                emit menu->triggered(action);
        menu->hide();
    };
    handler.approveSwitching = false;
    choose(18);
    EXPECT_EQ(0, bar->currentIndex());
    EXPECT_TRUE(handler.workspaceIndexes.empty());
    EXPECT_EQ(bar->workspaceTabAt(15)->qtItem(), view->placedTabs().last()) << "a refused pick changes no place";

    handler.approveSwitching = true;
    choose(18);
    EXPECT_EQ(18, bar->currentIndex());
    EXPECT_EQ(std::vector<int>({18}), handler.workspaceIndexes);
    EXPECT_EQ(bar->workspaceTabAt(18)->qtItem(), view->placedTabs().last());
}

TEST_F(WorkspaceTabBarViewTest, ATabChosenFromTheMoreMenuTakesTheLastPlaceAndHidesTheOneThatHadIt)
{
    test::tolerateDiagnostic("This plugin does not support");
    QtWorkspaceTabBar* view = makeBar(20);
    const auto choose = [&](int index) {
        view->moreButton()->click();
        QMenu* menu = view->moreMenu();
        ASSERT_NE(nullptr, menu);
        for (QAction* action : menu->actions())
            if (action->data().toInt() == index)
                emit menu->triggered(action);
        menu->hide();
    };
    const auto shown = [&](int index) { return bar->workspaceTabAt(index)->qtItem()->isVisible(); };
    ASSERT_TRUE(shown(15));
    ASSERT_FALSE(shown(18));

    choose(18);
    EXPECT_TRUE(shown(18));
    EXPECT_FALSE(shown(15));
    choose(15);
    EXPECT_TRUE(shown(15));
    EXPECT_FALSE(shown(18));
    EXPECT_EQ(15, bar->currentIndex());
}

TEST_F(WorkspaceTabBarViewTest, ALongCaptionWidensItsTab)
{
    QtWorkspaceTabBar* view = makeBar(2);
    QtWorkspaceTab* tab = view->placedTabs()[1];
    const int before = tab->width();
    tab->setText(QStringLiteral("A workspace with a very long caption indeed"));
    EXPECT_GT(tab->width(), before);
}

TEST_F(WorkspaceTabBarViewTest, CaptionsComeOutInTheLoadedLanguage)
{
    struct English : QTranslator {
        QString translate(const char* context, const char* source, const char*, int) const override
        {
            const bool ours = QByteArray(context) == "ZantheraFramework";
            return ours && QString::fromUtf8(source) == QStringLiteral("开始") ? QStringLiteral("Home") : QString();
        }
    } english;
    plix::TranslatorManager::Get()->Add(&english);
    QtWorkspaceTabBar* view = makeBar(2, L"开始");
    plix::TranslatorManager::Get()->Remove(&english);
    EXPECT_EQ(QStringLiteral("Home"), view->placedTabs()[0]->text());
    // The item keeps the file's text, which is the key of the translation.
    EXPECT_EQ(L"开始", bar->workspaceTabAt(0)->caption());
}

TEST_F(WorkspaceTabBarViewTest, ABarWithoutItsStyleStillShowsItsTabs)
{
    toolbar.changeAppearanceSetting(
        [](AppearanceSetting* appearance) { appearance->setStyle(AppearanceSetting::EStyle::BottomToolbar); });
    QtWorkspaceTabBar* view = makeBar(3, L"A");
    EXPECT_EQ(24, view->height());
    EXPECT_EQ(96, view->placedTabs()[0]->width());
    view->repaint();
}

}  // namespace
}  // namespace tovi
