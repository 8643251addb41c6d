#pragma once

#include <QUuid>

#include <string>

namespace plix {

/// New identifiers and their text forms.
struct GuidUtils {
    static QUuid Generate() { return QUuid::createUuid(); }
    /// The text form: with braces when `braces`, in upper case when `upperCase`.
    static std::wstring ToString(const QUuid& id, bool braces, bool upperCase)
    {
        QString text = id.toString(braces ? QUuid::WithBraces : QUuid::WithoutBraces);
        return (upperCase ? text.toUpper() : text).toStdWString();
    }
};

}  // namespace plix
