#pragma once

#include <tovi/Base/BaseUtil/AppearanceEnvironment.h>
#include <tovi/Base/ColorPalette/ColorPalette.h>

#include <QApplication>
#include <QElapsedTimer>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace bench {

/// What one run measured, by name: milliseconds, KiB or counts.
using Results = std::map<std::string, double>;

/// One kind of run: `tovi_bench NAME SIDE SIZE` prints its results, one "key value" a line.
struct Run {
    const char* name;
    /// `ours` is true for the library, false for the plain-Qt baseline.
    std::function<Results(bool ours, int size)> measure;
};

/// Every run, filled by the case files through `Register`.
std::vector<Run>& runs();

struct Register {
    Register(const char* name, std::function<Results(bool ours, int size)> measure);
};

/// The application of a run. It notes when the last paint of any widget ended, so that a
/// measurement can end with the last repaint.
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    static Application* get() { return static_cast<Application*>(QCoreApplication::instance()); }

    bool notify(QObject* receiver, QEvent* event) override;

    /// Milliseconds since the application started.
    double now() const { return static_cast<double>(m_clock.nsecsElapsed()) / 1e6; }
    /// Processes events until nothing has painted for a while, and answers when the last paint
    /// ended (or `since` when nothing painted after it).
    double settle(double since);
    int paints() const { return m_paints; }

private:
    QElapsedTimer m_clock;
    double m_lastPaint = 0;
    int m_paints = 0;
};

/// Shows and paints a small styled window once and closes it again, so that what a process pays
/// only for its first window (connection, fonts, style) is paid before anything is measured.
void warmUp();

/// Times `work` from its start to the end of the last repaint it caused, in milliseconds. Run
/// under callgrind with TOVI_BENCH_PROFILE set to `name`, only this measurement is collected.
double timeUntilPainted(const char* name, const std::function<void()>& work);

/// Times `work` alone, in milliseconds, for work that paints nothing. Run under callgrind with
/// TOVI_BENCH_PROFILE set to `name`, only this measurement is collected.
double timeOf(const char* name, const std::function<void()>& work);

/// The resident memory of the process, in KiB.
double residentKiB();

/// The shipped palette in a theme, installed as the palette in use while it lives.
class Looks : public tovi::IAppearanceEnvironment {
public:
    explicit Looks(tovi::ETheme theme);
    ~Looks() override;

    void setTheme(tovi::ETheme theme);
    tovi::ETheme currentTheme() const override { return m_theme; }
    tovi::ColorPalette* colorPalette() const override { return const_cast<tovi::ColorPalette*>(&m_palette); }

private:
    tovi::ETheme m_theme;
    tovi::ColorPalette m_palette;
    tovi::IAppearanceEnvironment* m_previous;
};

}  // namespace bench
