#include <plix/LogManager.h>

#include <plix/Diagnostics.h>

#include <QString>

#include <map>
#include <memory>

namespace plix {

LogManager* LogManager::CreateOrGetForWrite(const std::wstring& logName, const std::wstring&, bool)
{
    struct Deleter {
        void operator()(LogManager* log) const { delete log; }
    };
    static std::map<std::wstring, std::unique_ptr<LogManager, Deleter>> logs;
    auto& slot = logs[logName];
    if (!slot)
        slot.reset(new LogManager(logName));
    return slot.get();
}

void LogManager::WriteLine(int, const std::wstring& line, bool)
{
    const QString prefix = m_name.empty() ? QString() : QString::fromStdWString(m_name) + QStringLiteral(": ");
    const QString text = prefix + QString::fromStdWString(line);
    Log(text.toStdString());
}

}  // namespace plix
