#pragma once

#include <tovi/Base/BaseUtil/Listeners.h>
#include <tovi/Export.h>

#include <cstdint>
#include <functional>
#include <memory_resource>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tovi {

class ToolDefinition;

/// The process-wide registry of tool definitions, in the order they were constructed. It owns none
/// of them. Keys need not be unique: a look-up answers the earliest-registered definition of the
/// key that is still alive, so the library's own definitions, registered at load, keep their keys.
class TOVI_EXPORT ToolDefinitionManager {
public:
    /// Told of a definition that is leaving the registry, from its base destructor: its derived
    /// parts and controls are already gone, so only its address may be used.
    using RemovalListener = std::function<void(const ToolDefinition* definition)>;

    /// The registry, made on the first call and destroyed when the library unloads.
    static ToolDefinitionManager* get();

    ToolDefinitionManager(const ToolDefinitionManager&) = delete;
    ToolDefinitionManager& operator=(const ToolDefinitionManager&) = delete;

    /// The earliest-registered definition whose key equals `key` exactly (case-sensitive), or null.
    ToolDefinition* toolDefinitionBy(const std::wstring& key) const;

    /// Calls `onRefreshStatus` of every definition in registration order. A definition that a
    /// refresh destroys is skipped; one that a refresh registers waits for the next call.
    void refreshStatus();

    /// Listeners are called in the order they were added; the same id removes one again. A listener
    /// may remove itself or another one while it is told: one removed is not called any more.
    int addRemovalListener(RemovalListener listener);
    void removeRemovalListener(int id);

private:
    friend class ToolDefinition;

    struct Entry {
        ToolDefinition* definition;
        std::uint64_t serial;
    };

    ToolDefinitionManager();
    ~ToolDefinitionManager();

    /// Appends; a null or already registered definition asserts and changes nothing.
    void add(ToolDefinition* definition);
    /// Takes the definition out; a null or unknown one asserts and changes nothing.
    void remove(const ToolDefinition* definition);
    bool isRegistered(const Entry& entry) const;
    /// Leaves a hole where the entry of `serial` is, and closes the holes once they are half.
    void forget(std::uint64_t serial);

    /// Every definition in registration order, so by rising serial; a removed one leaves a null
    /// definition behind until the holes are closed.
    std::vector<Entry> m_definitions;
    std::size_t m_holes = 0;
    /// Keeps the nodes of `m_byKey` side by side instead of among each definition's own
    /// allocations, so that a look-up or a rehash of thousands of keys touches few cache lines.
    std::pmr::unsynchronized_pool_resource m_nodes;
    /// The earliest definition of each key. The key views that definition's own key, which lives
    /// as long as the definition is registered, so registering copies no text.
    std::pmr::unordered_map<std::wstring_view, Entry> m_byKey {&m_nodes};
    /// The other definitions of a key that more than one definition has, earliest first.
    std::unordered_map<std::wstring, std::vector<Entry>> m_laterByKey;
    std::uint64_t m_nextSerial = 0;
    Listeners<const ToolDefinition*> m_removalListeners;
};

}  // namespace tovi
