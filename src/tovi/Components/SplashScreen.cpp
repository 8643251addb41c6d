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

/// The host's splash screen as the host answers now. It is asked for again after each call into
/// it, as the host may let it go in its answer; null, with a warning, when there is none.
plix::IAppSplashScreen* hostSplash()
{
    plix::IApplication* application = plix::IApplication::Get();
    plix::IAppSplashScreen* splash = application ? application->GetSplashScreen() : nullptr;
    TOVI_CHECK(splash, "pSplashScreen为空!", return nullptr);
    return splash;
}

/// Shows one step; false once the host has no splash screen for it.
bool showProgress(const std::wstring& message, int progress)
{
    plix::IAppSplashScreen* splash = hostSplash();
    if (!splash)
        return false;
    splash->SetMessage(message);
    if (!(splash = hostSplash()))
        return false;
    splash->SetProgressValue(progress);
    if (!(splash = hostSplash()))
        return false;
    TOVI_CHECK(splash->GetProgressValue() == progress, "进度和设置的值不一致");
    return true;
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
    TOVI_CHECK(plix::IApplication::Get(), "pApp为空!", return false);
    if (!showProgress(message, progress))
        return false;
    if (!finish)
        return true;
    if (!showProgress(message, kFinished))
        return false;
    plix::IAppSplashScreen* splash = hostSplash();
    if (!splash)
        return false;
    TOVI_CHECK(dynamic_cast<QSplashScreen*>(splash), "qSplashScreen为空!", return false);
    plix::IApplication* application = plix::IApplication::Get();
    plix::IAppWindow* window = application ? application->GetMainWindow() : nullptr;
    TOVI_CHECK(window, "pAppWindow为空!", return false);
    QWidget* mainWindow = QWidget::find(window->GetWindowId());
    // The host has answered twice more since.
    if (!(splash = hostSplash()))
        return false;
    auto* qtSplash = dynamic_cast<QSplashScreen*>(splash);
    TOVI_CHECK(qtSplash, "qSplashScreen为空!", return false);
    qtSplash->finish(mainWindow);
    return true;
}

}  // namespace tovi
