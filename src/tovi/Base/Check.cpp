#include <tovi/Base/Check.h>

#include <plix/Diagnostics.h>

namespace tovi::diagnostics {

namespace {
constexpr const char* kMaintainer = "tovi";
}

void warn(const char* file, int line, const char* function, const std::string& message)
{
    plix::DebugMessageMgr::GetDebugMessageMgr()->ShowDebugWarn(file, line, function, message, kMaintainer);
}

void warn(const char* file, int line, const char* function, const std::wstring& message)
{
    warn(file, line, function, QString::fromStdWString(message).toStdString());
}

void warn(const char* file, int line, const char* function, const QString& message)
{
    warn(file, line, function, message.toStdString());
}

void assertion(const char* condition, const char* file, int line, const char* function)
{
    if (plix::IsAssertEnabled())
        plix::AssertHelper::GetInstance()->Assert(condition, file, line, function);
    else
        plix::DumpAssertToLog(condition, file, line, function);
}

}  // namespace tovi::diagnostics
