/*
 * Ties a definition's registration to its lifetime.
 */
#include <tovi/ToolDefinitions/ToolDefinition.h>
#include <tovi/ToolDefinitions/ToolDefinitionManager.h>

namespace tovi {

ToolDefinition::ToolDefinition(EItemType type, const wchar_t* key) : m_type(type), m_key(key ? key : L"")
{
    // `m_key` must be set by now: the registry reads it at once and may keep a view of its text
    // until `remove`.
    ToolDefinitionManager::get()->add(this);
}

ToolDefinition::~ToolDefinition()
{
    ToolDefinitionManager::get()->remove(this);
}

void ToolDefinition::onRefreshStatus() { }

}  // namespace tovi
