#pragma once

#include "HostileCommands.h"
#include "HostileContent.h"
#include "HostileDisplays.h"
#include "HostilePanel.h"
#include "Hostility.h"

#include <tovi/Base/Preferences/IPreferencesResponder.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>

#include <plix/CommandManager.h>
#include <plix/OwnerPtr.h>

#include <QString>

#include <functional>
#include <set>
#include <string>

/// A host that answers every call of the library the way a host may, drawn by a seed: a work
/// bench with an add-in toolbar, three projects of views, a dynamic panel with every value input,
/// a layout content with a pallet, notices, boards, typed hotkeys, a preference responder and a
/// journal sink. It checks after each action that what the library answers agrees with what it
/// shows, and counts every call it hears.
class HostileHost : public tovi::INotificationCenterEventHandler,
                    public tovi::IPreferencesResponder,
                    public plix::ICommandManager {
public:
    /// What a call came through: how to delete it, and how to make the same call again. Either
    /// may be empty.
    struct Sender {
        std::function<void()> remove;
        std::function<void()> again;
    };

    HostileHost(unsigned seed, const QString& configurationFolder);
    ~HostileHost() override;

    /// Builds the work bench up to the welcome stage, then opens the projects and the project stage.
    void start();
    /// Closes the projects and the stages, and lets go of what they left.
    void close();

    /// Counts `call` and answers it as the table draws. Nothing of the caller is assumed alive
    /// afterwards: call it last.
    void answer(const char* call, const Sender& sender = {});
    void count(const char* call) { m_table.count(call); }
    Hostility& table() { return m_table; }

    /// The consistency checks: the current project, the title, the checked state, the bound
    /// views. Each failure is printed once and fails the run.
    void check();
    int failures() const { return int(m_failed.size()); }

    HostileProjects& projects() { return m_projects; }
    HostileCommands& commands() { return m_commands; }
    HostilePanel& panel() { return m_panel; }
    HostileContent& content() { return m_content; }
    /// The view the host told the library last was activated, whose caption is the title.
    void noteTitled(const std::string& id);

    void onEvent(tovi::INotificationCenterEventArgs* args) override;
    void respondTo(const tovi::Preferences* preferences) override;
    bool RunCommand(const std::wstring& id) override;

    /// Every action of the table that needs no sender, for the user's side to run as a command.
    void act(Hostility::Answer answer, const Sender& sender = {});
    void switchTheme();

private:
    /// A switch of project drawn while the host sends news of a display waits until the send is over.
    void queueSwitch();
    /// Whether an answer ends a display or makes news of one stale, which the host's own handler
    /// of that news queues.
    static bool endsDisplays(Hostility::Answer answer);
    void onOutput(tovi::INotificationCenterEventArgs* args);
    void onInput(tovi::INotificationCenterEventArgs* args);
    void closeWindows();
    void switchStage();
    void switchProject();
    void ownObjects();
    void badValues();
    void board();
    void fail(const std::string& what);

    Hostility m_table;
    QString m_configurationFolder;
    HostileProjects m_projects;
    HostileCommands m_commands;
    HostilePanel m_panel;
    HostileContent m_content;
    plix::OwnerPtr<tovi::WorkBench> m_workBench;
    tovi::IPreferencesResponder* m_benchResponder = nullptr;
    std::string m_titled;
    std::set<std::string> m_failed;
    bool m_closing = false;
    bool m_starting = false;
};
