#pragma once

#include <QString>

namespace tovi {

/// `path` as a quoted style-sheet url. A host's icon folder may hold blanks, quotes and brackets,
/// which would end an unquoted url early and break the whole sheet.
inline QString sheetUrl(const QString& path)
{
    QString quoted = path;
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    return QStringLiteral("url(\"") + quoted + QStringLiteral("\")");
}

}  // namespace tovi
