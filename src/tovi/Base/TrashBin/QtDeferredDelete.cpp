#include <tovi/Base/TrashBin/QtDeferredDelete.h>

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QWidget>

#include <utility>
#include <vector>

namespace tovi {

namespace {

/// What waits for the outermost event loop to be idle. A child of the application object, so it
/// goes with it.
class WaitingDeletes : public QObject {
public:
    static WaitingDeletes& get()
    {
        static QPointer<WaitingDeletes> s_instance;
        if (!s_instance)
            s_instance = new WaitingDeletes;
        return *s_instance;
    }

    void add(QObject* object) { m_objects.emplace_back(object); }

private:
    WaitingDeletes() : QObject(QCoreApplication::instance())
    {
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            &WaitingDeletes::deleteIfIdle);
        connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &WaitingDeletes::handOver);
    }

    /// Only the outermost loop counts as idle: a nested one may wait with events below it.
    void deleteIfIdle()
    {
        if (m_objects.empty() || QThread::currentThread()->loopLevel() > 1)
            return;
        // A destructor may ask for more deletes: they wait for the next idle moment.
        for (QPointer<QObject>& object : std::exchange(m_objects, {}))
            delete object.data();
    }

    /// The application's loop has ended: its last deferred deletes take what is left.
    void handOver()
    {
        for (QPointer<QObject>& object : std::exchange(m_objects, {}))
            if (object)
                object->deleteLater();
    }

    std::vector<QPointer<QObject>> m_objects;
};

}  // namespace

void deleteQtObjectLater(QObject* object)
{
    if (!object)
        return;
    // A widget that joined a shown layout has a show queued for the next turn of the event loop;
    // taken out of its parent before that turn, it would come up as a window of its own.
    if (object->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(object);
        if (!widget->parentWidget())
            widget->hide();
    }
    if (!QCoreApplication::instance() || QThread::currentThread()->loopLevel() == 0
        || object->thread() != QThread::currentThread()) {
        object->deleteLater();
        return;
    }
    WaitingDeletes::get().add(object);
}

}  // namespace tovi
