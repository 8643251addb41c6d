#include <tovi/Base/TrashBin/QtDeferredDelete.h>

#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace tovi::test {
namespace {

/// Runs what it is given inside an event of its own, so that each call nests one event deeper.
class Nest : public QObject {
public:
    void within(int depth, const std::function<void()>& run)
    {
        m_run = [this, depth, run] { depth > 1 ? within(depth - 1, run) : run(); };
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(this, &event);
    }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::User)
            return QObject::event(event);
        std::function<void()> run = std::move(m_run);
        run();
        return true;
    }

private:
    std::function<void()> m_run;
};

/// Runs `run` from inside a running event loop, then lets the loop idle once more before it ends.
void insideALoop(const std::function<void()>& run)
{
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&] {
        run();
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
    });
    loop.exec();
}

TEST(QtDeferredDelete, AnObjectRetiredDeepInAnEventOutlivesAModalLoopOpenedLaterInTheSameEvent)
{
    QPointer<QObject> retired = new QObject;
    bool aliveAfterTheModalLoop = false;
    insideALoop([&] {
        Nest nest;
        // A host ends a panel three events deep, then shows a modal board from the outer event.
        nest.within(3, [&] { deleteQtObjectLater(retired); });
        QEventLoop modal;
        QTimer::singleShot(10, &modal, &QEventLoop::quit);
        modal.exec();
        aliveAfterTheModalLoop = !retired.isNull();
    });
    EXPECT_TRUE(aliveAfterTheModalLoop) << "deleted inside the modal loop, below which its event still waited";
    EXPECT_TRUE(retired.isNull()) << "not deleted once the outer loop was idle";
}

TEST(QtDeferredDelete, OutsideEveryLoopItIsQtsDeferredDeleteAndAnObjectDeletedMeanwhileIsForgotten)
{
    QPointer<QObject> retired = new QObject;
    deleteQtObjectLater(retired);
    EXPECT_TRUE(retired);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(retired.isNull());

    // Inside a loop the object waits; its parent may take it down first.
    auto* parent = new QObject;
    QPointer<QObject> child = new QObject(parent);
    insideALoop([&] {
        deleteQtObjectLater(child);
        delete parent;
    });
    EXPECT_TRUE(child.isNull());
    deleteQtObjectLater(nullptr);
}

}  // namespace
}  // namespace tovi::test
