/*
 * Keeps an announcement's content and answers which class it is. Text and icon folder live in one
 * Info made on first need, so setText and setLevel work in either order, while setInfo replaces
 * that object and whatever they wrote to it.
 */
#include "Announcement.h"

#include <array>

namespace tovi {

namespace {

// Indexed by the value of AnnouncementLevel, so the order must follow the enum: HighWarning is 5
// and picks the sixth entry.
const std::array<const wchar_t*, 7> kLevelIconDirs = {
    L":/images/Announcement/Success",
    L":/images/Announcement/Info",
    L":/images/Announcement/Warning",
    L":/images/Announcement/WarningInfo",
    L":/images/Announcement/LowWarning",
    L":/images/Announcement/HighWarning",
    L":/images/Announcement/Error",
};

}  // namespace

Announcement::~Announcement() = default;

const char* Announcement::ClassType()
{
    static const char* const type = internClassType("Announcement");
    return type;
}

const char* Announcement::ObjectKind() const
{
    return ClassType();
}

void* Announcement::QueryObject(const char* classType) const
{
    // Compares addresses, not characters, so callers should pass the pointer that ClassType()
    // returned.
    return classType && classType == ClassType() ? const_cast<Announcement*>(this) : nullptr;
}

TOVI_CLASS_TYPE_DEFINE(LowDegreeAnnouncement, Announcement)
TOVI_CLASS_TYPE_DEFINE(MidDegreeAnnouncement, Announcement)
TOVI_CLASS_TYPE_DEFINE(HighDegreeAnnouncement, Announcement)

std::wstring Announcement::iconDirOf(AnnouncementLevel level)
{
    // The unsigned cast turns a negative level into a huge index, so one upper-bound test rejects
    // both -1 and 7.
    const auto index = static_cast<std::size_t>(level);
    return index < kLevelIconDirs.size() ? kLevelIconDirs[index] : std::wstring();
}

Info& Announcement::ensureInfo()
{
    if (!m_info)
        m_info = plix::makeOwner<Info>();
    return *m_info;
}

void Announcement::setText(const std::wstring& text)
{
    ensureInfo().setCaption(text);
}

std::wstring Announcement::text() const
{
    return m_info ? m_info->caption() : std::wstring();
}

void Announcement::setLevel(AnnouncementLevel level)
{
    m_level = level;
    ensureInfo().setIconDir(iconDirOf(level));
}

void Announcement::setInfo(const Info& info)
{
    // The stored level stays as it was; only the Info changes.
    m_info = plix::makeOwner<Info>(&info);
}

bool Announcement::addButton(const ButtonDefinition& button)
{
    if (m_buttons.size() >= kMaxButtons)
        return false;
    m_buttons.push_back(button);
    return true;
}

}  // namespace tovi
