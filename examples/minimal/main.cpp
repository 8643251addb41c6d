// The smallest host: it shows the library's main window at the welcome stage and ends when the
// window is closed. With "--close-after MS" it closes the window itself after that many milliseconds.
// It starts without a warning: the library shows its progress on the host's splash screen and
// closes that onto the main window, so a host installs an application object that has both.

#include <tovi/Components/Qt/Window/QtWorkBenchWindow.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/NotificationCenter/EventArgs/CloseEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/KeyEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <plix/Application.h>

#include <QApplication>
#include <QPixmap>
#include <QSplashScreen>
#include <QTimer>

// Lets keys reach the window's widgets, and agrees to close the window, ending the program.
struct Host : tovi::INotificationCenterEventHandler {
    Host() { tovi::NotificationCenter::get()->subscribe(tovi::ENotificationChannel::eOutput, this); }
    ~Host() override { tovi::NotificationCenter::get()->unsubscribe(tovi::ENotificationChannel::eOutput, this); }

    void onEvent(tovi::INotificationCenterEventArgs* args) override
    {
        if (auto* key
            = static_cast<tovi::ProcessKeyEventArgs*>(args->QueryObject(tovi::ProcessKeyEventArgs::ClassType())))
            key->setKeyEventAccept(true);
        if (auto* close
            = static_cast<tovi::CloseDesktopEventArgs*>(args->QueryObject(tovi::CloseDesktopEventArgs::ClassType()))) {
            close->setWantToCloseDesktop(true);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
    }
};

// The host application as the library sees it: a splash screen that takes the start's progress,
// and the main window, known once the work bench has made it.
struct Splash : QSplashScreen, plix::IApplication, plix::IAppSplashScreen, plix::IAppWindow {
    Splash() : QSplashScreen(QPixmap(":/images/SplashScreen/1000x1000.png").scaled(400, 400))
    {
        plix::IApplication::Set(this);
    }
    ~Splash() override { plix::IApplication::Set(nullptr); }

    IAppSplashScreen* GetSplashScreen() const override { return const_cast<Splash*>(this); }
    IAppWindow* GetMainWindow() const override { return const_cast<Splash*>(this); }
    WId GetWindowId() const override
    {
        return tovi::WorkBench::exists() ? static_cast<WId>(tovi::WorkBench::get()->windowId()) : 0;
    }
    int GetProgressValue() const override { return progress; }
    void SetProgressValue(int value) override { progress = value; }
    void SetMessage(const std::wstring& message) override { showMessage(QString::fromStdWString(message)); }

    int progress = 0;
};

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    Host host;
    Splash splash;
    splash.show();
    int result = 0;
    {
        tovi::WorkBench workBench;
        workBench.setDefaultWindowTitle(L"Minimal");
        workBench.initialize();
        workBench.setWorkStage(tovi::EWorkStage::Initialized);
        workBench.setWorkStage(tovi::EWorkStage::WelcomePanel);

        const QStringList arguments = QCoreApplication::arguments();
        const int closeAfter = arguments.indexOf(QStringLiteral("--close-after"));
        if (closeAfter > 0 && closeAfter + 1 < arguments.size())
            QTimer::singleShot(
                arguments.at(closeAfter + 1).toInt(), [&workBench] { workBench.qtWorkBenchWindow()->close(); });

        result = application.exec();
        workBench.setWorkStage(tovi::EWorkStage::Closed);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return result;
}
