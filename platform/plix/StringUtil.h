#pragma once

#include <QString>

#include <string>

namespace plix {

/// Conversions between wide text and narrow UTF-8 text, and their trimming.
struct StringUtil {
    static std::string ToString(const std::wstring& text) { return QString::fromStdWString(text).toStdString(); }
    static std::wstring ToWString(const std::string& text) { return QString::fromStdString(text).toStdWString(); }
    /// The text without the white space at either end.
    static std::wstring TrimSpace(const std::wstring& text)
    {
        return QString::fromStdWString(text).trimmed().toStdWString();
    }
};

}  // namespace plix
