/*
 * Assembles the drafter and governs how it starts and shuts down. The members are built in the
 * order the header declares them, so the plans exist before the commands, pallets and panels that
 * refer to them. The work bench comes only with `start`, and the destructor lets it go while
 * everything it shows is still alive.
 */
#include "Drafter.h"

#include "Notices.h"

#include <tovi/Base/Configuration/Configuration.h>
#include <tovi/ToolDefinitions/ToolDefinitionManager.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

// The host is built before `m_plans`, so its closing question may be asked only after construction
// is complete.
Drafter::Drafter(const QString& configurationFolder, bool addIns)
    : m_host(configurationFolder, addIns,
        [this] {
            // Nothing of a plan is kept once the drafter closes: the user agrees to lose them.
            return m_plans.projectDisplayList().empty() || notices::confirmClose();
        }),
      m_commands(m_plans),
      m_layers(m_plans),
      m_panels(m_plans, [this] { m_layers.refreshSummary(); }),
      m_welcome([this] { newPlan(); })
{
}

Drafter::~Drafter()
{
    close();
    m_workBench.reset();
}

void Drafter::close()
{
    // Makes a second call harmless, such as the destructor's after an explicit `close`, and covers
    // a drafter that was never started.
    if (!m_workBench || m_workBench->workStage() == tovi::EWorkStage::Closed)
        return;
    m_plans.closeAll();
    m_workBench->setWorkStage(tovi::EWorkStage::Closed);
    // Objects given to `deleteLater` normally wait for the event loop, which may no longer run at
    // this point, so their deletion is delivered now.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString Drafter::prepareConfigurationFolder(const QString& where)
{
    const QString folder = QDir(where).absolutePath() + QLatin1Char('/');
    QDir().mkpath(folder);
    const QDir defaults(QString::fromStdWString(tovi::Configuration::defaultDirectory()));
    for (const QString& name : defaults.entryList({QStringLiteral("*.xml")}, QDir::Files)) {
        // A file already in the folder stays, so changes made to it survive the next run.
        if (!QFile::exists(folder + name))
            QFile::copy(defaults.filePath(name), folder + name);
    }
    // Resource first, name in the folder second. The two can differ: BaseHotkeys.xml replaces the
    // library's Hotkeys.xml, while the drafter's own Hotkeys.xml becomes DrafterHotkeys.xml.
    const std::pair<const char*, const char*> addIns[] = {{":/drafter/config/Toolbar.xml", "DrafterToolbar.xml"},
        {":/drafter/config/Hotkeys.xml", "DrafterHotkeys.xml"},
        {":/drafter/config/WelcomeDesktopLayout.xml", "WelcomeDesktopLayout.xml"},
        {":/drafter/config/Layout.xml", "Layout.xml"},
        // The library's own files name its placeholder commands, which only say that a product
        // should run one: the drafter's show its own menu and help instead.
        {":/drafter/config/MainTitleBar.xml", "MainTitleBar.xml"},
        {":/drafter/config/MainToolbar.xml", "MainToolbar.xml"},
        {":/drafter/config/AssistantPanel.xml", "AssistantPanel.xml"},
        {":/drafter/config/DeveloperToolbar.xml", "DeveloperToolbar.xml"},
        {":/drafter/config/BaseHotkeys.xml", "Hotkeys.xml"},
        // The library's application button does nothing; the drafter's tells what it is.
        {":/drafter/config/WindowTitleBar.xml", "WindowTitleBar.xml"}};
    for (const auto& [resource, name] : addIns) {
        // `QFile::copy` refuses to overwrite, so the old file must go first. The copy of a
        // resource comes out read-only, hence the permissions set afterwards.
        QFile::remove(folder + QLatin1String(name));
        QFile::copy(QLatin1String(resource), folder + QLatin1String(name));
        QFile(folder + QLatin1String(name)).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return folder;
}

void Drafter::start()
{
    m_workBench = plix::makeOwner<tovi::WorkBench>();
    m_workBench->setDefaultWindowTitle(L"Drafter");
    m_workBench->initialize();
    m_workBench->setWorkStage(tovi::EWorkStage::Initialized);
}

void Drafter::newPlan()
{
    // Goes through the command, so the click is bracketed as from a button. A key that is not
    // found gives null, and nothing happens.
    if (auto* command
        = dynamic_cast<DrafterCommand*>(tovi::ToolDefinitionManager::get()->toolDefinitionBy(L"DrafterNewPlan")))
        command->onClicked();
}
