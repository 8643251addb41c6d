/*
 * Pins down what event arguments and announcements report before and after someone touches them.
 * An argument object starts with a default answer, and the sender reads that back if no handler
 * changes it. Arguments that carry an announcement own it until a receiver takes it over.
 * Announcements have no information object until a setter fills one in, and they answer type
 * queries through their base class.
 */
#include <tovi/NotificationCenter/Announcement/Announcement.h>
#include <tovi/NotificationCenter/EventArgs/AnnouncementEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/CloseEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/ConfigurationsEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/KeyEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/OkCancelEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/SwitchWorkspaceEventArgs.h>

#include <gtest/gtest.h>

using namespace tovi;

TEST(EventArgs, UntouchedAnswersAreTheSendersDefaults)
{
    EXPECT_FALSE(HotkeysEventArgs().keyPressHotkeyEnabled());
    EXPECT_TRUE(HotkeysEventArgs().systemHotkeyEnabled());
    EXPECT_TRUE(PreCloseApplicationEventArgs().wantToCloseApplication());
    EXPECT_FALSE(CloseDesktopEventArgs().wantToCloseDesktop());
    EXPECT_TRUE(SwitchWorkspaceEventArgs(L"Model", L"Draw").approved());
    EXPECT_FALSE(ProcessKeyEventArgs(Qt::Key_Escape).keyEventAccept());
    EXPECT_TRUE(ConfigurationsEventArgs().configurationsDirectory().empty());

    const OkCancelEventArgs cancelled(false);
    EXPECT_TRUE(cancelled.isCancelButtonClicked());
    EXPECT_FALSE(cancelled.isOkButtonClicked());
}

TEST(EventArgs, FilePathsAccumulateUntilReplaced)
{
    MinorConfigurationsEventArgs args(MinorConfigurationsEventArgs::Hotkey);
    args.addFilePath(L"a.xml");
    // The same path is added twice on purpose: adding keeps duplicates and their order, while
    // setting drops the whole earlier list.
    args.addFilePath(L"a.xml");
    EXPECT_EQ(args.filePathes(), (std::vector<std::wstring> {L"a.xml", L"a.xml"}));
    args.setFilePathes({L"b.xml"});
    EXPECT_EQ(args.filePathes(), (std::vector<std::wstring> {L"b.xml"}));
}

TEST(EventArgs, AnnouncementIsOwnedUntilTakenAwayOnce)
{
    auto low = plix::makeOwner<LowDegreeAnnouncement>();
    // The address is noted before the move empties low, so that ownership can be followed by
    // comparing pointers.
    const LowDegreeAnnouncement* posted = low.get();
    AnnouncementEventArgs args {plix::OwnerPtr<Announcement>(std::move(low))};
    EXPECT_EQ(args.announcement(), posted);

    plix::OwnerPtr<Announcement> taken;
    args.takeAwayAnnouncement(taken);
    EXPECT_EQ(taken.get(), posted);
    EXPECT_EQ(args.announcement(), nullptr);
    // A second take still writes to its target: it hands over null, so taken ends up empty instead
    // of keeping the first announcement.
    args.takeAwayAnnouncement(taken);
    EXPECT_FALSE(taken);
}

TEST(Announcement, LevelGivesTheIconFolderAndButtonsStopAtFive)
{
    HighDegreeAnnouncement announcement;
    // Without an information object text() still answers with an empty string, so callers need no
    // null check for the text.
    EXPECT_EQ(announcement.info(), nullptr);
    EXPECT_EQ(announcement.text(), L"");
    announcement.setLevel(AnnouncementLevel::Error);
    announcement.setText(L"Disk full");
    ASSERT_NE(announcement.info(), nullptr);
    EXPECT_EQ(announcement.info()->iconDir(), L":/images/Announcement/Error/");
    EXPECT_EQ(announcement.text(), L"Disk full");

    LowDegreeAnnouncement unknownLevel;
    // A level outside the enumeration still creates the information object, only with an empty
    // icon folder.
    unknownLevel.setLevel(static_cast<AnnouncementLevel>(7));
    EXPECT_EQ(unknownLevel.info()->iconDir(), L"");

    ButtonDefinition button;
    button.information.setCaption(L"OK");
    for (int count = 0; count < 5; ++count)
        EXPECT_TRUE(announcement.addButton(button));
    // The sixth button is refused by the return value, and the list stays at five.
    EXPECT_FALSE(announcement.addButton(button));
    EXPECT_EQ(announcement.buttons().size(), 5u);

    const Announcement& base = announcement;
    EXPECT_EQ(base.QueryObject(HighDegreeAnnouncement::ClassType()), &announcement);
    EXPECT_EQ(base.QueryObject(Announcement::ClassType()), &base);
    EXPECT_EQ(base.QueryObject(LowDegreeAnnouncement::ClassType()), nullptr);
    EXPECT_EQ(base.type(), AnnouncementType::High);
}
