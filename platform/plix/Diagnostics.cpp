#include <plix/Diagnostics.h>

#include <QLoggingCategory>
#include <QString>

#include <map>

namespace plix {
namespace {

Q_LOGGING_CATEGORY(lcWarning, "plix.warning")
Q_LOGGING_CATEGORY(lcAssert, "plix.assert")
Q_LOGGING_CATEGORY(lcLog, "plix.log")

IDiagnosticSink*& sinkSlot()
{
    static IDiagnosticSink* sink = nullptr;
    return sink;
}

bool& assertEnabled()
{
    static bool enabled = true;
    return enabled;
}

std::map<std::string, DebugMode*>& debugModes()
{
    static std::map<std::string, DebugMode*> modes;
    return modes;
}

void deliver(const DiagnosticRecord& record)
{
    const QString where = QString::fromStdString(record.file) + QLatin1Char(':') + QString::number(record.line)
        + QLatin1Char(' ') + QString::fromStdString(record.function);
    const QString text = QString::fromStdString(record.message);
    switch (record.kind) {
    case DiagnosticRecord::Kind::Warning:
        qCInfo(lcWarning).noquote() << text << "at" << where;
        break;
    case DiagnosticRecord::Kind::Assertion:
        qCInfo(lcAssert).noquote() << "failed:" << text << "at" << where;
        break;
    case DiagnosticRecord::Kind::Log:
        qCInfo(lcLog).noquote() << text;
        break;
    }
    if (IDiagnosticSink* sink = sinkSlot())
        sink->onDiagnostic(record);
}

}  // namespace

IDiagnosticSink* SetDiagnosticSink(IDiagnosticSink* sink)
{
    IDiagnosticSink* previous = sinkSlot();
    sinkSlot() = sink;
    return previous;
}

DebugMessageMgr* DebugMessageMgr::GetDebugMessageMgr()
{
    static DebugMessageMgr manager;
    return &manager;
}

void DebugMessageMgr::ShowDebugWarn(
    const char* file, int line, const char* function, const std::string& message, const char* author, const char*)
{
    deliver({DiagnosticRecord::Kind::Warning, message, file ? file : "", line, function ? function : "",
        author ? author : ""});
}

AssertHelper* AssertHelper::GetInstance()
{
    static AssertHelper helper;
    return &helper;
}

void AssertHelper::Assert(const char* condition, const char* file, int line, const char* function)
{
    deliver({DiagnosticRecord::Kind::Assertion, condition ? condition : "", file ? file : "", line,
        function ? function : "", ""});
}

bool IsAssertEnabled()
{
    return assertEnabled();
}

void SetAssertEnabled(bool enabled)
{
    assertEnabled() = enabled;
}

void DumpAssertToLog(const char* condition, const char* file, int line, const char* function)
{
    AssertHelper::GetInstance()->Assert(condition, file, line, function);
}

void Log(const std::string& message)
{
    deliver({DiagnosticRecord::Kind::Log, message, "", 0, "", ""});
}

DebugMode::DebugMode(const char* name, const char* title, int, const char*, const char*, const char* description)
    : m_name(name), m_title(title ? title : ""), m_description(description ? description : "")
{
    debugModes()[m_name] = this;
}

DebugMode* DebugMode::Find(const std::string& name)
{
    auto found = debugModes().find(name);
    return found == debugModes().end() ? nullptr : found->second;
}

}  // namespace plix
