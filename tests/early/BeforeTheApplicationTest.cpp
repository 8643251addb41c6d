// What a host may ask of the library before it makes its application object, and how that works
// once the object exists. The calls come first thing in `main`, in a process of their own.

#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/TrashBin/Trash.h>
#include <tovi/Components/ColorPicker.h>
#include <tovi/Components/Fall.h>
#include <tovi/Components/Qt/QtOriginColorPicker.h>
#include <tovi/NotificationCenter/Announcement/Announcement.h>
#include <tovi/NotificationCenter/Announcement/AnnouncementManager.h>
#include <tovi/NotificationCenter/EventArgs/AnnouncementEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>
#include <tovi/Util/Utility/Utility.h>

#include <plix/Diagnostics.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QTemporaryFile>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace tovi::test {
void installDiagnosticGuard();
}

namespace tovi {
namespace {

/// Counts the warnings of the calls made before the application, which no test guards yet.
struct WarningCount : plix::IDiagnosticSink {
    void onDiagnostic(const plix::DiagnosticRecord& record) override
    {
        warnings += record.kind == plix::DiagnosticRecord::Kind::Warning;
        unmeasured += record.message.find("the caption width is not limited") != std::string::npos;
    }
    int warnings = 0;
    int unmeasured = 0;
};

/// A piece of trash that says when it goes.
class Litter : public Trash {
public:
    explicit Litter(bool& gone) : m_gone(gone) { }
    ~Litter() override { m_gone = true; }

protected:
    void onDiscarded() override { }
    bool onAllowToDelete() const override { return true; }

private:
    bool& m_gone;
};

bool earlyLitterGone = false;

void postLow(const std::wstring& text)
{
    auto announcement = plix::makeOwner<LowDegreeAnnouncement>();
    announcement->setText(text);
    AnnouncementEventArgs args(std::move(announcement));
    NotificationCenter::get()->send(ENotificationChannel::eInput, &args);
}

void askForATip(const std::wstring& caption)
{
    Balloon* balloon = Balloon::get();
    balloon->hide();
    balloon->setPlanet(10, 10, 40, 20);
    balloon->setCaption(caption);
    balloon->show();
}

QtOriginColorPicker* shownDialog()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<QtOriginColorPicker*>(top); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

// First, so that nothing the later tests discard wakes the bin for it.
TEST(TrashDiscardedBeforeTheApplication, GoesOnceTheApplicationRuns)
{
    constexpr int kPatience = 5000;  // milliseconds; the bin looks once a second
    EXPECT_TRUE(QTest::qWaitFor([] { return earlyLitterGone; }, kPatience));
}

TEST(ColorPickerAskedForBeforeTheApplication, WorksOnceTheApplicationExists)
{
    test::tolerateDiagnostic("This plugin does not support");
    const test::ScopedPalette palette {ETheme::Light};
    ColorPicker* picker = ColorPicker::getInstance();
    EXPECT_TRUE(picker->isAlphaChannelEnabled());
    picker->setColor(10, 20, 30, 40);
    const Color color = picker->color();
    EXPECT_EQ((std::vector<int> {color.red(), color.green(), color.blue(), color.alpha()}),
        (std::vector<int> {10, 20, 30, 40}));
    picker->show(false);
    EXPECT_NE(nullptr, shownDialog());
    picker->close();
    EXPECT_EQ(nullptr, shownDialog());
}

TEST(NoticesAskedForBeforeTheApplication, ShowOnceTheApplicationExists)
{
    test::tolerateDiagnostic("This plugin does not support");
    test::tolerateDiagnostic("does not support raise()");
    test::tolerateDiagnostic("does not support setting window opacity");
    test::tolerateDiagnostic("Pixmap is a null pixmap");
    const test::ScopedPalette palette {ETheme::Light};
    askForATip(L"later");
    EXPECT_TRUE(Balloon::get()->visible());
    Balloon::get()->hide();
    postLow(L"later");
    AnnouncementManager* manager = AnnouncementManager::get();
    ASSERT_EQ(manager->lowFall()->size(), 1u);
    EXPECT_EQ(manager->lowFall()->bulletins().front()->text(), L"later");
    manager->clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
}  // namespace tovi

int main(int argc, char** argv)
{
    // A host that gives up a first attempt at start-up retires what it made.
    (new tovi::Litter(tovi::earlyLitterGone))->discard();
    // Without an application object the picker has no dialog yet, and says so.
    tovi::ColorPicker* picker = tovi::ColorPicker::getInstance();
    const bool answeredWithoutDialog = !picker->isAlphaChannelEnabled() && picker->color().alpha() == 255;
    // A tip or a notice asked for now would need a window: each is refused with a warning.
    tovi::WarningCount early;
    plix::SetDiagnosticSink(&early);
    tovi::askForATip(L"early");
    tovi::postLow(L"early");
    const bool noticesRefused = early.warnings == 2 && !tovi::Balloon::get()->qtBalloon()
        && tovi::AnnouncementManager::get()->lowFall()->size() == 0;
    // So is a font file: the font database belongs to the application object.
    bool fontRefused = false;
    {
        QTemporaryFile fontFile;
        if (fontFile.open()) {
            fontFile.write("not read before the application");
            fontFile.close();
            fontRefused = !tovi::Utility::addApplicationCustomizeFont(fontFile.fileName().toStdWString())
                && early.warnings == 3;
        }
    }
    // A toolbar look made now leaves its captions unlimited, with a word, until it is restyled.
    tovi::AppearanceSetting earlyLook(tovi::AppearanceSetting::EStyle::MainToolbar);
    const bool lookUnmeasured = earlyLook.buttonAppearanceSetting()->maxTextWidth() == -1 && early.unmeasured == 1;
    plix::SetDiagnosticSink(nullptr);

    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    tovi::test::installDiagnosticGuard();
    if (!answeredWithoutDialog) {
        std::fprintf(stderr, "the picker answered as if it had a dialog before the application\n");
        return EXIT_FAILURE;
    }
    if (!fontRefused) {
        std::fprintf(stderr, "a font file before the application was not refused with one warning\n");
        return EXIT_FAILURE;
    }
    if (!lookUnmeasured) {
        std::fprintf(stderr, "a toolbar look made before the application was not left unmeasured with one warning\n");
        return EXIT_FAILURE;
    }
    earlyLook.setStyle(tovi::AppearanceSetting::EStyle::MainToolbarSmallIcons);
    if (earlyLook.buttonAppearanceSetting()->maxTextWidth() <= 0) {
        std::fprintf(stderr, "a toolbar look restyled once the application exists did not measure its captions\n");
        return EXIT_FAILURE;
    }
    if (!noticesRefused) {
        std::fprintf(stderr, "a tip or a notice before the application was not refused with one warning each\n");
        return EXIT_FAILURE;
    }
    return RUN_ALL_TESTS();
}
