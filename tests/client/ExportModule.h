#pragma once

#include <cstdint>
#include <string>

#define EXPORT_MODULE_API __attribute__((visibility("default")))

/// A module of another team, as the framework meets it: it links only to the interface module
/// and reaches notices and message boards through the implementations registered there.
namespace exportModule {

/// Tells the user that `sheet` was exported; false when no framework has registered.
EXPORT_MODULE_API bool announceExported(const std::wstring& sheet);

/// Asks whether to replace an existing file, with the buttons "Replace", "Keep both" and
/// "Cancel" ("Keep both" current) and a close mark. Answers the board's answer: the index of the
/// footer button, -2 for the close mark; -1 when no framework has registered.
EXPORT_MODULE_API int askToReplace(const std::wstring& file, std::uint64_t parentWindowId);

}  // namespace exportModule
