#pragma once

#include <tovi/Export.h>
#include <tovi/SdkImplement/SdkImplement.h>

#include <ZantheraFrameworkInterface/FrameworkInterface.h>

namespace tovi {

/// Lets other modules post low announcements: registered with the interface module from its
/// construction to its destruction.
class TOVI_EXPORT AnnouncementImpl : public AnnouncementInterface, public SdkImplement {
public:
    AnnouncementImpl();
    ~AnnouncementImpl() override;

    /// Sends the text, translated, as a low announcement on `eInput`.
    void PostLowAnnouncement(const std::wstring& text, Level level, bool showAsTop) override;
};

}  // namespace tovi
