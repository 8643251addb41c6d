#pragma once

#include <cstdint>
#include <string>

#define ZANTHERA_INTERFACE_EXPORT __attribute__((visibility("default")))

/// What a module fills in to show a message board. The record crosses module boundaries, so its
/// layout is fixed: keep the order and the types of the fields.
struct ZANTHERA_INTERFACE_EXPORT MessageBoardParameter {
    /// Width of the text in pixels; -1 for the default.
    std::int32_t width = -1;
    /// Native id of the window the board stays above; 0 for none.
    std::uint64_t parentWindowId = 0;
    std::wstring text;
    /// A second, smaller line; empty for none.
    std::wstring auxiliaryText;
    std::wstring caption;
    /// Folder of the 16 x 16 front icon.
    std::wstring iconDir;
    /// Texts of the footer buttons; an empty one is left out and the rest close up.
    std::wstring button1;
    std::wstring button2;
    std::wstring button3;
    std::wstring button4;
    /// The footer button that is current when the board opens.
    std::int32_t currentButton = 0;
    /// Shows a close button in the header.
    bool hasCloseButton = false;
};

static_assert(sizeof(std::wstring) != 32 || sizeof(MessageBoardParameter) == 280,
    "the record's layout is shared with other modules");

/// Posts short notices to the user. The framework registers its implementation while it runs;
/// `Get` answers null otherwise.
class ZANTHERA_INTERFACE_EXPORT AnnouncementInterface {
public:
    /// The kind of a notice; each has its icon.
    enum Level : std::int32_t {
        eSuccess = 0,
        eInfo = 1,
        eWarning = 2,
        eWarningInfo = 3,
        eLowWarning = 4,
        eHighWarning = 5,
        eError = 6,
    };

    /// Shows `text` as a card that fades away after a while.
    virtual void PostLowAnnouncement(const std::wstring& text, Level level, bool showAsTop) = 0;

    /// The registered implementation, or null.
    static AnnouncementInterface* Get();

protected:
    AnnouncementInterface() = default;
    virtual ~AnnouncementInterface();
    /// Registers `implementation`, or clears the registration with null.
    static void SetInterface(AnnouncementInterface* implementation);
};

/// Shows modal message boards. The framework registers its implementation while it runs; `Get`
/// answers null otherwise.
class ZANTHERA_INTERFACE_EXPORT MessageBoardInterface {
public:
    /// Runs a board and answers the index of the footer button that ended it, -2 for the header's
    /// close button, or -1 when the board cannot be built.
    virtual int ShowMessageBoardIndirect(const MessageBoardParameter& parameter) = 0;

    /// The registered implementation, or null.
    static MessageBoardInterface* Get();

protected:
    MessageBoardInterface() = default;
    virtual ~MessageBoardInterface();
    static void SetInterface(MessageBoardInterface* implementation);
};
