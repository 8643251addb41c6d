#include "DroxFilePathUtils.h"

#include <QDir>
#include <QFileInfo>

namespace drox {

namespace {

std::wstring& hostFolder()
{
    static std::wstring folder;
    return folder;
}

QString withSlash(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

}  // namespace

std::wstring DroxFilePathUtils::GetConfigPath(const std::wstring& executableFolder)
{
    if (!hostFolder().empty())
        return hostFolder();
    const QString start = QDir::fromNativeSeparators(QString::fromStdWString(executableFolder));
    for (QDir folder(start.isEmpty() ? QStringLiteral(".") : start);;) {
        const QString candidate = folder.absoluteFilePath(QStringLiteral("share/tovi"));
        if (QFileInfo(candidate).isDir())
            return withSlash(candidate).toStdWString();
        if (!folder.cdUp())
            break;
    }
    return start.isEmpty() ? std::wstring() : withSlash(start).toStdWString();
}

void DroxFilePathUtils::SetConfigPath(const std::wstring& folder)
{
    hostFolder() = folder.empty() ? folder : withSlash(QString::fromStdWString(folder)).toStdWString();
}

}  // namespace drox
