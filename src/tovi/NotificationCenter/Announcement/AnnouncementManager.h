#pragma once

#include <tovi/Export.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>

#include <plix/OwnerPtr.h>

#include <QCoreApplication>
#include <QPointer>

#include <deque>
#include <string>

namespace tovi {

class Fall;
class HighDegreeAnnouncement;
class LowDegreeAnnouncement;
class MessageBoard;
class MidDegreeAnnouncement;

/// Shows the announcements sent on `eInput`: a low one as a card on the low fall (dropped when
/// the newest card shows the same text; at the limit the oldest card goes at once first), a high
/// one as a modal message board, a mid one not at all. One instance lives from load to unload.
/// Before the `QApplication` exists nothing is shown: each announcement then warns and is dropped.
///
/// A card's show runs pending events, which may bring further announcements; those wait and are
/// shown, in order, once the current one is up. Each high announcement owns its board until the
/// board closes; only then does it become the last board, replacing the one before.
class TOVI_EXPORT AnnouncementManager : public INotificationCenterEventHandler {
public:
    AnnouncementManager();
    ~AnnouncementManager() override;
    AnnouncementManager(const AnnouncementManager&) = delete;
    AnnouncementManager& operator=(const AnnouncementManager&) = delete;

    /// The instance made at load; null before and after.
    static AnnouncementManager* get();

    void setDuration(int milliseconds);
    int duration() const { return m_duration; }
    void setSpeed(int milliseconds);
    int speed() const { return m_speed; }
    /// The most low cards on screen; negative for no limit, 0 behaves like 1.
    void setLowAnnouncementLimit(int limit) { m_lowLimit = limit; }
    void setMidAnnouncementLimit(int limit) { m_midLimit = limit; }

    Fall* lowFall() const { return m_lowFall.get(); }
    MessageBoard* lastMessageBoard() const { return m_messageBoard.get(); }
    /// Destroys every card at once, as at quitting.
    void clear();

protected:
    void onEvent(INotificationCenterEventArgs* args) override;

private:
    struct LowCard {
        std::wstring text;
        std::wstring iconDir;
        bool hasCloseButton = false;
        bool showAsTop = false;
    };

    void addLowAnnouncement(const LowDegreeAnnouncement* announcement);
    void addMidAnnouncement(const MidDegreeAnnouncement*) { }
    void showHighAnnouncement(const HighDegreeAnnouncement* announcement);
    void showLowCard(const LowCard& card);

    plix::OwnerPtr<Fall> m_lowFall;
    plix::OwnerPtr<Fall> m_midFall;
    int m_lowLimit = 3;
    int m_midLimit = 5;
    plix::OwnerPtr<MessageBoard> m_messageBoard;
    int m_duration = 500;
    int m_speed = 3000;
    bool m_showingLow = false;
    std::deque<LowCard> m_waitingLow;
    /// The application whose quit clears the cards.
    QPointer<QCoreApplication> m_quitHookedTo;
};

}  // namespace tovi
