/*
 * Posts a success notice and asks a replace question through whatever implementation is
 * registered, looked up anew in each call, so a framework may register after this module is
 * loaded.
 */
#include "ExportModule.h"

#include <ZantheraFrameworkInterface/FrameworkInterface.h>

namespace exportModule {

bool announceExported(const std::wstring& sheet)
{
    AnnouncementInterface* announcements = AnnouncementInterface::Get();
    if (!announcements)
        return false;
    announcements->PostLowAnnouncement(L"Exported " + sheet, AnnouncementInterface::eSuccess, false);
    return true;
}

int askToReplace(const std::wstring& file, std::uint64_t parentWindowId)
{
    MessageBoardInterface* boards = MessageBoardInterface::Get();
    // The answer -1 can be mistaken neither for a button's index nor for the close mark's -2.
    if (!boards)
        return -1;
    MessageBoardParameter parameter;
    parameter.parentWindowId = parentWindowId;
    parameter.caption = L"Export";
    parameter.text = file + L" exists already. Replace it?";
    parameter.auxiliaryText = L"The old file cannot be restored.";
    parameter.iconDir = L":/images/Announcement/Warning";
    parameter.button1 = L"Replace";
    parameter.button2 = L"Keep both";
    parameter.button3 = L"Cancel";
    // The index counts from 0 while the field names count from 1, so 1 is button2, "Keep both".
    parameter.currentButton = 1;
    parameter.hasCloseButton = true;
    return boards->ShowMessageBoardIndirect(parameter);
}

}  // namespace exportModule
