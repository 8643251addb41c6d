/*
 * Checks how `tovi::SplashScreen` passes a message and a progress value on to the splash screen
 * and main window of the installed `plix::IApplication`. Each fake host installs itself when built
 * and puts the former application back when destroyed, so a test steers the front end just by
 * keeping a host in scope. `setProgressMsg` reaches the platform objects through the host's
 * getters, and the tests read the outcome from its answer, the fakes' public fields and the
 * expected warnings.
 */
#include "support/Diagnostics.h"

#include <tovi/Components/SplashScreen.h>

#include <plix/Application.h>

#include <gtest/gtest.h>

#include <QSplashScreen>
#include <QWidget>

#include <vector>

namespace {

/// A host's splash screen and main window.
class HostSplash : public QSplashScreen, public plix::IAppSplashScreen {
public:
    int GetProgressValue() const override { return progress; }
    void SetProgressValue(int value) override { progress = value; }
    void SetMessage(const std::wstring& text) override { message = text; }
    int progress = 0;
    std::wstring message;
};

class HostWindow : public plix::IAppWindow {
public:
    WId GetWindowId() const override { return widget.winId(); }
    QWidget widget;
};

class Host : public plix::IApplication {
public:
    // `m_previous` is declared last, so the host is installed only once its splash screen and
    // window exist. The destructor's body takes it out again before those members are destroyed.
    Host() : m_previous(plix::IApplication::Set(this)) { }
    ~Host() override { plix::IApplication::Set(m_previous); }
    plix::IAppSplashScreen* GetSplashScreen() const override { return &splash; }
    plix::IAppWindow* GetMainWindow() const override { return &window; }
    // Mutable because the const getters hand out non-const pointers to these members.
    mutable HostSplash splash;
    mutable HostWindow window;

private:
    plix::IApplication* m_previous;
};

TEST(SplashScreen, ForwardsProgressAndClosesOntoTheMainWindowOnlyWhenFinished)
{
    tovi::test::tolerateDiagnostic("does not support raise()");
    Host host;
    host.splash.show();
    host.window.widget.show();
    tovi::SplashScreen splash;
    EXPECT_TRUE(splash.setProgressMsg(L"Loading", 88, false));
    EXPECT_EQ(host.splash.progress, 88);
    EXPECT_TRUE(host.splash.isVisible());

    // The caller passes 99, but finishing has to leave the host's splash screen at 100.
    EXPECT_TRUE(splash.setProgressMsg(L"Ready", 99, true));
    EXPECT_EQ(host.splash.progress, 100);
    EXPECT_EQ(host.splash.message, L"Ready");
    EXPECT_FALSE(host.splash.isVisible()) << "finishing closes the splash screen";
    EXPECT_TRUE(host.window.widget.isVisible());
}

TEST(SplashScreen, WarnsWithoutAHostApplication)
{
    TOVI_EXPECT_WARNING("pApp为空!");
    EXPECT_FALSE(tovi::SplashScreen().setProgressMsg(L"x", 1, false));
}

/// A host that lacks one of the platform objects, or whose splash screen keeps no value.
class PartialHost : public plix::IApplication {
public:
    PartialHost() : m_previous(plix::IApplication::Set(this)) { }
    ~PartialHost() override { plix::IApplication::Set(m_previous); }
    plix::IAppSplashScreen* GetSplashScreen() const override
    {
        // `plainSplash` wins over `withSplash`: with both set, the host answers the plain object.
        return plainSplash ? static_cast<plix::IAppSplashScreen*>(&plain)
            : withSplash   ? static_cast<plix::IAppSplashScreen*>(&splash)
                           : nullptr;
    }
    plix::IAppWindow* GetMainWindow() const override { return withWindow ? &window : nullptr; }
    bool withSplash = true;
    bool plainSplash = false;
    bool withWindow = true;
    mutable HostSplash splash;
    mutable HostWindow window;
    /// A splash screen that is no `QSplashScreen` and forgets every value.
    struct : plix::IAppSplashScreen {
        // Whatever was set reads back as 0, which is how a mismatch between the set and the kept
        // value is provoked.
        int GetProgressValue() const override { return 0; }
        void SetProgressValue(int) override { }
        void SetMessage(const std::wstring&) override { }
    } mutable plain;

private:
    plix::IApplication* m_previous;
};

TEST(SplashScreen, EachMissingPlatformObjectWarnsAndAnswersFalse)
{
    struct Case {
        bool withSplash, plainSplash, withWindow;
        std::vector<const char*> warnings;
    };
    // The first case has no splash screen at all. The second has one that reads back 0 after each
    // of two writes, 99 and then the closing 100, hence the same warning twice, and then fails the
    // cast to `QSplashScreen`. The third has a real splash screen but no window to close onto.
    const std::vector<Case> cases {
        {false, false, true, {"pSplashScreen为空!"}},
        {true, true, true, {"进度和设置的值不一致", "进度和设置的值不一致", "qSplashScreen为空!"}},
        {true, false, false, {"pAppWindow为空!"}},
    };
    for (const Case& c : cases) {
        PartialHost host;
        host.withSplash = c.withSplash;
        host.plainSplash = c.plainSplash;
        host.withWindow = c.withWindow;
        for (const char* warning : c.warnings)
            TOVI_EXPECT_WARNING(warning);
        // The last warning names the failing case, so no case may have an empty list.
        EXPECT_FALSE(tovi::SplashScreen().setProgressMsg(L"Ready", 99, true)) << c.warnings.back();
    }
}

/// A host whose splash screen goes at once when it reaches a value, as a host's may that is done
/// with its start-up picture; the host then answers none.
class DroppingHost : public plix::IApplication {
public:
    class Splash : public HostSplash {
    public:
        Splash(DroppingHost& host, int last) : m_host(host), m_last(last) { }
        // Clears the host's pointer on either way out, so `GetSplashScreen` answers null from then
        // on and the host's destructor deletes nothing twice.
        ~Splash() override { m_host.splash = nullptr; }
        void SetProgressValue(int value) override
        {
            HostSplash::SetProgressValue(value);
            // Deleting must stay the last step, since no member may be touched after it.
            if (value >= m_last)
                delete this;
        }

    private:
        DroppingHost& m_host;
        int m_last;
    };

    explicit DroppingHost(int last) : splash(new Splash(*this, last)), m_previous(plix::IApplication::Set(this)) { }
    ~DroppingHost() override
    {
        delete splash;
        plix::IApplication::Set(m_previous);
    }
    plix::IAppSplashScreen* GetSplashScreen() const override { return splash; }
    plix::IAppWindow* GetMainWindow() const override { return &window; }
    Splash* splash;
    mutable HostWindow window;

private:
    plix::IApplication* m_previous;
};

TEST(SplashScreen, AHostThatLetsItsSplashScreenGoInItsAnswerIsNotAskedThroughItAgain)
{
    // The call passes 88 and finishes. With 88 as the limit the splash screen goes at the first
    // write; with 100 it outlives that one and goes at the finishing write.
    for (const int last : {88, 100}) {
        SCOPED_TRACE(last);
        DroppingHost host(last);
        TOVI_EXPECT_WARNING("pSplashScreen为空!");
        EXPECT_FALSE(tovi::SplashScreen().setProgressMsg(L"Ready", 88, true));
        EXPECT_EQ(host.splash, nullptr);
    }
}

TEST(SplashScreen, AStaticBackgroundReplacesTheBuiltInPictureForLaterFrontEnds)
{
    EXPECT_EQ(tovi::SplashScreen().backgroundImage(), L":/images/SplashScreen/1000x1000.png");
    tovi::SplashScreen::setStaticBackgroundImage(L"/pictures/start.png");
    EXPECT_EQ(tovi::SplashScreen().backgroundImage(), L"/pictures/start.png");
    // The setting outlives each temporary front end, so the built-in picture is brought back here
    // for the tests that run later too.
    tovi::SplashScreen::setStaticBackgroundImage(L"");
    EXPECT_EQ(tovi::SplashScreen().backgroundImage(), L":/images/SplashScreen/1000x1000.png");
}

}  // namespace
