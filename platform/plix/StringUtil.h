#pragma once

#include <QString>

#include <string>

namespace plix {

/// Conversions between wide text and narrow UTF-8 text.
struct StringUtil {
    static std::string ToString(const std::wstring& text) { return QString::fromStdWString(text).toStdString(); }
    static std::wstring ToWString(const std::string& text) { return QString::fromStdString(text).toStdWString(); }
};

}  // namespace plix
