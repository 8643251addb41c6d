#pragma once

#include <tovi/Base/Items/EItemType.h>
#include <tovi/Export.h>

#include <string>

namespace tovi {

/// A command of the application, known by a key that toolbar and hotkey files name. It registers
/// itself with the `ToolDefinitionManager` when it is constructed and leaves when it is destroyed;
/// the registry never owns it. Its kind tells which input control it owns: `ButtonControl::Type`
/// for a button command, `DropdownMenuControl::Type` for a drop-down menu.
///
/// Registration happens in this base's constructor, before the derived parts exist, so nothing
/// looks a definition up while it is being built. Destroy a definition only as its concrete class.
class TOVI_EXPORT ToolDefinition {
public:
    ToolDefinition(const ToolDefinition&) = delete;
    ToolDefinition& operator=(const ToolDefinition&) = delete;

    const std::wstring& key() const { return m_key; }
    EItemType type() const { return m_type; }

    /// Brings the states of the owned controls up to date (enabled, checked, visible). The host
    /// overrides it; `ToolDefinitionManager::refreshStatus` calls it. Does nothing by default.
    virtual void onRefreshStatus();

protected:
    /// `key` is a zero-terminated text; null stands for the empty key.
    ToolDefinition(EItemType type, const wchar_t* key);
    virtual ~ToolDefinition();

private:
    EItemType m_type;
    std::wstring m_key;
};

}  // namespace tovi
