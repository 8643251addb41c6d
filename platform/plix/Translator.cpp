#include <plix/Translator.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

#include <drox/DroxFilePathUtils.h>

#include <dlfcn.h>

#include <algorithm>

namespace plix {

namespace {

// The library's tables are "tovi_<language>.qm"; English stands in for a language without one.
const char* const kLibraryTable = "tovi";
const char* const kFallbackTable = "tovi_en";

/// The folder of the running executable, known before the application object exists.
QString executableFolder()
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
}

/// The folder of this library's own file, for a host that lies outside the installation.
QString libraryFolder()
{
    Dl_info info {};
    if (!dladdr(reinterpret_cast<void*>(&libraryFolder), &info) || !info.dli_fname)
        return QString();
    return QFileInfo(QFileInfo(QString::fromLocal8Bit(info.dli_fname)).canonicalFilePath()).absolutePath();
}

/// The library's tables: "translations/" in the product's folder seen from the executable, or else
/// from the library.
QString libraryTableFolder()
{
    for (const QString& start : {executableFolder(), libraryFolder()}) {
        const QString product = QString::fromStdWString(drox::DroxFilePathUtils::GetConfigPath(start.toStdWString()));
        const QString folder = QDir(product).filePath(QStringLiteral("translations"));
        if (!product.isEmpty() && QFileInfo(folder).isDir())
            return folder;
    }
    return QString();
}

/// Whether the process was started for the texts as they stand.
bool chineseInterface()
{
    const QStringList languages = QLocale::system().uiLanguages();
    return !languages.isEmpty() && QLocale(languages.first()).language() == QLocale::Chinese;
}

}  // namespace

TranslatorManager::TranslatorManager()
{
    if (chineseInterface())
        return;
    const QString libraryTables = libraryTableFolder();
    if (!libraryTables.isEmpty()) {
        auto table = std::make_unique<QTranslator>();
        if (table->load(QLocale::system(), QLatin1String(kLibraryTable), QStringLiteral("_"), libraryTables)
            || table->load(QLatin1String(kFallbackTable), libraryTables)) {
            m_tables.insert(m_tables.begin(), table.get());
            m_owned.push_back(std::move(table));
        }
    }
    const QDir folder(executableFolder() + QStringLiteral("/translations"));
    for (const QString& name : folder.entryList({QStringLiteral("*.qm")}, QDir::Files, QDir::Name))
        Load(folder.filePath(name));
}
TranslatorManager::~TranslatorManager() = default;

TranslatorManager* TranslatorManager::Get()
{
    static TranslatorManager manager;
    return &manager;
}

bool TranslatorManager::Load(const QString& fileName)
{
    auto table = std::make_unique<QTranslator>();
    if (!table->load(fileName))
        return false;
    m_tables.insert(m_tables.begin(), table.get());
    m_owned.push_back(std::move(table));
    return true;
}

void TranslatorManager::Add(const QTranslator* translator)
{
    if (translator && std::find(m_tables.begin(), m_tables.end(), translator) == m_tables.end())
        m_tables.insert(m_tables.begin(), translator);
}

void TranslatorManager::Remove(const QTranslator* translator)
{
    m_tables.erase(std::remove(m_tables.begin(), m_tables.end(), translator), m_tables.end());
}

QString TranslatorManager::Translate(const char* context, const QString& text) const
{
    const QByteArray source = text.toUtf8();
    for (const QTranslator* table : m_tables) {
        QString translated = table->translate(context, source.constData());
        if (!translated.isEmpty())
            return translated;
    }
    return text;
}

std::wstring TranslatorManager::Translate(const char* context, const std::wstring& text) const
{
    return Translate(context, QString::fromStdWString(text)).toStdWString();
}

}  // namespace plix
