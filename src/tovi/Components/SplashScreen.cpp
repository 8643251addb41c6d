#include <tovi/Components/SplashScreen.h>

#include <tovi/Base/Check.h>

#include <plix/Application.h>

#include <QSplashScreen>
#include <QWidget>

namespace tovi {

namespace {

const std::wstring kBuiltInBackground = L":/images/SplashScreen/1000x1000.png";
constexpr int kFinished = 100;

std::wstring& staticBackgroundImage()
{
    static std::wstring image;
    return image;
}

void showProgress(plix::IAppSplashScreen& splash, const std::wstring& message, int progress)
{
    splash.SetMessage(message);
    splash.SetProgressValue(progress);
    TOVI_CHECK(splash.GetProgressValue() == progress, "进度和设置的值不一致");
}

}  // namespace

SplashScreen::SplashScreen()
    : m_backgroundImage(staticBackgroundImage().empty() ? kBuiltInBackground : staticBackgroundImage())
{
}

void SplashScreen::setStaticBackgroundImage(const std::wstring& image)
{
    staticBackgroundImage() = image;
}

bool SplashScreen::setProgressMsg(const std::wstring& message, const int& progress, bool finish)
{
    plix::IApplication* application = plix::IApplication::Get();
    TOVI_CHECK(application, "pApp为空!", return false);
    plix::IAppSplashScreen* splash = application->GetSplashScreen();
    TOVI_CHECK(splash, "pSplashScreen为空!", return false);
    showProgress(*splash, message, progress);
    if (!finish)
        return true;
    showProgress(*splash, message, kFinished);
    auto* qtSplash = dynamic_cast<QSplashScreen*>(splash);
    TOVI_CHECK(qtSplash, "qSplashScreen为空!", return false);
    plix::IAppWindow* window = application->GetMainWindow();
    TOVI_CHECK(window, "pAppWindow为空!", return false);
    qtSplash->finish(QWidget::find(window->GetWindowId()));
    return true;
}

}  // namespace tovi
