#include "support/Diagnostics.h"

#include "support/TestItems.h"
#include <tovi/Base/Items/Qt/QtWidgetAgent.h>
#include <tovi/Base/Items/WidgetAgent.h>

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

namespace tovi {
namespace {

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
    EXPECT_EQ(first->qtWidget(), nullptr);
    EXPECT_EQ(agent->castQWidget(), &widget);
    EXPECT_EQ(agentOf(&widget), agent);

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
    second->setQtWidget(widget);
    auto* agent = new QtWidgetAgent(first);
    widget->setParent(&panel);

    // The second agent gets none of it: nothing to place, nothing to take out or delete.
    TOVI_EXPECT_WARNING("The widget is carried by another agent already!");
    auto* intruder = new QtWidgetAgent(second);
    EXPECT_EQ(intruder->castQWidget(), nullptr);
    EXPECT_EQ(second->qtWidget(), nullptr);
    intruder->destroy();
    QTest::qWait(0);
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->parentWidget(), &panel);
    EXPECT_EQ(agentOf(widget), agent);
    agent->destroy();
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
        toolbar.disconnectFromQtItem();
        EXPECT_EQ(hostWidget.parentWidget(), nullptr);
    }
    ASSERT_TRUE(QTest::qWaitFor([&] { return !keeper && !owner && !ownedWidget; }));
}

}  // namespace
}  // namespace tovi
