// Drafter: a small floor-plan editor built on the library, and the example to copy for a host.

#include "Commands.h"
#include "Host.h"
#include "LayersPallet.h"
#include "PlanDocument.h"
#include "PlanPanels.h"
#include "QuickTools.h"
#include "Splash.h"
#include "Tour.h"
#include "WelcomePage.h"

#include <tovi/Base/Configuration/Configuration.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/ToolDefinitions/ToolDefinitionManager.h>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QStandardPaths>
#include <QTimer>
#include <QTranslator>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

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

/// Whether the environment asks for the texts as they stand (Chinese) rather than in English.
bool chineseInterface()
{
    const QStringList languages = QLocale::system().uiLanguages();
    return !languages.isEmpty() && QLocale(languages.first()).language() == QLocale::Chinese;
}

/// "--language en|zh" chooses the language through the environment, because the library
/// translates some of its words while it loads, before `main`. When the environment asks for the
/// other language, the drafter starts itself again in one that asks for this one.
void restartForLanguage(int argc, char** argv)
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--language") != 0)
            continue;
        const bool chinese = std::strcmp(argv[i + 1], "zh") == 0;
        if (!chinese && std::strcmp(argv[i + 1], "en") != 0)
            return;  // the option parser reports it
        if (chinese == chineseInterface())
            return;
        setenv("LANGUAGE", chinese ? "zh_CN" : "en_US", 1);
        execv("/proc/self/exe", argv);
        std::perror("drafter");
        return;
    }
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

/// What the command line asks for.
struct StartOptions {
    bool countIdlePaints = false;
    /// The configuration folder to use as it is; empty for the drafter's own.
    QString configurationFolder;
    bool openSample = false;
    /// The folder of the tour's pictures; empty without a tour.
    QString tourFolder;
};

/// Reads the command line; false, after saying why, when it cannot be followed.
bool readOptions(const QApplication& application, StartOptions& start)
{
    QCommandLineParser options;
    options.addHelpOption();
    const QCommandLineOption idlePaints(QStringLiteral("count-idle-paints"),
        QStringLiteral("Print how many paint events two idle seconds after the start bring, then quit."));
    const QCommandLineOption language(QStringLiteral("language"),
        QStringLiteral("Show the texts in English (en) or Chinese (zh); by default as the locale says."),
        QStringLiteral("en|zh"));
    const QCommandLineOption config(QStringLiteral("config"),
        QStringLiteral("Use this configuration folder as it is, without the drafter's own toolbar and hotkeys."),
        QStringLiteral("folder"));
    const QCommandLineOption open(QStringLiteral("open"), QStringLiteral("Start with a sample plan open."));
    const QCommandLineOption tour(QStringLiteral("tour"),
        QStringLiteral("Walk through the drafter, save a picture of each step into the folder, and quit; the "
                       "exit status is 0 only without any warning."),
        QStringLiteral("folder"));
    options.addOptions({idlePaints, language, config, open, tour});
    options.process(application);
    if (options.isSet(language) && options.value(language) != QLatin1String("en")
        && options.value(language) != QLatin1String("zh")) {
        std::fprintf(stderr, "drafter: --language takes en or zh\n");
        return false;
    }
    start.countIdlePaints = options.isSet(idlePaints);
    if (options.isSet(config))
        start.configurationFolder = QDir(options.value(config)).absolutePath() + QLatin1Char('/');
    start.openSample = options.isSet(open);
    if (options.isSet(tour))
        start.tourFolder = options.value(tour);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    restartForLanguage(argc, argv);
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Drafter"));
    QApplication::setOrganizationName(QStringLiteral("Tovi"));
    StartOptions start;
    if (!readOptions(application, start))
        return 2;
    const bool touring = !start.tourFolder.isEmpty();
    if (touring)
        Tour::countWarnings();

    // In English the library's words are translated already (the platform's translator read the
    // table beside the executable); the drafter's own words come from the same table.
    QTranslator english;
    if (!chineseInterface() && english.load(QStringLiteral(":/drafter/drafter_en.qm")))
        QApplication::installTranslator(&english);

    Splash splash(QPixmap(QStringLiteral(":/images/SplashScreen/1000x1000")));
    splash.show();
    application.processEvents();

    const bool ownConfiguration = start.configurationFolder.isEmpty();
    Host host(ownConfiguration ? prepareConfigurationFolder() : start.configurationFolder, ownConfiguration);
    PlanDisplayManager plans;
    Commands commands(plans);
    ViewWindowCommands viewWindows;
    LayersPallet layers(plans);
    PlanPanels panels(plans, [&layers] { layers.refreshSummary(); });
    QuickTools quickTools;
    const auto newPlan = [] {
        if (auto* command
            = dynamic_cast<DrafterCommand*>(tovi::ToolDefinitionManager::get()->toolDefinitionBy(L"DrafterNewPlan")))
            command->onClicked();
    };
    WelcomePage welcome(newPlan);
    Tour walk(start.tourFolder, plans);

    int result = 0;
    {
        tovi::WorkBench workBench;
        workBench.setDefaultWindowTitle(L"Drafter");
        workBench.initialize();
        workBench.setWorkStage(tovi::EWorkStage::Initialized);
        splash.setMainWindowId(static_cast<WId>(workBench.windowId()));
        workBench.setWorkStage(tovi::EWorkStage::WelcomePanel);
        if (start.openSample)
            QTimer::singleShot(0, qApp, newPlan);
        if (touring)
            walk.start();
        PaintCounter counter;
        if (start.countIdlePaints)
            countIdlePaints(counter);
        result = application.exec();
        workBench.setWorkStage(tovi::EWorkStage::Closed);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    if (touring) {
        Tour::stopCountingWarnings();
        std::printf("%s\n", qPrintable(walk.summary()));
        std::fflush(stdout);
        if (!walk.passed())
            return 1;
    }
    return result;
}
