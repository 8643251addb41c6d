// The smallest host: it shows the library's main window at the welcome stage and ends when the
// window is closed. With "--close-after MS" it closes the window itself after that many milliseconds.
// It has no splash screen, so the library warns that it has none to show its progress on.

#include <tovi/Components/Qt/Window/QtWorkBenchWindow.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/NotificationCenter/EventArgs/CloseEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/KeyEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <QApplication>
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

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    Host host;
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
