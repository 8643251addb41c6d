// Registering commands and looking each one up by its key.

#include "Harness.h"
#include "Ribbon.h"

#include <tovi/ToolDefinitions/ToolDefinitionManager.h>

namespace bench {
namespace {

Results ours(int count)
{
    // Declared outside the timed lambda, so destroying the commands is not part of the time.
    std::vector<std::unique_ptr<Command>> commands;
    commands.reserve(static_cast<std::size_t>(count));
    // The `Command` constructor reads the number after `BenchCommand` with `std::stoi`, so each
    // key must end in digits.
    std::vector<std::wstring> keys;
    for (int index = 0; index < count; ++index)
        keys.push_back(L"BenchCommand" + std::to_wstring(index));
    // Counts the keys whose lookup answers a definition; reported next to the time, it can be
    // compared with `count`.
    int found = 0;
    const double time = timeOf("commands", [&] {
        for (const std::wstring& key : keys)
            commands.push_back(std::make_unique<Command>(key));
        for (const std::wstring& key : keys)
            found += tovi::ToolDefinitionManager::get()->toolDefinitionBy(key) != nullptr;
    });
    return {{"commands", time}, {"found", found}};
}

Register commandsRun("commands", [](bool, int count) { return ours(count); });

}  // namespace
}  // namespace bench
