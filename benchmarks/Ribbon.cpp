/*
 * Writes an add-in toolbar file, feeds it to the library's main toolbar and shows that toolbar in
 * a window. The constructor of `OurRibbon` creates the commands, writes the file and subscribes;
 * `onEvent` then answers a request for toolbar configurations with the file's path, so all of this
 * has to come before `build()`. The key from `keyOf` links an element of the file to its command.
 * Page and theme changes act on the toolbar that `MainToolbar::get()` answers.
 */
#include "Ribbon.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Components/MainToolbar.h>
#include <tovi/NotificationCenter/EventArgs/ConfigurationsEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>
#include <tovi/Util/Utility/Utility.h>

#include <QFile>

namespace bench {

// The trailing slash is needed: `StyledRibbon` appends the file name directly.
const wchar_t* const kIconFolder = L":/images/Help/";

std::wstring captionOf(int index)
{
    return L"命令 " + std::to_wstring(index);
}

namespace {

std::wstring keyOf(int index)
{
    return L"BenchCommand" + std::to_wstring(index);
}

plix::OwnerPtr<tovi::Info> infoOf(int index)
{
    return plix::OwnerPtr<tovi::Info>(
        new tovi::Info(captionOf(index), L"做第 " + std::to_wstring(index) + L" 件事", kIconFolder));
}

// The inverse of `keyOf`: "BenchCommand42" gives 42. A key with no digits after the prefix, or
// shorter than the prefix, makes the standard library throw.
int indexOf(const std::wstring& key)
{
    return std::stoi(key.substr(std::wstring(L"BenchCommand").size()));
}

// Five successive blocks share a workspace. With 63 buttons, the blocks starting at 0 to 40 go to
// P0, those at 50 and 60 to P1, and the last one holds only 60, 61 and 62. Zero buttons give an
// empty `Toolbar` element.
QByteArray toolbarFile(int buttons, const char* element)
{
    QByteArray file = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Toolbar>\n";
    for (int first = 0; first < buttons; first += kButtonsPerBlock) {
        file += "  <Block Workspace=\"P" + QByteArray::number(first / kButtonsPerPage)
            + "\" LeftSpacing=\"8\" SpacingBetweenControls=\"4\">\n";
        for (int index = first; index < std::min(buttons, first + kButtonsPerBlock); ++index)
            file
                += QByteArray("    <") + element + " ID=\"" + QString::fromStdWString(keyOf(index)).toUtf8() + "\"/>\n";
        file += "  </Block>\n";
    }
    return file + "</Toolbar>\n";
}

}  // namespace

Command::Command(const std::wstring& key) : ButtonToolDefinition(key.c_str(), false, infoOf(indexOf(key))) { }

MenuCommand::MenuCommand(const std::wstring& key) : DropdownMenuToolDefinition(key.c_str(), infoOf(indexOf(key))) { }

Window::Window(const std::wstring& key) : ArrangementAreaContent(key)
{
    m_widget.resize(kRibbonWidth, kRibbonHeight);
}

// Detaches in the destructor body, while `m_widget` still exists.
Window::~Window()
{
    if (tovi::ArrangementArea* area = arrangementArea())
        area->disconnectFromArrangementAreaContent();
}

OurRibbon::OurRibbon(int buttons, const char* element) : m_area(m_desktop.addArrangementArea(tovi::ELayoutPattern::Row))
{
    // Any other element name gets plain `Command` objects.
    const bool menus = std::string(element) == "DropdownMenu";
    for (int index = 0; index < buttons; ++index) {
        if (menus)
            m_menus.push_back(std::make_unique<MenuCommand>(keyOf(index)));
        else
            m_commands.push_back(std::make_unique<Command>(keyOf(index)));
    }
    // `out` closes when the constructor ends, which flushes the text to disk before `build()` can
    // run. The temporary folder removes the file together with this object.
    QFile out(m_folder.filePath(QStringLiteral("BenchToolbar.xml")));
    out.open(QIODevice::WriteOnly);
    out.write(toolbarFile(buttons, element));
    m_file = out.fileName().toStdWString();
    tovi::NotificationCenter::get()->subscribe(tovi::ENotificationChannel::eOutput, this);
    m_desktop.setArrangementAreaContent(&m_window);
}

OurRibbon::~OurRibbon()
{
    // The area goes away with `m_desktop`, while the toolbar is not owned here, so the two are
    // separated first.
    m_area->disconnectFromArrangementAreaContent();
    tovi::NotificationCenter::get()->unsubscribe(tovi::ENotificationChannel::eOutput, this);
}

// Ignores null arguments, other kinds of event and requests for configurations other than
// toolbars.
void OurRibbon::onEvent(tovi::INotificationCenterEventArgs* args)
{
    using tovi::MinorConfigurationsEventArgs;
    auto* asked = args
        ? static_cast<MinorConfigurationsEventArgs*>(args->QueryObject(MinorConfigurationsEventArgs::ClassType()))
        : nullptr;
    if (asked && asked->configurationType() == MinorConfigurationsEventArgs::Toolbar)
        asked->addFilePath(m_file);
}

// Sizes the desktop and selects the page before showing the window, so the first paint already has
// the final size and page.
void OurRibbon::build()
{
    m_desktop.setWidth(kRibbonWidth);
    m_desktop.setHeight(kRibbonHeight);
    m_area->setArrangementAreaContent(tovi::MainToolbar::get());
    m_desktop.submit(false);
    selectPage(0);
    window()->show();
}

void OurRibbon::selectPage(int page)
{
    // The name must match the `Workspace` attribute that `toolbarFile` writes: page 1 is "P1".
    tovi::MainToolbar::get()->setWorkspaceSelected(L"P" + std::to_wstring(page));
}

void OurRibbon::switchTheme(tovi::ETheme theme)
{
    // The palette has to change before the refresh, which would otherwise run with the former
    // theme still set.
    m_looks.setTheme(theme);
    tovi::Utility::refreshToolbarAppearance(tovi::MainToolbar::get()->rawToolbar());
}

}  // namespace bench
