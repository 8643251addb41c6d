#pragma once

#include <plix/Export.h>

#include <string>

namespace plix {

/// The platform's named logs. Every log writes its lines to the platform log ("plix.log") and to
/// the diagnostic sink, as records of kind `Log`, so a host's sink sees them beside the warnings.
class PLIX_EXPORT LogManager {
public:
    /// The log of that name, made on first use and kept until unload. An empty name is the
    /// product's main log. The path and the flag are kept for callers; this platform has one
    /// place for every log.
    static LogManager* CreateOrGetForWrite(const std::wstring& logName, const std::wstring& path, bool append);

    /// Writes one line of the given type. `flush` is accepted for callers; every line is flushed.
    void WriteLine(int logType, const std::wstring& line, bool flush);

    const std::wstring& name() const { return m_name; }

    LogManager(const LogManager&) = delete;
    LogManager& operator=(const LogManager&) = delete;

private:
    explicit LogManager(std::wstring name) : m_name(std::move(name)) { }
    ~LogManager() = default;

    std::wstring m_name;
};

}  // namespace plix
