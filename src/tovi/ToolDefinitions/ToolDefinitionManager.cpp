#include <tovi/Base/Check.h>
#include <tovi/ToolDefinitions/ToolDefinition.h>
#include <tovi/ToolDefinitions/ToolDefinitionManager.h>

#include <algorithm>

namespace tovi {

ToolDefinitionManager* ToolDefinitionManager::get()
{
    static ToolDefinitionManager manager;
    return &manager;
}

ToolDefinitionManager::ToolDefinitionManager() = default;
ToolDefinitionManager::~ToolDefinitionManager() = default;

void ToolDefinitionManager::add(ToolDefinition* definition)
{
    if (!definition || m_positions.count(definition))
        TOVI_FAIL(return );
    m_definitions.push_back({definition, m_nextSerial++});
    m_positions.emplace(definition, std::prev(m_definitions.end()));
    m_byKey[definition->key()].push_back(definition);
}

void ToolDefinitionManager::remove(const ToolDefinition* definition)
{
    const auto position = m_positions.find(definition);
    if (!definition || position == m_positions.end())
        TOVI_FAIL(return );
    m_definitions.erase(position->second);
    m_positions.erase(position);

    const auto sameKey = m_byKey.find(definition->key());
    if (sameKey != m_byKey.end()) {
        std::vector<ToolDefinition*>& definitions = sameKey->second;
        definitions.erase(std::find(definitions.begin(), definitions.end(), definition));
        if (definitions.empty())
            m_byKey.erase(sameKey);
    }

    // A listener may remove itself or another one.
    const auto listeners = m_removalListeners;
    for (const auto& listener : listeners)
        listener.second(definition);
}

ToolDefinition* ToolDefinitionManager::toolDefinitionBy(const std::wstring& key) const
{
    const auto found = m_byKey.find(key);
    return found == m_byKey.end() ? nullptr : found->second.front();
}

bool ToolDefinitionManager::isRegistered(const Entry& entry) const
{
    const auto position = m_positions.find(entry.definition);
    return position != m_positions.end() && position->second->serial == entry.serial;
}

void ToolDefinitionManager::refreshStatus()
{
    // A host's refresh may destroy definitions or make new ones.
    const std::vector<Entry> snapshot(m_definitions.begin(), m_definitions.end());
    for (const Entry& entry : snapshot) {
        if (isRegistered(entry))
            entry.definition->onRefreshStatus();
    }
}

int ToolDefinitionManager::addRemovalListener(RemovalListener listener)
{
    const int id = m_nextListenerId++;
    m_removalListeners.emplace_back(id, std::move(listener));
    return id;
}

void ToolDefinitionManager::removeRemovalListener(int id)
{
    m_removalListeners.erase(std::remove_if(m_removalListeners.begin(), m_removalListeners.end(),
                                 [id](const auto& listener) { return listener.first == id; }),
        m_removalListeners.end());
}

}  // namespace tovi
