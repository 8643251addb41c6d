#pragma once

#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <QObject>

#include <list>

namespace tovi {

class Trash;

/// The one bin of the process, behind `Trash::discard`. It owns what it is given and deletes each
/// object, oldest first, once the object allows it. A coarse one-second timer drives the passes; it
/// runs only while the bin holds something, and a tick while a command is executing does nothing.
/// What is discarded before the application object exists waits for it.
/// At unload everything left is deleted without asking.
class TOVI_EXPORT TrashBin : public QObject {
public:
    /// The bin, made on first use.
    static TrashBin& get();

    /// Takes ownership of `trash`. Null or an object already discarded warns "An invalid trash!"
    /// and answers false.
    bool discard(Trash* trash);
    /// One pass: deletes every object that allows it. Answers whether the bin is empty afterwards.
    /// A pass may be run from a destructor that another pass called; it leaves the object being
    /// deleted to the outer pass.
    bool clear();

protected:
    void timerEvent(QTimerEvent* event) override;

private:
    TrashBin() = default;
    ~TrashBin() override;

    /// Starts the timer if the bin holds something and none runs; before the application object
    /// exists, once it does.
    void startPasses();

    static constexpr int kPassInterval = 1000;  // milliseconds

    std::list<plix::OwnerPtr<Trash>> m_trash;
    int m_timerId = 0;
    bool m_waitingForApplication = false;
};

}  // namespace tovi
