#include "FrameworkInterface.h"

namespace {

AnnouncementInterface* g_announcements = nullptr;
MessageBoardInterface* g_messageBoards = nullptr;

}  // namespace

AnnouncementInterface::~AnnouncementInterface() = default;

AnnouncementInterface* AnnouncementInterface::Get()
{
    return g_announcements;
}

void AnnouncementInterface::SetInterface(AnnouncementInterface* implementation)
{
    g_announcements = implementation;
}

MessageBoardInterface::~MessageBoardInterface() = default;

MessageBoardInterface* MessageBoardInterface::Get()
{
    return g_messageBoards;
}

void MessageBoardInterface::SetInterface(MessageBoardInterface* implementation)
{
    g_messageBoards = implementation;
}
