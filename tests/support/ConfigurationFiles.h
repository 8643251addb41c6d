#pragma once

#include <tovi/Base/Configuration/Configuration.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <string>

namespace tovi::test {

/// A temporary folder of configuration files. The configuration folder is fixed once for the whole
/// process, so a file here that a reader wants relative to it is named by `relativeName`, the way
/// from the configuration folder to this one.
class ConfigurationFiles {
public:
    /// Writes `content` into the file `name` and answers its full path.
    std::wstring write(const QString& name, const QByteArray& content) const
    {
        QFile out(m_dir.filePath(name));
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
        return out.fileName().toStdWString();
    }
    std::wstring path(const QString& name) const { return m_dir.filePath(name).toStdWString(); }
    QByteArray contentOf(const QString& name) const
    {
        QFile in(m_dir.filePath(name));
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    bool exists(const QString& name) const { return QFile::exists(m_dir.filePath(name)); }
    QStringList files() const { return QDir(m_dir.path()).entryList(QDir::Files); }

    /// `name` in this folder, as seen from the configuration folder.
    std::wstring relativeName(const QString& name) const { return nameFrom(Configuration::directory(), name); }
    /// `name` in this folder, as seen from the folder of the shipped files.
    std::wstring relativeToDefaultFolder(const QString& name) const
    {
        return nameFrom(Configuration::defaultDirectory(), name);
    }
    /// `name` in this folder, as seen from the folder of the user's files, which it makes.
    std::wstring relativeToUserFolder(const QString& name) const
    {
        QDir().mkpath(QString::fromStdWString(Configuration::userDirectory()));
        return nameFrom(Configuration::userDirectory(), name);
    }

private:
    std::wstring nameFrom(const std::wstring& base, const QString& name) const
    {
        const QDir folder(QFileInfo(QString::fromStdWString(base)).canonicalFilePath());
        return folder.relativeFilePath(QFileInfo(m_dir.path()).canonicalFilePath() + QLatin1Char('/') + name)
            .toStdWString();
    }

    QTemporaryDir m_dir;
};

/// Takes the user's saved preferences away again when it goes, so that later tests start from the
/// shipped ones; a file that was there before is put back as it was.
class SavedPreferencesRemoved {
public:
    SavedPreferencesRemoved()
        : m_path(QString::fromStdWString(Configuration::userDirectory()) + QStringLiteral("PreferencesModified.xml")),
          m_existed(QFile::exists(m_path))
    {
        QFile earlier(m_path);
        if (m_existed && earlier.open(QIODevice::ReadOnly))
            m_content = earlier.readAll();
    }
    ~SavedPreferencesRemoved()
    {
        QFile file(m_path);
        if (!m_existed)
            file.remove();
        else if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(m_content);
    }

    /// Stands for the user's saved preferences until this object goes.
    void write(const QByteArray& content) const
    {
        QDir().mkpath(QFileInfo(m_path).path());
        QFile file(m_path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

private:
    QString m_path;
    bool m_existed;
    QByteArray m_content;
};

}  // namespace tovi::test
