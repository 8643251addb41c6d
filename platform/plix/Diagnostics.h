#pragma once

#include <plix/Export.h>

#include <string>

namespace plix {

/// One warning, assertion or log line, as the platform hands it to its sink.
struct DiagnosticRecord {
    enum class Kind { Warning, Assertion, Log };

    Kind kind = Kind::Warning;
    std::string message;  // the warning's text, or the failed condition
    std::string file;
    int line = 0;
    std::string function;
    std::string author;
};

/// Where diagnostics go besides the log. A host, or a test, installs its own; none abort.
class PLIX_EXPORT IDiagnosticSink {
public:
    virtual ~IDiagnosticSink() = default;
    virtual void onDiagnostic(const DiagnosticRecord& record) = 0;
};

/// Installs `sink` (or none) and answers the previous one. The sink is not owned.
PLIX_EXPORT IDiagnosticSink* SetDiagnosticSink(IDiagnosticSink* sink);

/// The debug-message service: every warning is logged under "plix.warning" and handed to the sink.
class PLIX_EXPORT DebugMessageMgr {
public:
    static DebugMessageMgr* GetDebugMessageMgr();
    void ShowDebugWarn(const char* file, int line, const char* function, const std::string& message,
        const char* author = "", const char* date = "");
};

/// The assertion service: logged under "plix.assert" and handed to the sink; it never aborts.
class PLIX_EXPORT AssertHelper {
public:
    static AssertHelper* GetInstance();
    void Assert(const char* condition, const char* file, int line, const char* function = "");
};

/// Whether assertions go to the assertion service (else to the assertion log).
PLIX_EXPORT bool IsAssertEnabled();
PLIX_EXPORT void SetAssertEnabled(bool enabled);
PLIX_EXPORT void DumpAssertToLog(const char* condition, const char* file, int line, const char* function);

/// Writes one line to the log under "plix.log" and hands it to the sink.
PLIX_EXPORT void Log(const std::string& message);

/// A named debug switch, off until someone turns it on.
class PLIX_EXPORT DebugMode {
public:
    DebugMode(
        const char* name, const char* title, int group, const char* author, const char* date, const char* description);

    const std::string& name() const { return m_name; }
    bool IsOn() const { return m_on; }
    void SetOn(bool on) { m_on = on; }

    /// The switch of that name, or null.
    static DebugMode* Find(const std::string& name);

private:
    std::string m_name;
    std::string m_title;
    std::string m_description;
    bool m_on = false;
};

}  // namespace plix
