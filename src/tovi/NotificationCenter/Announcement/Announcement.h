#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace tovi {

/// How an announcement is shown: low as a card on the falling stack, high as a modal message
/// board; mid is accepted and not shown.
enum class AnnouncementType : std::uint8_t {
    Low = 0,
    Mid = 1,
    High = 2,
};

/// The kind of message; each has its icon.
enum class AnnouncementLevel : std::int32_t {
    Success = 0,
    Info = 1,
    Warning = 2,
    WarningInfo = 3,
    LowWarning = 4,
    HighWarning = 5,
    Error = 6,
};

/// A button that an announcement asks for. The caption of `information` is its text.
struct TOVI_EXPORT ButtonDefinition {
    Info information;
    /// Where a third or fourth button goes on a message board: 2 a text, 3 a button, 0 nothing.
    int kind = 3;
    int style = 1;
    // Carried for hosts; the library does not read them.
    std::optional<Color> textColor;
    std::optional<Color> backgroundColor;
    std::optional<Color> borderColor;
};

/// A message for the user: a text with the level's icon, and what it may carry besides. Made as
/// one of its three degrees.
class TOVI_EXPORT Announcement {
public:
    virtual ~Announcement();
    Announcement(const Announcement&) = delete;
    Announcement& operator=(const Announcement&) = delete;

    static const char* ClassType();
    virtual const char* ObjectKind() const;
    virtual void* QueryObject(const char* classType) const;

    /// The most buttons an announcement carries.
    static constexpr std::size_t kMaxButtons = 5;

    AnnouncementType type() const { return m_type; }

    /// The caption of the information, made if there is none.
    void setText(const std::wstring& text);
    std::wstring text() const;
    /// Stores the level and gives the information the level's icon folder; a level outside the
    /// table leaves it without one.
    void setLevel(AnnouncementLevel level);
    AnnouncementLevel level() const { return m_level; }
    void setInfo(const Info& info);
    /// The caption, tooltip and icon folder; null until one of the setters above made it.
    const Info* info() const { return m_info.get(); }

    /// Appends a copy; false, and nothing added, when it has `kMaxButtons` already.
    bool addButton(const ButtonDefinition& button);
    const std::vector<ButtonDefinition>& buttons() const { return m_buttons; }

    void setHasCloseButton(bool has) { m_hasCloseButton = has; }
    bool hasCloseButton() const { return m_hasCloseButton; }
    void setShowAsTop(bool top) { m_showAsTop = top; }
    bool showAsTop() const { return m_showAsTop; }

    /// The icon folder of a level, empty for a value outside the table.
    static std::wstring iconDirOf(AnnouncementLevel level);

protected:
    explicit Announcement(AnnouncementType type) : m_type(type) { }

private:
    Info& ensureInfo();

    plix::OwnerPtr<Info> m_info;
    const AnnouncementType m_type;
    bool m_hasCloseButton = false;
    bool m_showAsTop = false;
    AnnouncementLevel m_level = AnnouncementLevel::Info;
    std::vector<ButtonDefinition> m_buttons;
};

/// Shown as a card on the falling stack, which fades it in and away after a while.
class TOVI_EXPORT LowDegreeAnnouncement : public Announcement {
public:
    TOVI_CLASS_TYPE_DECLARE()

    LowDegreeAnnouncement() : Announcement(AnnouncementType::Low) { }
};

/// Accepted and not shown.
class TOVI_EXPORT MidDegreeAnnouncement : public Announcement {
public:
    TOVI_CLASS_TYPE_DECLARE()

    MidDegreeAnnouncement() : Announcement(AnnouncementType::Mid) { }

    void setTitleInfo(const Info& info) { m_titleInfo = plix::makeOwner<Info>(&info); }
    /// The title's information, or null.
    const Info* titleInfo() const { return m_titleInfo.get(); }

private:
    plix::OwnerPtr<Info> m_titleInfo;
};

/// Shown as a modal message board with a title.
class TOVI_EXPORT HighDegreeAnnouncement : public Announcement {
public:
    TOVI_CLASS_TYPE_DECLARE()

    HighDegreeAnnouncement() : Announcement(AnnouncementType::High) { }

    void setTitleInfo(const Info& info) { m_titleInfo = plix::makeOwner<Info>(&info); }
    /// The title's information, or null.
    const Info* titleInfo() const { return m_titleInfo.get(); }

private:
    plix::OwnerPtr<Info> m_titleInfo;
};

}  // namespace tovi
