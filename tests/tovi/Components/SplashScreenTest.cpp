#include "support/Diagnostics.h"

#include <tovi/Components/SplashScreen.h>

#include <plix/Application.h>

#include <gtest/gtest.h>

#include <QSplashScreen>
#include <QWidget>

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
    Host() : m_previous(plix::IApplication::Set(this)) { }
    ~Host() override { plix::IApplication::Set(m_previous); }
    plix::IAppSplashScreen* GetSplashScreen() const override { return &splash; }
    plix::IAppWindow* GetMainWindow() const override { return &window; }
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

TEST(SplashScreen, AStaticBackgroundReplacesTheBuiltInPictureForLaterFrontEnds)
{
    EXPECT_EQ(tovi::SplashScreen().backgroundImage(), L":/images/SplashScreen/1000x1000.png");
    tovi::SplashScreen::setStaticBackgroundImage(L"/pictures/start.png");
    EXPECT_EQ(tovi::SplashScreen().backgroundImage(), L"/pictures/start.png");
    tovi::SplashScreen::setStaticBackgroundImage(L"");
    EXPECT_EQ(tovi::SplashScreen().backgroundImage(), L":/images/SplashScreen/1000x1000.png");
}

}  // namespace
