#include <tovi/Base/TrashBin/TrashBin.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/TrashBin/Trash.h>
#include <tovi/Util/Utility/Utility.h>

#include <QCoreApplication>
#include <QTimerEvent>

#include <utility>

namespace tovi {

TrashBin& TrashBin::get()
{
    static TrashBin bin;
    return bin;
}

TrashBin::~TrashBin()
{
    // Deleted one by one, so that an object discarded by another's destructor is reached too.
    while (!m_trash.empty()) {
        plix::OwnerPtr<Trash> trash = std::move(m_trash.front());
        m_trash.pop_front();
    }
}

bool TrashBin::discard(Trash* trash)
{
    TOVI_CHECK(trash && !trash->isDiscarded(), "An invalid trash!", return false);
    m_trash.emplace_back(trash);
    startPasses();
    return true;
}

void TrashBin::startPasses()
{
    if (m_timerId != 0 || m_trash.empty())
        return;
    if (QCoreApplication::instance()) {
        m_timerId = startTimer(kPassInterval, Qt::CoarseTimer);
        return;
    }
    // No timer runs before the application object: its constructor starts the passes.
    if (std::exchange(m_waitingForApplication, true))
        return;
    qAddPreRoutine([] { get().startPasses(); });
}

bool TrashBin::clear()
{
    for (auto entry = m_trash.begin(); entry != m_trash.end();) {
        // An empty entry is an object that an outer pass is deleting: the outer pass unlinks it.
        if (!*entry || !(*entry)->onAllowToDelete()) {
            ++entry;
            continue;
        }
        // Deleted before its entry is unlinked, so that what its destructor discards onto the end
        // of the list is still ahead of the walk.
        entry->reset();
        entry = m_trash.erase(entry);
    }
    return m_trash.empty();
}

void TrashBin::timerEvent(QTimerEvent* event)
{
    TOVI_CHECK(event->timerId() == m_timerId, "An unknown timer ID!", return );
    if (Utility::isExecutingCommand())
        return;
    if (clear()) {
        killTimer(m_timerId);
        m_timerId = 0;
    }
}

}  // namespace tovi
