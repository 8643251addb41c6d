#pragma once

#include <QDir>
#include <QString>

namespace tovi::test {

/// The folder that real-window tests keep their pictures in: the one TOVI_SCREENSHOTS names, else
/// "tovi-screenshots" in the temporary folder. It is made when it is missing.
inline QString screenshotFolder()
{
    const QString folder = qEnvironmentVariableIsSet("TOVI_SCREENSHOTS")
        ? qEnvironmentVariable("TOVI_SCREENSHOTS")
        : QDir::temp().filePath(QStringLiteral("tovi-screenshots"));
    QDir().mkpath(folder);
    return folder;
}

}  // namespace tovi::test
