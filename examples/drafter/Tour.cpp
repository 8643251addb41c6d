#include "Tour.h"

#include "Commands.h"
#include "PlanDocument.h"

#include <tovi/Components/ColorPicker.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtPallet.h>
#include <tovi/Components/Qt/QtPalletHeader.h>
#include <tovi/Components/Qt/Window/QtWorkBenchWindow.h>
#include <tovi/Components/WindowTitleBar.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/ToolDefinitions/ToolDefinitionManager.h>

#include <plix/Diagnostics.h>

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <atomic>
#include <cstdio>

namespace {

constexpr int kStepMilliseconds = 900;

std::atomic<int> g_warnings {0};
bool g_counting = false;
QtMessageHandler g_previousHandler = nullptr;

void countingHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtWarningMsg || type == QtCriticalMsg || type == QtFatalMsg)
        ++g_warnings;
    if (g_previousHandler)
        g_previousHandler(type, context, message);
    else
        std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

/// The library's warnings and assertions, which the platform logs and hands to its sink.
class CountingSink : public plix::IDiagnosticSink {
public:
    void onDiagnostic(const plix::DiagnosticRecord& record) override
    {
        if (record.kind != plix::DiagnosticRecord::Kind::Log)
            ++g_warnings;
        if (previous)
            previous->onDiagnostic(record);
    }
    plix::IDiagnosticSink* previous = nullptr;
};

CountingSink g_sink;

/// Runs a drafter command as a click on its ribbon button would.
void run(const wchar_t* key)
{
    if (auto* command = dynamic_cast<DrafterCommand*>(tovi::ToolDefinitionManager::get()->toolDefinitionBy(key)))
        command->onClicked();
}

/// Closes every view of the active plan, as clicks on their tabs' close buttons would.
void closeViews(PlanDisplayManager& plans)
{
    PlanProject* project = plans.activeProject();
    if (!project)
        return;
    for (tovi::IAssetDisplay* view : project->assetDisplayList())
        view->close();
}

/// Empty when the main title reads `expected`, else what it reads.
QString titleReads(const std::wstring& expected)
{
    const tovi::WorkBench* bench = tovi::WorkBench::get();
    const tovi::WindowTitleBar* bar = bench ? bench->windowTitleBar() : nullptr;
    const std::wstring title = bar ? bar->windowTitle() : std::wstring();
    if (title == expected)
        return {};
    return QStringLiteral("the main title reads \"%1\", not \"%2\"")
        .arg(QString::fromStdWString(title), QString::fromStdWString(expected));
}

/// Empty when the main window lies within the room of its screen, else how far it sticks out.
QString windowFitsItsScreen()
{
    const tovi::WorkBench* bench = tovi::WorkBench::get();
    const QWidget* window = bench ? bench->qtWorkBenchWindow() : nullptr;
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen)
        return QStringLiteral("the main window has no screen");
    const QRect room = screen->availableGeometry();
    if (room.contains(window->geometry()))
        return {};
    return QStringLiteral("the main window, %1 x %2, is larger than its screen, %3 x %4")
        .arg(window->width())
        .arg(window->height())
        .arg(room.width())
        .arg(room.height());
}

/// Shows a tab of the drafter's layers pallet, as a click on its header tab would.
void showLayersTab(std::size_t index)
{
    const tovi::WorkBench* bench = tovi::WorkBench::get();
    QWidget* window = bench ? bench->qtWorkBenchWindow() : nullptr;
    if (!window)
        return;
    for (tovi::QtPalletHeader* header : window->findChildren<tovi::QtPalletHeader*>()) {
        tovi::Pallet* pallet = header->pallet();
        if (pallet && pallet->header().tabs().size() == 4 && index < header->tabs().size())
            header->click(header->tabs()[index]);
    }
}

/// Pops up the shown plan view's menu at its centre, as a right click there would.
void openContextMenu(PlanDisplayManager& plans)
{
    PlanProject* project = plans.activeProject();
    QWidget* view = project ? project->shownView() : nullptr;
    if (!view)
        return;
    const QPoint centre = view->rect().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, centre, view->mapToGlobal(centre));
    QCoreApplication::sendEvent(view, &event);
}

void closePopup()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        popup->close();
}

/// Closes the pallets shown in windows of their own, as the window manager's close would.
void closeFreePallets()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible() && dynamic_cast<tovi::QtPalletWithoutArrangementArea*>(window))
            window->close();
}

void closeModalWindow()
{
    if (QWidget* modal = QApplication::activeModalWidget())
        modal->close();
}

}  // namespace

Tour::Tour(const QString& folder, PlanDisplayManager& plans) : m_folder(folder)
{
    m_steps = {
        {"welcome", [] {}, windowFitsItsScreen},
        {"plan", [] { run(L"DrafterNewPlan"); }},
        {"drawn",
            [] {
                run(L"DrafterWall");
                run(L"DrafterDoor");
                run(L"DrafterTable");
            }},
        {"more-tools", [] { run(L"DrafterMoreTools"); }},
        // The snapshot catches the export half way, its ring over the plan.
        {"exporting", [] { run(L"DrafterExport"); }},
        {"furniture", [] { showLayersTab(2); }},
        {"schedule", [] { showLayersTab(3); }, {}, [] { showLayersTab(0); }},
        {"context-menu", [&plans] { openContextMenu(plans); }, {}, closePopup},
        {"wall-colour", [] { run(L"DrafterWallColour"); }, {}, [] { tovi::ColorPicker::getInstance()->close(); }},
        // The board runs a loop of its own: the picture is taken inside it, and the board's close
        // answers its current button, "取消", which leaves the plan as it is.
        {"clear-board", [] { QTimer::singleShot(0, [] { run(L"DrafterClear"); }); }, {}, closeModalWindow},
        // Closed as its window's close would: the theme stays as it was.
        {"preferences", [] { run(L"DrafterPreferences"); }, {}, closeFreePallets},
        {"two-views", [] { run(L"DrafterNewView"); }},
        {"two-plans", [] { run(L"DrafterNewPlan"); }},
        {"views-closed", [&plans] { closeViews(plans); },
            [] { return titleReads(tovi::WorkBench::get()->defaultWindowTitle()); }},
        {"welcome-again", [] { run(L"DrafterHome"); }},
    };
}

Tour::~Tour() = default;

void Tour::countWarnings()
{
    if (g_counting)
        return;
    g_counting = true;
    g_previousHandler = qInstallMessageHandler(countingHandler);
    g_sink.previous = plix::SetDiagnosticSink(&g_sink);
}

void Tour::stopCountingWarnings()
{
    if (!g_counting)
        return;
    g_counting = false;
    plix::SetDiagnosticSink(g_sink.previous);
    qInstallMessageHandler(g_previousHandler);
}

int Tour::warnings()
{
    return g_warnings;
}

void Tour::start()
{
    if (!QDir().mkpath(m_folder))
        m_failures << QStringLiteral("cannot make the folder %1").arg(m_folder);
    QTimer::singleShot(kStepMilliseconds, this, [this] { next(); });
}

void Tour::next()
{
    if (m_next == m_steps.size()) {
        QCoreApplication::quit();
        return;
    }
    const Step& step = m_steps[m_next++];
    step.action();
    // The step's windows settle and paint before the picture.
    QTimer::singleShot(kStepMilliseconds, this, [this, &step] {
        snap(step.name);
        if (step.check) {
            if (const QString wrong = step.check(); !wrong.isEmpty())
                m_failures << QStringLiteral("%1: %2").arg(QLatin1String(step.name), wrong);
        }
        if (step.after)
            step.after();
        next();
    });
}

void Tour::snap(const char* name)
{
    const QString file
        = QDir(m_folder).filePath(QStringLiteral("%1-%2.png").arg(m_next, 2, 10, QLatin1Char('0')).arg(name));
    QScreen* screen = QGuiApplication::primaryScreen();
    if (screen && screen->grabWindow(0).save(file))
        m_saved << file;
    else
        m_failures << QStringLiteral("cannot save %1").arg(file);
}

QString Tour::summary() const
{
    QStringList lines = m_saved;
    lines << m_failures;
    lines << QStringLiteral("%1 pictures in %2, %3 warnings").arg(m_saved.size()).arg(m_folder).arg(warnings());
    return lines.join(QLatin1Char('\n'));
}

bool Tour::passed() const
{
    return m_failures.isEmpty() && m_saved.size() == int(m_steps.size()) && warnings() == 0;
}
