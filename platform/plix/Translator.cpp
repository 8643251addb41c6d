#include <plix/Translator.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTranslator>

#include <algorithm>

namespace plix {

namespace {

/// The folder of the running executable, known before the application object exists.
QString executableFolder()
{
    return QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).absolutePath();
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
