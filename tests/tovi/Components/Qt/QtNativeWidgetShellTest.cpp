/*
 * Exercises a shell that keeps a native widget in a container and moves that container between
 * host widgets. The fixture makes one native widget and one shell around it, and ends the shell
 * before the widget. Tests call migrateTo() and leaveFrom(), then read parents, sizes and window
 * handles to see who holds what. Some end the host, the shell or an older shell out of turn and
 * check that the native widget and its platform window live on. An expected warning is announced
 * before the call that logs it.
 */
#include "support/Diagnostics.h"

#include <tovi/Components/Qt/QtNativeWidgetShell.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace tovi;
using namespace tovi::test;

namespace {

/// Counts the events that reach it.
class NativeWidget : public QWidget {
public:
    NativeWidget()
    {
        setAttribute(Qt::WA_NativeWindow);
        // Called for its effect: it creates the platform window at once, so windowHandle() is set
        // before the widget is ever shown.
        winId();
    }
    int userEvents = 0;

protected:
    bool event(QEvent* event) override
    {
        userEvents += event->type() == QEvent::User;
        return QWidget::event(event);
    }
};

class QtNativeWidgetShellTest : public ::testing::Test {
protected:
    QtNativeWidgetShellTest()
    {
        // The offscreen platform cannot re-parent or stack native windows, and says so.
        tolerateDiagnostic("This plugin does not support");
        native = new NativeWidget;
        shell = QtNativeWidgetShell::make(native);
    }
    ~QtNativeWidgetShellTest() override
    {
        // The shell has to go while its native widget still exists. Left to the members' own
        // destruction, it would go after the delete below.
        shell.reset();
        delete native.data();
    }

    // Guarded, so that a test can see whether the shell deleted the widget; deleting through it is
    // then a harmless delete of null.
    QPointer<NativeWidget> native;
    plix::OwnerPtr<QtNativeWidgetShell> shell;
};

TEST(QtNativeWidgetShell, IsMadeOnlyForANativeWidget)
{
    QWidget plain;
    EXPECT_FALSE(QtNativeWidgetShell::make(nullptr));
    // A plain widget has no native window of its own. It is refused and also left without a
    // parent.
    EXPECT_FALSE(QtNativeWidgetShell::make(&plain));
    EXPECT_EQ(plain.parentWidget(), nullptr);
    EXPECT_EQ(QtNativeWidgetShell::extractFrom(&plain), nullptr);
    EXPECT_EQ(QtNativeWidgetShell::extractFrom(nullptr), nullptr);
}

TEST_F(QtNativeWidgetShellTest, MovesBetweenHostsOnlyByLeavingFirst)
{
    ASSERT_TRUE(shell);
    QWidget* container = shell->qtWindowContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(QtNativeWidgetShell::extractFrom(container), shell.get());

    QWidget first;
    first.resize(300, 200);
    QWidget second;
    second.resize(500, 400);
    shell->migrateTo(&first);
    EXPECT_TRUE(shell->isInHost());
    EXPECT_EQ(container->parentWidget(), &first);
    EXPECT_EQ(container->geometry(), QRect(0, 0, 300, 200));

    TOVI_EXPECT_WARNING("Failed to migrate to this Qt widget!");
    shell->migrateTo(&second);
    EXPECT_EQ(container->parentWidget(), &first);
    TOVI_EXPECT_WARNING("Failed to leave from the Qt widget!");
    shell->leaveFrom(&second);
    EXPECT_EQ(container->parentWidget(), &first);

    // The container took the host's size once, on migrating, so a later resize of the host leaves
    // it at 300 x 200.
    first.resize(320, 240);
    EXPECT_EQ(container->size(), QSize(300, 200)) << "the host sizes the shell itself";

    shell->leaveFrom(&first);
    EXPECT_FALSE(shell->isInHost());
    EXPECT_EQ(container->parentWidget(), nullptr);
    shell->migrateTo(&second);
    EXPECT_EQ(container->parentWidget(), &second);
    EXPECT_EQ(container->size(), QSize(500, 400));

    QEvent event(QEvent::User);
    shell->forwardEvent(&event);
    EXPECT_EQ(native->userEvents, 1);
    shell->leaveFrom(&second);
}

TEST_F(QtNativeWidgetShellTest, DyingInAHostWarnsAndKeepsTheNativeWidget)
{
    auto host = std::make_unique<QWidget>();
    shell->migrateTo(host.get());
    QPointer<QWidget> container = shell->qtWindowContainer();
    TOVI_EXPECT_WARNING("The program should not reach here! Fix it, soon!");
    // The shell dies without leaveFrom(). The container goes with it, while the native widget
    // comes out parentless with its platform window intact.
    shell.reset();
    EXPECT_TRUE(native);
    EXPECT_EQ(native->parentWidget(), nullptr);
    EXPECT_NE(native->windowHandle(), nullptr);
    EXPECT_FALSE(native->windowFlags() & Qt::FramelessWindowHint) << "it keeps the frame it came with";
    EXPECT_FALSE(container);
}

/// A host that counts the events it watches on other objects.
class WatchingHost : public QWidget {
public:
    int watched = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        watched += event->type() == QEvent::User;
        // False lets the event travel on to the watched object, so that counting does not swallow
        // it.
        return false;
    }
};

TEST_F(QtNativeWidgetShellTest, DyingInAHostTakesAlongWhatItLeftThere)
{
    WatchingHost host;
    // Taken before migrating, as the baseline that the child count must return to once the shell
    // is gone.
    const int children = host.children().size();
    shell->migrateTo(&host);
    QEvent event(QEvent::User);
    QCoreApplication::sendEvent(native, &event);
    ASSERT_EQ(host.watched, 1) << "the host watches the native widget while it holds it";

    TOVI_EXPECT_WARNING("The program should not reach here! Fix it, soon!");
    shell.reset();
    EXPECT_EQ(host.children().size(), children) << "no guard is left behind";
    // A filter still installed would raise the count to 2.
    QCoreApplication::sendEvent(native, &event);
    EXPECT_EQ(host.watched, 1) << "nor the host's watch on the native widget";
}

TEST(QtNativeWidgetShell, SurvivesAHostThatDiesFirst)
{
    tolerateDiagnostic("This plugin does not support");
    // Whatever the host did with the container meanwhile, such as lowering it again.
    for (const bool lowered : {false, true}) {
        QPointer<NativeWidget> widget = new NativeWidget;
        plix::OwnerPtr<QtNativeWidgetShell> shell = QtNativeWidgetShell::make(widget);
        auto host = std::make_unique<QWidget>();
        shell->migrateTo(host.get());
        if (lowered)
            shell->qtWindowContainer()->lower();
        // Deleting the host deletes its child widgets, the container among them, so the shell
        // loses its container without being asked.
        host.reset();
        EXPECT_FALSE(shell->isInHost());
        EXPECT_NE(widget->windowHandle(), nullptr) << lowered;
        TOVI_EXPECT_WARNING("No Qt container!");
        EXPECT_EQ(shell->qtWindowContainer(), nullptr);
        TOVI_EXPECT_WARNING("m_qtWindowContainer为空");
        shell.reset();
        ASSERT_TRUE(widget);
        EXPECT_NE(widget->windowHandle(), nullptr);
        delete widget.data();
    }
}

TEST_F(QtNativeWidgetShellTest, AnOlderShellThatGoesLeavesTheNativeWidgetWithTheNewerOne)
{
    // A host whose shell can no longer move, say after its first host died, makes another one for
    // the same native widget and then lets the older shell go.
    QWidget host;
    host.resize(300, 200);
    host.show();
    // The second shell takes the native widget over while the first one still exists, so ending
    // the first must not pull it out again.
    plix::OwnerPtr<QtNativeWidgetShell> newer = QtNativeWidgetShell::make(native);
    ASSERT_TRUE(newer);
    shell.reset();
    ASSERT_TRUE(native);
    EXPECT_EQ(native->parentWidget(), newer.get());
    newer->migrateTo(&host);
    ASSERT_NE(native->windowHandle(), nullptr);
    EXPECT_NE(native->windowHandle()->parent(), nullptr) << "the native window is in the newer shell's container";
    newer->leaveFrom(&host);
}

TEST_F(QtNativeWidgetShellTest, RefusesToBeParented)
{
    QWidget parent;
    // One message for each setParent() call, counting the one that passes null.
    expectDiagnostic("Do not insert me into the Qt hierarchy!", 2);
    shell->setParent(&parent);
    shell->setParent(nullptr);
    EXPECT_NE(native->windowHandle(), nullptr) << "the native window outlives the mistake";
}

}  // namespace
