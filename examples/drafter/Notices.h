#pragma once

#include <tovi/NotificationCenter/Announcement/Announcement.h>

#include <QString>

#include <string>

class FloorPlan;

/// How the drafter tells and asks the user things through the library.
namespace notices {

/// A card that fades in below the canvas top and leaves by itself.
void announce(const std::wstring& text, tovi::AnnouncementLevel level);
/// Takes the cards that show `text` down before their time.
void withdraw(const std::wstring& text);

/// Asks whether to clear the plan called `title`, in a message board above the main window that
/// names it; true for "清空".
bool confirmClear(const QString& title);

/// Asks whether to close the drafter, which keeps none of its open plans once it closes; true for
/// "关闭".
bool confirmClose();

/// What Help says: what the drafter is and how to use it, in the shown language.
std::wstring helpText();

/// Says `helpText` in a message board, until the user closes it.
void showHelp();

/// Asks as `confirmClear` does, then clears the plan, unless it went while the board was up, and
/// says so until something is drawn on it again. The ribbon's command and a plan view's menu both
/// clear through here.
void clearAfterAsking(FloorPlan& plan);

}  // namespace notices
