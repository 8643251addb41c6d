#include "Configuration.h"

#include <tovi/Base/Check.h>
#include <tovi/NotificationCenter/EventArgs/ConfigurationsEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <drox/DroxFilePathUtils.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QStandardPaths>
#include <QXmlStreamWriter>

#include <dlfcn.h>

namespace tovi {

namespace {

const std::wstring kDefaultSubFolder = L"ZantheraFramework/defaultConfigurations/";

// A declaration with an empty version is refused by XML readers, Qt's among them, so a document
// whose source had none is written as version 1.0.
const char* const kFallbackVersion = "1.0";

// The shipped files nest a few levels deep. The readers build a tree as deep as the file, and a tree
// thousands of levels deep is taken down by recursion that overflows the stack.
constexpr int kDeepestNesting = 256;

std::wstring& folder()
{
    static std::wstring value;
    return value;
}

// Whether a host's answer named the configuration folder, which then holds the user's files too.
bool& folderNamedByHost()
{
    static bool value = false;
    return value;
}

QString executableFolder()
{
    // The application object knows the executable; before it exists the process image does.
    const QString file = QCoreApplication::instance() ? QCoreApplication::applicationFilePath()
                                                      : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
    const int slash = file.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : file.left(slash + 1);
}

// The folder of the library's own file: an installed library finds its configuration from there
// when the host's executable lies outside the installation.
QString libraryFolder()
{
    Dl_info info {};
    if (!dladdr(reinterpret_cast<void*>(&libraryFolder), &info) || !info.dli_fname)
        return QString();
    const QString file = QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath();
    const int slash = file.lastIndexOf(QLatin1Char('/'));
    return slash < 0 ? QString() : file.left(slash + 1);
}

QString pathOf(const std::wstring& fileName, bool relative)
{
    return QString::fromStdWString(relative ? Configuration::directory() + fileName : fileName);
}

// Where a reader is in a file: the file, the line where the token at hand begins and, for the start
// or the end of an element, its name.
QString placeIn(const QString& path, qint64 line, const QXmlStreamReader& reader)
{
    QString place = QStringLiteral("in %1, line %2").arg(path).arg(line);
    if (reader.isStartElement())
        place += QStringLiteral(", element %1").arg(reader.name());
    else if (reader.isEndElement())
        place += QStringLiteral(", end of element %1").arg(reader.name());
    return place;
}

// Follows how deep the reader stands in the elements; false once it is too deep.
bool followNesting(QXmlStreamReader::TokenType token, int& depth)
{
    if (token == QXmlStreamReader::EndElement)
        --depth;
    else if (token == QXmlStreamReader::StartElement)
        ++depth;
    return depth <= kDeepestNesting;
}

// Stops the reader as a syntax error does; the reader then stands on the invalid token.
void breakOffTooDeep(QXmlStreamReader& reader)
{
    reader.raiseError(QStringLiteral("the elements nest deeper than %1 levels").arg(kDeepestNesting));
}

}  // namespace

std::wstring configurationFolderFrom(const std::wstring& answer)
{
    std::wstring result = answer;
    for (wchar_t& c : result) {
        if (c == L'\\')
            c = L'/';
    }
    if (!result.empty() && result.back() != L'/')
        result += L'/';
    return result;
}

const std::wstring& Configuration::directory()
{
    if (!folder().empty())
        return folder();
    // A handler that reads a file, or the folder, while it answers would ask again, and again: it
    // hears the shipped folder, and the question stays the one that is out.
    static bool asking = false;
    if (asking) {
        TOVI_WARN("The configuration folder is asked for while a handler names it!");
        static std::wstring shipped;
        shipped = defaultDirectory();
        return shipped;
    }
    asking = true;
    ConfigurationsEventArgs args;
    NotificationCenter::get()->send(ENotificationChannel::eOutput, &args);
    asking = false;
    folder() = configurationFolderFrom(args.configurationsDirectory());
    folderNamedByHost() = !folder().empty();
    if (folder().empty())
        folder() = defaultDirectory();
    return folder();
}

std::wstring Configuration::userDirectory()
{
    const std::wstring& configured = directory();  // also tells whether a host named the folder
    if (folderNamedByHost())
        return configured;
    // Empty when the environment names no home: the user's files then have nowhere to go.
    const QString location = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
    return configurationFolderFrom(location.toStdWString());
}

std::wstring Configuration::defaultDirectory()
{
    std::wstring besideExecutable
        = drox::DroxFilePathUtils::GetConfigPath(executableFolder().toStdWString()) + kDefaultSubFolder;
    if (QFileInfo(QString::fromStdWString(besideExecutable)).isDir())
        return besideExecutable;
    const std::wstring besideLibrary
        = drox::DroxFilePathUtils::GetConfigPath(libraryFolder().toStdWString()) + kDefaultSubFolder;
    return QFileInfo(QString::fromStdWString(besideLibrary)).isDir() ? besideLibrary : besideExecutable;
}

void Configuration::parseTokens(QXmlStreamReader& reader, const QString& path)
{
    qint64 line = reader.lineNumber();
    const diagnostics::Context place([&] { return placeIn(path, line, reader); });
    for (int depth = 0; !reader.atEnd();) {
        const qint64 before = reader.lineNumber();
        QXmlStreamReader::TokenType token = reader.readNext();
        // Inside the document element every character belongs to some token, so the reader stood
        // where this one begins; before it, blanks are skipped unseen.
        line = depth > 0 ? before : reader.lineNumber();
        if (!followNesting(token, depth)) {
            breakOffTooDeep(reader);
            token = reader.tokenType();
        }
        const qint64 offset = reader.characterOffset();
        parseElement(token, reader);
        // A reader that read on by itself (an element's text, a skipped element, the next child)
        // stands on the last token it took, an end or a start tag: what lay between is balanced.
        // A self-closing element's start and end stand at one place, so the token tells as well.
        const bool readOn = reader.characterOffset() != offset || reader.tokenType() != token;
        if (!readOn || reader.atEnd() || followNesting(reader.tokenType(), depth))
            continue;
        breakOffTooDeep(reader);
        parseElement(reader.tokenType(), reader);
    }
}

bool Configuration::read(const std::wstring& fileName, bool relative)
{
    const QString path = pathOf(fileName, relative);
    TOVI_CHECK(QFileInfo::exists(path), QString(path + QStringLiteral(" does not exist!")), return false);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return false;

    QXmlStreamReader reader(&file);
    TOVI_CHECK(reader.readNext() == QXmlStreamReader::StartDocument,
        QStringLiteral("Failed to read the xml file! %1 holds no XML document").arg(path), return false);
    m_version = reader.documentVersion().toString().toStdString();
    m_encoding = reader.documentEncoding().toString().toStdString();

    parseTokens(reader, path);
    TOVI_CHECK(!reader.hasError(),
        QStringLiteral("Failed to parse %1: %2 at line %3").arg(path, reader.errorString()).arg(reader.lineNumber()),
        return false);
    return true;
}

namespace {

// QSaveFile writes into a copy beside the file, named after it with a dot and six letters, and puts
// that copy in place when the save is whole; a save cut off by the end of its process leaves it
// behind. Each save notes the name of its copy in this list beside the file before it writes, so
// that the next whole save takes away the copies that saves left, and never a file of the user's
// that only looks alike. Where Qt writes an unnamed copy, it names it only while it puts it in
// place; so before that, a save also notes which such names are there already ("=" lines closed
// by a lone "="), and a copy that one such note lacks came from a save cut off in that moment.
QString unfinishedListOf(const QString& path)
{
    return path + QStringLiteral(".unfinished");
}

QSet<QString> copiesBeside(const QFileInfo& info)
{
    const QStringList names
        = info.dir().entryList({info.fileName() + QStringLiteral(".??????")}, QDir::Files | QDir::Hidden);
    return QSet<QString>(names.begin(), names.end());
}

void noteUnfinishedCopies(const QString& path, const QSet<QString>& copies)
{
    if (copies.isEmpty())
        return;
    QFile list(unfinishedListOf(path));
    if (!list.open(QIODevice::Append | QIODevice::Text))
        return;
    for (const QString& name : copies)
        list.write(name.toUtf8() + '\n');
}

void noteCopiesBeforePuttingInPlace(const QString& path, const QSet<QString>& copies)
{
    QFile list(unfinishedListOf(path));
    if (!list.open(QIODevice::Append | QIODevice::Text))
        return;
    for (const QString& name : copies)
        list.write('=' + name.toUtf8() + '\n');
    list.write("=\n");
}

void removeUnfinishedCopiesOf(const QString& path)
{
    QFile list(unfinishedListOf(path));
    if (!list.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QFileInfo info(path);
    const QStringList lines = QString::fromUtf8(list.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    list.close();
    QSet<QString> left;
    QSet<QString> there;
    for (const QString& line : lines) {
        if (!line.startsWith(QLatin1Char('='))) {
            left.insert(line);
        } else if (line.size() > 1) {
            there.insert(line.mid(1));
        } else {
            // A note closed: each copy that it did not find is one a save left.
            left += copiesBeside(info) - there;
            there.clear();
        }
    }
    QDir folder = info.dir();
    for (const QString& name : left) {
        // Only names of copies of this file, never a path elsewhere.
        if (name.size() == info.fileName().size() + 7 && name.startsWith(info.fileName() + QLatin1Char('.')))
            folder.remove(name);
    }
    list.remove();
}

}  // namespace

bool Configuration::write(const std::wstring& fileName, bool relative)
{
    const QString path = pathOf(fileName, relative);
    const QFileInfo info(path);
    const QSet<QString> before = copiesBeside(info);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    noteUnfinishedCopies(path, copiesBeside(info) - before);

    QXmlStreamWriter writer(&file);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(2);
    writer.writeStartDocument(QString::fromStdString(m_version.empty() ? std::string(kFallbackVersion) : m_version));
    write(writer);
    writer.writeEndDocument();
    // Qt 5's commit misses a failure of its own last flush, such as a full disk, so flush first.
    if (writer.hasError() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    noteCopiesBeforePuttingInPlace(path, copiesBeside(info));
    if (!file.commit())
        return false;
    removeUnfinishedCopiesOf(path);
    return true;
}

void Configuration::write(QXmlStreamWriter&) { }

}  // namespace tovi
