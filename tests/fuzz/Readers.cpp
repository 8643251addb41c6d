/*
 * Feeds arbitrary bytes to the configuration readers, with one function for each kind of file.
 * readers() ties a name and its seed files to such a function, readerNamed() looks one up, and
 * readBytes() puts the bytes on disk and passes the path on. The local objects a function makes
 * end with it; readBytes() then delivers pending events and clears the trash bin, so that
 * leftovers do not pile up from one input to the next.
 */
#include "Readers.h"

#include <tovi/Base/ColorPalette/ColorPalette.h>
#include <tovi/Base/Configuration/ColorPaletteConfiguration.h>
#include <tovi/Base/Configuration/HotkeyConfiguration.h>
#include <tovi/Base/Configuration/IToolbarWatcher.h>
#include <tovi/Base/Configuration/LayoutConfiguration.h>
#include <tovi/Base/Configuration/PreferenceConfiguration.h>
#include <tovi/Base/Configuration/ToolbarConfiguration.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Base/TrashBin/TrashBin.h>

#include <plix/UniqueString.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace tovi::fuzz {

namespace {

class IgnoringWatcher : public IToolbarWatcher {
public:
    void onAdded(const std::wstring&, ButtonEx*) const override { }
};

void readPalette(const std::wstring& path)
{
    // The palette's boards are the process's: read into an empty list and put the old one back.
    ColorPalette::Boards saved = ColorPalette::exchangeBoards({});
    {
        // The inner block ends the palette and its configuration before the saved boards go back.
        // The second exchange returns the boards read from the input, which are dropped.
        ColorPalette palette;
        ColorPaletteConfiguration(palette).read(path, false);
    }
    ColorPalette::exchangeBoards(std::move(saved));
}

void readHotkeys(const std::wstring& path)
{
    HotkeyConfiguration().read(path, false);
}

void readLayout(const std::wstring& path)
{
    // The layout reader takes its files inside the configuration folder.
    const QDir folder(QFileInfo(QString::fromStdWString(Configuration::directory())).canonicalFilePath());
    // Both paths are made canonical first, so a symbolic link in either does not spoil the
    // relative path: /tmp/a/Input.xml seen from /tmp/conf becomes ../a/Input.xml. A canonical path
    // is empty for a file that does not exist, so the input must be written before this runs.
    const QString file = folder.relativeFilePath(QFileInfo(QString::fromStdWString(path)).canonicalFilePath());
    plix::OwnerPtr<DesktopArrangementArea> desktop = DesktopLayoutConfiguration().read(file.toStdWString(), false);
}

void readToolbar(const std::wstring& path)
{
    // Declared before the toolbar, so it is destroyed after it: the configuration is given its
    // address.
    const IgnoringWatcher watcher;
    plix::OwnerPtr<Toolbar> toolbar
        = MajorToolbarConfiguration(&watcher, plix::UniqueString::Find("FuzzToolbar")).read(path, false);
}

void readPreferences(const std::wstring& path)
{
    Preferences preferences(nullptr, nullptr);
    PreferenceConfiguration configuration(&preferences);
    static_cast<Configuration&>(configuration).read(path, false);
}

}  // namespace

const std::vector<Reader>& readers()
{
    // Built on the first call and never changed, so the pointers that readerNamed() hands out into
    // it stay valid for later calls.
    static const std::vector<Reader> all = {
        {QStringLiteral("ColorPalette"), {QStringLiteral("ColorPalette.xml")}, readPalette},
        {QStringLiteral("Hotkeys"), {QStringLiteral("Hotkeys.xml")}, readHotkeys},
        {QStringLiteral("Layout"),
            {QStringLiteral("Layout.xml"), QStringLiteral("WelcomeDesktopLayout.xml"),
                QStringLiteral("IsolatedViewLayout.xml")},
            readLayout},
        {QStringLiteral("Toolbar"),
            {QStringLiteral("MainToolbar.xml"), QStringLiteral("BottomToolbar.xml"),
                QStringLiteral("DeveloperToolbar.xml"), QStringLiteral("MainTitleBar.xml"),
                QStringLiteral("WindowTitleBar.xml"), QStringLiteral("IsolatedWindowTitleBar.xml"),
                QStringLiteral("AssistantPanel.xml")},
            readToolbar},
        {QStringLiteral("Preferences"), {QStringLiteral("Preferences.xml"), QStringLiteral("MinorPreferences.xml")},
            readPreferences},
    };
    return all;
}

const Reader* readerNamed(const QString& name)
{
    for (const Reader& reader : readers()) {
        if (reader.name == name)
            return &reader;
    }
    return nullptr;
}

void readBytes(const Reader& reader, const std::uint8_t* data, std::size_t size, const QString& folder)
{
    const QString path = folder + QStringLiteral("/Input.xml");
    QFile file(path);
    // Truncation matters because the same file serves input after input: 10 bytes written after
    // 500 must not keep a tail of 490.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return;
    file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size));
    // Closing flushes the buffered bytes; the reader opens the file by its path and would
    // otherwise miss them.
    file.close();
    reader.read(path.toStdWString());
    // What the event loop would do soon: deliver the events posted meanwhile (without it their queue
    // only grows), delete the widgets let go of, and empty the trash bin of the items taken down.
    QCoreApplication::sendPostedEvents();
    // A plain sendPostedEvents() can hold back deferred deletes posted at the same event loop
    // level, so they are asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TrashBin::get().clear();
}

}  // namespace tovi::fuzz
