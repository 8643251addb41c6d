// Drafter: a small floor-plan editor built on the library, and the example to copy for a host.

#include "Commands.h"
#include "Host.h"
#include "LayersPallet.h"
#include "PlanDocument.h"
#include "PlanPanels.h"
#include "Splash.h"
#include "WelcomePage.h"

#include <tovi/Base/Configuration/Configuration.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/ToolDefinitions/ToolDefinitionManager.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

#include <cstdio>

namespace {

/// The writable configuration folder: the library's defaults and the drafter's add-in files, copied
/// once into the user's configuration folder, where the user's preferences are saved beside them.
QString prepareConfigurationFolder()
{
    QString folder
        = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/configuration/");
    QDir().mkpath(folder);
    const QDir defaults(QString::fromStdWString(tovi::Configuration::defaultDirectory()));
    for (const QString& name : defaults.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
        if (!QFile::exists(folder + name))
            QFile::copy(defaults.filePath(name), folder + name);
    }
    const std::pair<const char*, const char*> addIns[] = {{":/drafter/config/Toolbar.xml", "DrafterToolbar.xml"},
        {":/drafter/config/Hotkeys.xml", "DrafterHotkeys.xml"},
        {":/drafter/config/WelcomeDesktopLayout.xml", "WelcomeDesktopLayout.xml"},
        {":/drafter/config/Layout.xml", "Layout.xml"}};
    for (const auto& [resource, name] : addIns) {
        QFile::remove(folder + QLatin1String(name));
        QFile::copy(QLatin1String(resource), folder + QLatin1String(name));
        QFile(folder + QLatin1String(name)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return folder;
}

/// Counts the paint events of every widget while installed on the application.
class PaintCounter : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

/// With "--count-idle-paints": once the start has settled, counts the paint events of two idle
/// seconds, prints the count and quits. An idle window should paint nothing.
void countIdlePaints(PaintCounter& counter)
{
    constexpr int kSettleMilliseconds = 4000;
    constexpr int kIdleMilliseconds = 2000;
    QTimer::singleShot(kSettleMilliseconds, qApp, [&counter] {
        qApp->installEventFilter(&counter);
        QTimer::singleShot(kIdleMilliseconds, qApp, [&counter] {
            qApp->removeEventFilter(&counter);
            std::printf("%d\n", counter.paints);
            std::fflush(stdout);
            QCoreApplication::quit();
        });
    });
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Drafter"));
    QApplication::setOrganizationName(QStringLiteral("Tovi"));
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption idlePaints(QStringLiteral("count-idle-paints"),
        QStringLiteral("Print how many paint events two idle seconds after the start bring, then quit."));
    options.addOption(idlePaints);
    options.process(application);

    // The library's words are in English already (the platform's translator read the table beside
    // the executable); the drafter's own words come from the same table.
    QTranslator english;
    if (english.load(QStringLiteral(":/drafter/drafter_en.qm")))
        QApplication::installTranslator(&english);

    Splash splash(QPixmap(QStringLiteral(":/images/SplashScreen/1000x1000")));
    splash.show();
    application.processEvents();

    Host host(prepareConfigurationFolder());
    PlanDisplayManager plans;
    Commands commands(plans);
    ViewWindowCommands viewWindows;
    LayersPallet layers(plans);
    PlanPanels panels(plans, [&layers] { layers.refreshSummary(); });
    WelcomePage welcome([] {
        if (auto* command
            = dynamic_cast<DrafterCommand*>(tovi::ToolDefinitionManager::get()->toolDefinitionBy(L"DrafterNewPlan")))
            command->onClicked();
    });

    int result = 0;
    {
        tovi::WorkBench workBench;
        workBench.setDefaultWindowTitle(L"Drafter");
        workBench.initialize();
        workBench.setWorkStage(tovi::EWorkStage::Initialized);
        splash.setMainWindowId(static_cast<WId>(workBench.windowId()));
        workBench.setWorkStage(tovi::EWorkStage::WelcomePanel);
        PaintCounter counter;
        if (options.isSet(idlePaints))
            countIdlePaints(counter);
        result = application.exec();
        workBench.setWorkStage(tovi::EWorkStage::Closed);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return result;
}
