/*
 * Wraps a text, a level and a top flag in a `LowDegreeAnnouncement` and sends it through the
 * `NotificationCenter`; the object makes itself the current `AnnouncementInterface` for as long as
 * it lives.
 */
#include "AnnouncementImpl.h"

#include <tovi/Base/Check.h>
#include <tovi/NotificationCenter/Announcement/Announcement.h>
#include <tovi/NotificationCenter/EventArgs/AnnouncementEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <plix/Translator.h>

namespace tovi {

AnnouncementImpl::AnnouncementImpl()
{
    SetInterface(this);
}

AnnouncementImpl::~AnnouncementImpl()
{
    // Another object may have registered itself since; its registration has to stay, so the slot
    // is cleared only while it still holds this one.
    if (AnnouncementInterface::Get() == this)
        SetInterface(nullptr);
}

void AnnouncementImpl::PostLowAnnouncement(const std::wstring& text, Level level, bool showAsTop)
{
    auto announcement = plix::makeOwner<LowDegreeAnnouncement>();
    announcement->setLevel(AnnouncementLevel(level));
    announcement->setText(plix::TranslatorManager::Get()->Translate("ZantheraFramework", text));
    announcement->setShowAsTop(showAsTop);
    NotificationCenter* center = NotificationCenter::get();
    TOVI_CHECK(center, "NotificationCenter is nullptr", return );
    AnnouncementEventArgs args(std::move(announcement));
    center->send(ENotificationChannel::eInput, &args);
}

}  // namespace tovi
