/*
 * Answers the events that the library's notification center sends on its output channel, for as
 * long as the host lives. The handler tries each argument type in turn and writes the answer into
 * the matching arguments object. Closing takes two events: the first may be refused by the
 * question given at construction, and the second lets the desktop close and then ends the
 * application.
 */
#include "Host.h"

#include <tovi/NotificationCenter/EventArgs/CloseEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/ConfigurationsEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/KeyEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <QCoreApplication>
#include <QTimer>

namespace {

// Gives null when the arguments are of another type, which is what lets onEvent test one type
// after another.
template<class Args> Args* as(tovi::INotificationCenterEventArgs* args)
{
    return static_cast<Args*>(args->QueryObject(Args::ClassType()));
}

}  // namespace

Host::Host(const QString& configurationFolder, bool addIns, CloseQuestion mayClose)
    : m_configurationFolder(configurationFolder), m_addIns(addIns), m_mayClose(std::move(mayClose))
{
    tovi::NotificationCenter::get()->subscribe(tovi::ENotificationChannel::eOutput, this);
}

Host::~Host()
{
    tovi::NotificationCenter::get()->unsubscribe(tovi::ENotificationChannel::eOutput, this);
}

void Host::onEvent(tovi::INotificationCenterEventArgs* args)
{
    if (!args)
        return;
    if (auto* folder = as<tovi::ConfigurationsEventArgs>(args)) {
        folder->setConfigurationsDirectory(m_configurationFolder.toStdWString());
    } else if (auto* files = as<tovi::MinorConfigurationsEventArgs>(args)) {
        if (!m_addIns)
            return;
        // The file names are joined to the folder without a separator, so the folder must end in
        // one: "conf/" gives "conf/DrafterToolbar.xml".
        if (files->configurationType() == tovi::MinorConfigurationsEventArgs::Toolbar)
            files->addFilePath(QString(m_configurationFolder + QStringLiteral("DrafterToolbar.xml")).toStdWString());
        else if (files->configurationType() == tovi::MinorConfigurationsEventArgs::Hotkey)
            files->addFilePath(QString(m_configurationFolder + QStringLiteral("DrafterHotkeys.xml")).toStdWString());
    } else if (auto* key = as<tovi::ProcessKeyEventArgs>(args)) {
        key->setKeyEventAccept(true);
    } else if (auto* hotkeys = as<tovi::HotkeysEventArgs>(args)) {
        hotkeys->enableKeyPressHotkey(true);
    } else if (auto* closing = as<tovi::PreCloseApplicationEventArgs>(args)) {
        // The question runs a loop of its own, in which the user may ask to close once more.
        if (m_askingToClose) {
            closing->setWantToCloseApplication(false);
            return;
        }
        m_askingToClose = true;
        // With no question set, the close is agreed to at once.
        const bool agreed = !m_mayClose || m_mayClose();
        m_askingToClose = false;
        closing->setWantToCloseApplication(agreed);
    } else if (auto* close = as<tovi::CloseDesktopEventArgs>(args)) {
        close->setWantToCloseDesktop(true);
        // The zero timer puts the quit off until control is back in the event loop, after this
        // handler has returned.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }
}
