// Drafter: a small floor-plan editor built on the library, and the example to copy for a host.

#include "Drafter.h"
#include "Splash.h"
#include "Tour.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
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
/// into the user's configuration folder, where the user's preferences are saved beside them.
QString ownConfigurationFolder()
{
    return Drafter::prepareConfigurationFolder(
        QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/configuration/"));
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

/// The drafter's options, as its help lists them.
struct OptionList {
    QCommandLineOption idlePaints {QStringLiteral("count-idle-paints"),
        QStringLiteral("Print how many paint events two idle seconds after the start bring, then quit.")};
    QCommandLineOption language {QStringLiteral("language"),
        QStringLiteral("Show the texts in English (en) or Chinese (zh); by default as the locale says."),
        QStringLiteral("en|zh")};
    QCommandLineOption config {QStringLiteral("config"),
        QStringLiteral("Use this configuration folder as it is, without the drafter's own toolbar and hotkeys."),
        QStringLiteral("folder")};
    QCommandLineOption open {QStringLiteral("open"), QStringLiteral("Start with a sample plan open.")};
    QCommandLineOption tour {QStringLiteral("tour"),
        QStringLiteral("Walk through the drafter, save a picture of each step into the folder, and quit; the "
                       "exit status is 0 only without any warning."),
        QStringLiteral("folder")};

    void addTo(QCommandLineParser& options) const
    {
        options.addHelpOption();
        options.addOptions({idlePaints, language, config, open, tour});
    }
};

bool knownLanguage(const QCommandLineParser& options, const QCommandLineOption& language)
{
    return !options.isSet(language) || options.value(language) == QLatin1String("en")
        || options.value(language) == QLatin1String("zh");
}

/// Answers what the command line asks that needs no window: the help, and a language it cannot
/// show. The window system is not reached, so these answer without a display too. Returns the exit
/// status, or -1 when the drafter is to start. Options it does not know may be the window system's
/// own, which the full reading judges once the application has taken those.
int answerWithoutDisplay(int argc, char** argv)
{
    QCoreApplication reading(argc, argv);
    QCommandLineParser options;
    const OptionList list;
    list.addTo(options);
    options.parse(QCoreApplication::arguments());
    if (options.isSet(QStringLiteral("help"))) {
        std::fputs(qPrintable(options.helpText()), stdout);
        return 0;
    }
    if (!knownLanguage(options, list.language)) {
        std::fprintf(stderr, "drafter: --language takes en or zh\n");
        return 2;
    }
    return -1;
}

/// Reads the command line; false, after saying why, when it cannot be followed.
bool readOptions(const QApplication& application, StartOptions& start)
{
    QCommandLineParser options;
    const OptionList list;
    list.addTo(options);
    options.process(application);
    if (!knownLanguage(options, list.language)) {
        std::fprintf(stderr, "drafter: --language takes en or zh\n");
        return false;
    }
    start.countIdlePaints = options.isSet(list.idlePaints);
    if (options.isSet(list.config))
        start.configurationFolder = QDir(options.value(list.config)).absolutePath() + QLatin1Char('/');
    start.openSample = options.isSet(list.open);
    if (options.isSet(list.tour))
        start.tourFolder = options.value(list.tour);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    if (const int answered = answerWithoutDisplay(argc, argv); answered >= 0)
        return answered;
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
    int result = 0;
    {
        Drafter drafter(ownConfiguration ? ownConfigurationFolder() : start.configurationFolder, ownConfiguration);
        Tour walk(start.tourFolder, drafter.plans());
        drafter.start();
        tovi::WorkBench& workBench = drafter.workBench();
        splash.setMainWindowId(static_cast<WId>(workBench.windowId()));
        workBench.setWorkStage(tovi::EWorkStage::WelcomePanel);
        if (start.openSample)
            QTimer::singleShot(0, qApp, [&drafter] { drafter.newPlan(); });
        if (touring)
            walk.start();
        PaintCounter counter;
        if (start.countIdlePaints)
            countIdlePaints(counter);
        result = application.exec();
        drafter.close();
        if (touring) {
            Tour::stopCountingWarnings();
            std::printf("%s\n", qPrintable(walk.summary()));
            std::fflush(stdout);
            if (!walk.passed())
                result = 1;
        }
    }
    return result;
}
