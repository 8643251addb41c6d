/*
 * Keeps each registered definition in two places: a list by rising serial, and a look-up by key.
 * `m_byKey` has the earliest definition of a key and `m_laterByKey` the others, the first of which
 * moves up when the earliest leaves. `add` and `remove`, called from the base constructor and
 * destructor of a definition, have to keep both places in step. The serial identifies an entry
 * even after its definition is gone. Nothing here locks, so calls must not overlap on several
 * threads.
 */
#include <tovi/Base/Check.h>
#include <tovi/ToolDefinitions/ToolDefinition.h>
#include <tovi/ToolDefinitions/ToolDefinitionManager.h>

#include <algorithm>

namespace tovi {

namespace {

// Below this many entries the holes of removed definitions are not worth closing.
constexpr std::size_t kFewestToCompact = 64;

// A linear search by address, used only among the later definitions of one key, so its cost does
// not grow with the whole registry.
template<typename Entries> auto positionOf(Entries& entries, const ToolDefinition* definition)
{
    return std::find_if(
        entries.begin(), entries.end(), [definition](const auto& entry) { return entry.definition == definition; });
}

// The entry of `serial`, or the end: the entries are in rising serials.
template<typename Entries> auto entryOf(Entries& entries, std::uint64_t serial)
{
    // Holes keep their serial, so the search works across them. Among serials 3, 5 and 9, a search
    // for 6 stops at 9, which does not match, and the end is returned.
    const auto position = std::lower_bound(entries.begin(), entries.end(), serial,
        [](const auto& entry, std::uint64_t value) { return entry.serial < value; });
    return position != entries.end() && position->serial == serial ? position : entries.end();
}

}  // namespace

ToolDefinitionManager* ToolDefinitionManager::get()
{
    static ToolDefinitionManager manager;
    return &manager;
}

ToolDefinitionManager::ToolDefinitionManager() = default;
ToolDefinitionManager::~ToolDefinitionManager() = default;

void ToolDefinitionManager::add(ToolDefinition* definition)
{
    if (!definition)
        TOVI_FAIL(return );
    const Entry entry {definition, m_nextSerial};
    // If the key is taken, this changes nothing and `earliest` is the entry that holds it.
    const auto [earliest, first] = m_byKey.try_emplace(definition->key(), entry);
    if (!first) {
        // A definition always has the same key, so it is registered if its key holds it.
        const auto sameKey = m_laterByKey.find(definition->key());
        const bool registered = earliest->second.definition == definition
            || (sameKey != m_laterByKey.end() && positionOf(sameKey->second, definition) != sameKey->second.end());
        if (registered)
            TOVI_FAIL(return );
        m_laterByKey[definition->key()].push_back(entry);
    }
    m_definitions.push_back(entry);
    ++m_nextSerial;
}

void ToolDefinitionManager::remove(const ToolDefinition* definition)
{
    const auto earliest = definition ? m_byKey.find(definition->key()) : m_byKey.end();
    if (earliest == m_byKey.end())
        TOVI_FAIL(return );
    const auto sameKey = m_laterByKey.find(definition->key());
    std::uint64_t serial = 0;
    // Say A, B and C share a key and registered in that order. Removing A moves B into `m_byKey`
    // and leaves C in `later`; removing C touches only `later`.
    if (earliest->second.definition == definition) {
        serial = earliest->second.serial;
        // The node's key views the text of the definition that is being destroyed, so it must
        // leave the map now. Once extracted, its key can be changed and the same node put back.
        auto node = m_byKey.extract(earliest);
        if (sameKey != m_laterByKey.end()) {
            // The next definition of the key answers from now on, under a view of its own key.
            std::vector<Entry>& later = sameKey->second;
            // A vector that runs empty is erased from `m_laterByKey` at once, so one that is found
            // there has a front.
            node.key() = later.front().definition->key();
            node.mapped() = later.front();
            m_byKey.insert(std::move(node));
            later.erase(later.begin());
            if (later.empty())
                m_laterByKey.erase(sameKey);
        }
    } else {
        if (sameKey == m_laterByKey.end())
            TOVI_FAIL(return );
        std::vector<Entry>& later = sameKey->second;
        const auto position = positionOf(later, definition);
        if (position == later.end())
            TOVI_FAIL(return );
        serial = position->serial;
        later.erase(position);
        if (later.empty())
            m_laterByKey.erase(sameKey);
    }
    forget(serial);

    // Told last: a listener that looks the key up already gets the next definition of it, or null.
    m_removalListeners.tell(definition);
}

void ToolDefinitionManager::forget(std::uint64_t serial)
{
    const auto position = entryOf(m_definitions, serial);
    if (position == m_definitions.end())
        TOVI_FAIL(return );
    // Nulling the entry spares shifting all those behind it on each removal.
    position->definition = nullptr;
    ++m_holes;
    // With 64 entries, 32 holes are left alone and the 33rd closes them all, leaving 31 entries.
    // `remove_if` keeps the order of the rest, which the search by serial needs.
    if (m_definitions.size() >= kFewestToCompact && m_holes * 2 > m_definitions.size()) {
        m_definitions.erase(std::remove_if(m_definitions.begin(), m_definitions.end(),
                                [](const Entry& entry) { return !entry.definition; }),
            m_definitions.end());
        m_holes = 0;
    }
}

ToolDefinition* ToolDefinitionManager::toolDefinitionBy(const std::wstring& key) const
{
    const auto found = m_byKey.find(key);
    return found == m_byKey.end() ? nullptr : found->second.definition;
}

bool ToolDefinitionManager::isRegistered(const Entry& entry) const
{
    // The entry may be an old copy whose definition is dead, so only its serial is used. A new
    // definition at the same address has another serial and is not mistaken for it.
    const auto position = entryOf(m_definitions, entry.serial);
    return position != m_definitions.end() && position->definition;
}

void ToolDefinitionManager::refreshStatus()
{
    // A host's refresh may destroy definitions or make new ones.
    const std::vector<Entry> snapshot = m_definitions;
    for (const Entry& entry : snapshot) {
        // The snapshot copies holes too, hence the first test. The second is made right before
        // each call, since an earlier refresh in this loop may have destroyed the definition.
        if (entry.definition && isRegistered(entry))
            entry.definition->onRefreshStatus();
    }
}

int ToolDefinitionManager::addRemovalListener(RemovalListener listener)
{
    return m_removalListeners.add(std::move(listener));
}

void ToolDefinitionManager::removeRemovalListener(int id)
{
    m_removalListeners.remove(id);
}

}  // namespace tovi
