// A hostile host: a seeded host that answers every call of the library the way a host may, while a
// seeded user drives it with real input, and that checks what the library shows against what it
// answers. Run by scripts/hostile on a private X server:
//     TOVI_HOSTILE_SEED=7 TOVI_HOSTILE_ACTIONS=2000 tovi_hostile
// TOVI_HOSTILE_SKIP lists answers left out, by name ("delete-view,board"); TOVI_HOSTILE_STACKS=1 prints
// where the host closes each view. The exit status is 0 only when no check failed and no Qt warning
// told of a deleted object.

#include "HostileHost.h"
#include "SeededUser.h"

#include <tovi/Base/InputControls/ButtonControl.h>
#include <tovi/Components/GraphicsCanvas.h>
#include <tovi/Components/Qt/Canvas/QtGraphicsCanvas.h>
#include <tovi/Components/Qt/Window/QtWorkBenchWindow.h>
#include <tovi/Components/ViewTabBar.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/ToolDefinitions/ToolDefinitionManager.h>

#include <plix/Application.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QProcess>
#include <QSplashScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include <cstdio>
#include <string>

namespace {

HostileHost* s_host = nullptr;
int s_deletedObjectWarnings = 0;
QtMessageHandler s_previousHandler = nullptr;

/// The last steps and answers, as a sanitizer ends the run.
void printTrace()
{
    if (!s_host)
        return;
    for (const std::string& step : s_host->table().trace())
        std::fprintf(stderr, "hostile:     after %s\n", step.c_str());
}

/// Every Qt warning goes on to the usual output; one that tells of a deleted object fails the run.
void watchMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg
        && (message.contains(QLatin1String("delet"), Qt::CaseInsensitive)
            || message.contains(QLatin1String("destroyed"), Qt::CaseInsensitive)
            || message.contains(QLatin1String("dangling"), Qt::CaseInsensitive))) {
        ++s_deletedObjectWarnings;
        std::fprintf(stderr, "hostile: a Qt warning about a deleted object: %s\n", qPrintable(message));
    }
    if (s_previousHandler)
        s_previousHandler(type, context, message);
}

/// The application object and its splash screen, as the platform asks of a host; each call is
/// counted.
class Splash : public QSplashScreen, public plix::IApplication, public plix::IAppSplashScreen, public plix::IAppWindow {
public:
    explicit Splash(HostileHost& host)
        : QSplashScreen(QPixmap(320, 200)), m_host(host), m_previous(plix::IApplication::Set(this))
    {
    }
    ~Splash() override { plix::IApplication::Set(m_previous); }

    IAppSplashScreen* GetSplashScreen() const override
    {
        m_host.count("IApplication::GetSplashScreen");
        return const_cast<Splash*>(this);
    }
    IAppWindow* GetMainWindow() const override
    {
        m_host.count("IApplication::GetMainWindow");
        return const_cast<Splash*>(this);
    }
    WId GetWindowId() const override
    {
        m_host.count("IAppWindow::GetWindowId");
        return tovi::WorkBench::exists() ? static_cast<WId>(tovi::WorkBench::get()->windowId()) : 0;
    }
    int GetProgressValue() const override { return m_progress; }
    void SetProgressValue(int value) override
    {
        m_host.count("IAppSplashScreen::SetProgressValue");
        m_progress = value;
    }
    void SetMessage(const std::wstring& message) override
    {
        m_host.count("IAppSplashScreen::SetMessage");
        showMessage(QString::fromStdWString(message));
    }

private:
    HostileHost& m_host;
    plix::IApplication* m_previous;
    int m_progress = 0;
};

/// The user's side: real input, now and then a command run by code or an action of the table
/// taken outside any call; the checks run before each action.
class HostileUser : public SeededUser {
public:
    HostileUser(HostileHost& host, unsigned seed, int actions) : SeededUser("hostile", seed, actions), m_host(host) { }

private:
    void act() override
    {
        m_host.check();
        const int roll = pick(100);
        m_host.table().note("action " + std::to_string(actionsDone()) + ", roll " + std::to_string(roll));
        if (roll < 22)
            click();
        else if (roll < 30)
            aim();
        else if (roll < 42)
            drag();
        else if (roll < 50)
            hover();
        else if (roll < 66)
            key();
        else if (roll < 71)
            wheel();
        else if (roll < 75)
            escape();
        else if (roll < 77)
            resizeWindow();
        else if (roll < 79)
            m_host.switchTheme();
        else if (roll < 90)
            command();
        else if (roll < 91)
            pickFromMenus();
        else if (roll < 92)
            m_host.content().popupMenu(QCursor::pos());
        else
            m_host.act(Hostility::Answer(1 + pick(int(Hostility::Answer::Count) - 1)));
    }

    /// A gesture at what a user aims at, and random clicks seldom hit: the buttons and tabs of the
    /// main view bar, the host's pallets, the canvas's finish button, the check command's box; a tab torn off onto the
    /// canvas and a pallet dragged by its header, with the X server's own pointer, as the drags
    /// run in a loop of their own that only real pointer events reach.
    void aim()
    {
        tovi::ViewTabBar* bar = tovi::ViewTabBar::get();
        QWidget* tabs = bar ? visible(bar->qtWidget()) : nullptr;
        const int aimed = pick(8);
        m_host.table().note("aim " + std::to_string(aimed));
        // What the user aims at and does not see, the user asks the host for first.
        if ((aimed == 1 || aimed == 5) && !m_host.content().palletWidget())
            m_host.content().showPallet();
        QWidget* pallet = m_host.content().palletWidget();
        switch (aimed) {
        case 0:
            clickOn(someWidgetIn(tabs, [](const QWidget&) { return true; }));
            return;
        case 1:
            clickOn(someWidgetIn(pallet, [](const QWidget&) { return true; }));
            return;
        case 2:
            if (QWidget* floating = m_host.content().floatingWidget())
                type(floating, pick(4) == 0 ? Qt::Key_Return : Qt::Key_Escape);
            else
                run(L"HostileFloat");
            return;
        case 6:
            // A button of a pallet's header, as its close button.
            clickOn(someWidgetIn(pick(2) ? pallet : m_host.content().floatingWidget(),
                [](const QWidget& one) { return one.inherits("QAbstractButton"); }));
            return;
        case 7:
            // The check command's box in the add-in block, which the user ticks or clears.
            clickOn(checkBox());
            return;
        case 3:
            if (QWidget* finish = finishButton())
                clickOn(finish);
            else
                run(L"HostileRange");
            return;
        case 4: {
            QWidget* tab = someWidgetIn(tabs, [](const QWidget& one) { return one.inherits("tovi::QtTab"); });
            tovi::GraphicsCanvas* canvas = tovi::GraphicsCanvas::get();
            QWidget* onto = canvas && canvas->qtGraphicsCanvas() ? visible(canvas->qtGraphicsCanvas()) : nullptr;
            if (tab && onto)
                realDrag(centreOf(*tab), onto->mapToGlobal(somePoint(*onto)));
            else if (QWidget* back
                = someWidgetIn(tabs, [](const QWidget& one) { return one.inherits("tovi::QtFamilyTypeButton"); }))
                clickOn(back);  // the views are in windows of their own: the return button or the tile button
            return;
        }
        default: {
            QWidget* header = someWidgetIn(pallet,
                [](const QWidget& one) { return one.objectName().startsWith(QLatin1String("QtPalletHeader")); });
            QWidget* main = tovi::WorkBench::exists() ? tovi::WorkBench::get()->qtWorkBenchWindow() : nullptr;
            if (header && main && main->isVisible())
                realDrag(header->mapToGlobal(QPoint(8, header->height() / 2)), main->mapToGlobal(somePoint(*main)));
        }
        }
    }

    static QWidget* visible(QWidget* widget) { return widget && widget->isVisible() ? widget : nullptr; }

    /// A visible widget inside `root` that `fits`, or null.
    template<class Fits> QWidget* someWidgetIn(QWidget* root, const Fits& fits)
    {
        if (!root || !root->isVisible())
            return nullptr;
        QList<QWidget*> found;
        for (QWidget* child : root->findChildren<QWidget*>())
            if (child->isVisible() && child->width() > 0 && child->height() > 0 && fits(*child))
                found << child;
        return found.isEmpty() ? nullptr : found.at(pick(found.size()));
    }

    static QWidget* checkBox()
    {
        for (QWidget* widget : QApplication::allWidgets())
            if (auto* box = qobject_cast<QAbstractButton*>(widget); box && box->isVisible() && box->isCheckable()
                && box->objectName().contains(QLatin1String("HostileCheck")))
                return box;
        return nullptr;
    }

    static QWidget* finishButton()
    {
        for (QWidget* widget : QApplication::allWidgets())
            if (widget->isVisible() && widget->objectName() == QLatin1String("finish"))
                return widget;
        return nullptr;
    }

    static QPoint centreOf(const QWidget& widget) { return widget.mapToGlobal(widget.rect().center()); }

    /// A left click on the middle of `target`, through its window.
    static void clickOn(QWidget* target)
    {
        QWidget* window = target ? target->window() : nullptr;
        QWindow* handle = window ? window->windowHandle() : nullptr;
        if (handle)
            QTest::mouseClick(handle, Qt::LeftButton, {}, target->mapTo(window, target->rect().center()));
    }

    /// Presses the X server's pointer at `from`, moves it in steps to `to` and lets go there. The
    /// events wait in the queue until the event loop takes them, the drag's own loop too.
    static void realDrag(const QPoint& from, const QPoint& to)
    {
        QStringList steps {QStringLiteral("mousemove"), QString::number(from.x()), QString::number(from.y()),
            QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"), QStringLiteral("0.15")};
        for (int step = 1; step <= 4; ++step) {
            const QPoint at = from + (to - from) * step / 4;
            steps << QStringLiteral("mousemove") << QString::number(at.x()) << QString::number(at.y())
                  << QStringLiteral("sleep") << QStringLiteral("0.15");
        }
        steps << QStringLiteral("mouseup") << QStringLiteral("1");
        QProcess::execute(QStringLiteral("xdotool"), steps);
    }

    /// A row of the host's drop-down menu picked by code, which its boards hear as a pick.
    void pickFromMenus()
    {
        HostileMenu& menu = m_host.commands().menu();
        if (menu.rows() > 0)
            menu.selectMenuItem(pick(menu.rows()));
    }

    /// The host's command under `key`, run as a click on its button runs it.
    void run(const wchar_t* key)
    {
        for (const auto& command : m_host.commands().all()) {
            tovi::ButtonControl* control = command->key() == key ? command->buttonControl() : nullptr;
            if (control && control->isEnabled()) {
                control->click(nullptr);
                return;
            }
        }
    }

    void command()
    {
        const auto& commands = m_host.commands().all();
        tovi::ButtonControl* control = commands[std::size_t(pick(int(commands.size())))]->buttonControl();
        if (control && control->isEnabled())
            control->click(nullptr);
    }

    HostileHost& m_host;
};

void skipAnswers(Hostility& table, const QByteArray& list)
{
    for (const QByteArray& name : list.split(',')) {
        for (int answer = 0; answer < int(Hostility::Answer::Count); ++answer)
            if (name.trimmed() == Hostility::nameOf(Hostility::Answer(answer)))
                table.skip(Hostility::Answer(answer));
    }
}

/// What each call was answered with, one line a call, and the calls of the table not reached.
void report(const Hostility& table)
{
    for (const auto& [call, answers] : table.reached()) {
        std::string line = "hostile: call " + call + ":";
        for (const auto& [answer, times] : answers)
            line += std::string(" ") + Hostility::nameOf(answer) + "=" + std::to_string(times);
        std::printf("%s\n", line.c_str());
    }
    for (const char* call : Hostility::inventory())
        if (!table.reached().count(call))
            std::printf("hostile: not reached: %s\n", call);
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hostile"));
    s_previousHandler = qInstallMessageHandler(watchMessages);
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(printTrace);
#endif
    const unsigned seed = qEnvironmentVariableIsSet("TOVI_HOSTILE_SEED") ? qgetenv("TOVI_HOSTILE_SEED").toUInt() : 1;
    const int actions
        = qEnvironmentVariableIsSet("TOVI_HOSTILE_ACTIONS") ? qgetenv("TOVI_HOSTILE_ACTIONS").toInt() : 300;
    QTemporaryDir folder;
    int result = 0;
    long calls = 0;
    int failures = 0;
    {
        HostileHost host(seed, folder.path() + QStringLiteral("/configuration"));
        s_host = &host;
        skipAnswers(host.table(), qgetenv("TOVI_HOSTILE_SKIP"));
        Splash splash(host);
        splash.show();
        // The user is there before the host starts: an answer may open a board that waits for it.
        new HostileUser(host, seed, actions);
        host.start();
        result = application.exec();
        host.close();
        report(host.table());
        std::fprintf(stderr, "hostile: %s\n", host.table().summary().c_str());
        calls = host.table().total();
        failures = host.failures();
        s_host = nullptr;
    }
    std::fprintf(stderr, "hostile: %ld calls into the host, %d failed checks, %d warnings of deleted objects\n", calls,
        failures, s_deletedObjectWarnings);
    return result != 0 || failures > 0 || s_deletedObjectWarnings > 0 ? 1 : 0;
}
