/*
 * Writes each usage event to the debug log and then hands it to the one process-wide sink, if a
 * host has set one. The event is a temporary, so a sink that wants it after `Receive` returns has
 * to copy it.
 */
#include <vop/VopClientUtil.h>

#include <QLoggingCategory>
#include <QString>

namespace vop {
namespace {

Q_LOGGING_CATEGORY(lcUsage, "vop.usage")

IUsageSink*& installed()
{
    static IUsageSink* sink = nullptr;
    return sink;
}

}  // namespace

void VopClientUtil::InsertAnotherActionAndLog(const std::wstring& name, const std::wstring& group, bool flag,
    const std::map<std::wstring, std::wstring>& texts, const std::map<std::wstring, plix::Any>& values)
{
    // The two maps are logged by their sizes, not by their contents.
    qCDebug(lcUsage).noquote() << QString::fromStdWString(name) << QString::fromStdWString(group) << flag
                               << texts.size() << values.size();
    if (IUsageSink* sink = installed())
        sink->Receive(UsageEvent {name, group, flag, texts, values});
}

IUsageSink* VopClientUtil::Sink()
{
    return installed();
}

void VopClientUtil::SetSink(IUsageSink* sink)
{
    installed() = sink;
}

}  // namespace vop
