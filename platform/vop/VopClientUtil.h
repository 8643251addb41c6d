#pragma once

#include <plix/Any.h>
#include <plix/Export.h>

#include <map>
#include <string>

namespace vop {

/// One usage event: what the user did (its name), the group it counts in, a flag the product
/// reads as "count it now", and its parameters as texts and as values.
struct UsageEvent {
    std::wstring name;
    std::wstring group;
    bool flag = true;
    std::map<std::wstring, std::wstring> texts;
    std::map<std::wstring, plix::Any> values;
};

/// Where usage events go. A host installs its own, for instance one that sends them to the
/// product's statistics; none is installed at first.
class PLIX_EXPORT IUsageSink {
public:
    virtual ~IUsageSink() = default;
    virtual void Receive(const UsageEvent& event) = 0;
};

/// The product's usage-event logger. Events go to the installed sink and, at debug level, to the
/// logging category "vop.usage". Nothing comes back to the caller, and a sink's failure is its own.
class PLIX_EXPORT VopClientUtil {
public:
    static void InsertAnotherActionAndLog(const std::wstring& name, const std::wstring& group, bool flag,
        const std::map<std::wstring, std::wstring>& texts, const std::map<std::wstring, plix::Any>& values);

    /// The installed sink, or null.
    static IUsageSink* Sink();
    /// Installs `sink` (not owned), or none with null.
    static void SetSink(IUsageSink* sink);
};

}  // namespace vop
