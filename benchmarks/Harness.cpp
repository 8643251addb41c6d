/*
 * Collects the runs in one shared list and measures work against the clock that `Application`
 * starts in its constructor. `Application::notify` records when painting ends, `settle` pumps
 * events until that record stops changing, and `timeUntilPainted` combines the two so that a time
 * ends with the last repaint and not with the wait after it. `timeOf` reads only the clock.
 * `Looks` replaces the appearance environment for its lifetime and puts the former one back.
 */
#include "Harness.h"

#include <QFile>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
// A toggle, so each measurement must call it in pairs: once to start collecting and once to stop.
#define TOVI_BENCH_TOGGLE_COLLECT() CALLGRIND_TOGGLE_COLLECT
#else
#define TOVI_BENCH_TOGGLE_COLLECT()
#endif

namespace bench {
namespace {

// A repaint that follows another one sooner than this still belongs to the same change.
constexpr double kQuietMilliseconds = 250;

}  // namespace

// The list is a local static because `Register` objects in other source files fill it during
// static initialisation, whose order across files is not fixed; the first caller constructs it.
std::vector<Run>& runs()
{
    static std::vector<Run> all;
    return all;
}

Register::Register(const char* name, std::function<Results(bool ours, int size)> measure)
{
    runs().push_back({name, std::move(measure)});
}

Application::Application(int& argc, char** argv) : QApplication(argc, argv)
{
    m_clock.start();
}

// Takes the time after delivery, so the painting itself is included. An `UpdateRequest` moves the
// time too, but only a `Paint` is counted in `m_paints`.
bool Application::notify(QObject* receiver, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool answer = QApplication::notify(receiver, event);
    if (type == QEvent::Paint || type == QEvent::UpdateRequest) {
        m_lastPaint = now();
        if (type == QEvent::Paint)
            ++m_paints;
    }
    return answer;
}

// Each newly seen paint restarts the quiet period. With paints ending at 130 and 300 ms, the 170
// ms gap is under the limit of 250, so `settle(100)` answers 300 after waiting until about 550.
// With no paint it answers 100.
double Application::settle(double since)
{
    m_lastPaint = since;
    double quietSince = now();
    double seen = m_lastPaint;
    while (now() - quietSince < kQuietMilliseconds) {
        processEvents(QEventLoop::AllEvents, 10);
        sendPostedEvents();
        if (m_lastPaint != seen) {
            seen = m_lastPaint;
            quietSince = now();
        }
        usleep(1000);
    }
    return m_lastPaint;
}

void warmUp()
{
    {
        QWidget window;
        auto* column = new QVBoxLayout(&window);
        auto* button = new QToolButton;
        button->setIcon(QIcon(QStringLiteral(":/images/Help/32x32.png")));
        button->setText(QStringLiteral("预热"));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setStyleSheet(QStringLiteral("QToolButton { color: #101010; border: 1px solid #808080; }"));
        column->addWidget(button);
        column->addWidget(new QLabel(QStringLiteral("预热 warm")));
        window.show();
        Application::get()->settle(Application::get()->now());
    }
    // The inner block has destroyed the window by now. Deferred deletions wait for an event loop
    // unless they are sent by type like this, and left pending they could fall into a measurement.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Settles first, so that repaints still pending from earlier work are not charged to `work`. A
// name that is timed several times is collected each time.
double timeUntilPainted(const char* name, const std::function<void()>& work)
{
    Application* application = Application::get();
    application->settle(application->now());
    const bool profiled = qgetenv("TOVI_BENCH_PROFILE") == name;
    if (profiled)
        TOVI_BENCH_TOGGLE_COLLECT();
    const double start = application->now();
    work();
    const double done = application->now();
    const double painted = application->settle(done);
    if (profiled)
        TOVI_BENCH_TOGGLE_COLLECT();
    return std::max(done, painted) - start;
}

double timeOf(const char* name, const std::function<void()>& work)
{
    const bool profiled = qgetenv("TOVI_BENCH_PROFILE") == name;
    if (profiled)
        TOVI_BENCH_TOGGLE_COLLECT();
    const double start = Application::get()->now();
    work();
    const double time = Application::get()->now() - start;
    if (profiled)
        TOVI_BENCH_TOGGLE_COLLECT();
    return time;
}

// The second field of `statm` is the resident size in pages: 5000 pages of 4096 bytes give 20000
// KiB. Answers 0 when the file can't be opened or has too few fields.
double residentKiB()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    return fields.size() > 1 ? fields[1].toDouble() * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024.0 : 0;
}

// `m_previous` holds what was installed before, so nested `Looks` must be destroyed in the reverse
// order of their construction.
Looks::Looks(tovi::ETheme theme) : m_theme(theme), m_previous(tovi::IAppearanceEnvironment::install(this))
{
    m_palette.load();
    m_palette.setTheme(theme);
}

Looks::~Looks()
{
    tovi::IAppearanceEnvironment::install(m_previous);
}

void Looks::setTheme(tovi::ETheme theme)
{
    m_theme = theme;
    m_palette.setTheme(theme);
}

}  // namespace bench
