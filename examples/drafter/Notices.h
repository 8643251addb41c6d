#pragma once

#include <tovi/NotificationCenter/Announcement/Announcement.h>

#include <string>

/// How the drafter tells and asks the user things through the library.
namespace notices {

/// A card that fades in below the canvas top and leaves by itself.
void announce(const std::wstring& text, tovi::AnnouncementLevel level);

/// Asks whether to clear the plan, in a message board above the main window; true for "清空".
bool confirmClear();

}  // namespace notices
