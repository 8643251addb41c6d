#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace tovi {

/// A registry of observers of class `TObserver`, each subscribed on one of three channels at a
/// priority level; the deriving class tells the observers of a channel, lowest level first and,
/// within a level, in the order of their addresses. The registry neither owns its observers nor
/// watches their lifetime: an observer unsubscribes before it dies. An observer may destroy the
/// registry itself while it is told; the walk then ends.
template<class TObserver> class Subject {
public:
    enum Channel : std::uint32_t {
        eChannel0 = 0,
        eChannel1 = 1,
        eChannel2 = 2,
    };
    /// Only the order of the levels matters; any other signed value may be used as a level too.
    enum PriorityLevel : std::int32_t {
        eFirst = -1000,
        eEarly = -100,
        eNormal = 0,
        eLate = 100,
        eLast = 1000,
    };

    /// A copy tells the same observers; the observers are shared, not copied.
    Subject(const Subject& other) : m_channels(other.m_channels) { }
    Subject& operator=(const Subject& other)
    {
        m_channels = other.m_channels;
        return *this;
    }
    virtual ~Subject() = default;

    /// Subscribes `observer` on `channel` at `level`, once per level. A null observer or an
    /// unknown channel changes nothing.
    void subscribe(TObserver* observer, Channel channel, PriorityLevel level);
    /// Removes `observer` from every level of `channel`; levels stay.
    void unsubscribe(TObserver* observer, Channel channel);

protected:
    Subject() = default;

    /// Calls `operation` with `argument` on every observer of `channel` but `except`, once per
    /// level it stands at. An observer that unsubscribes during the walk is not called after, and
    /// one that subscribes during it waits for the next.
    template<class TOperation, class TArgument>
    void notify(TOperation operation, const TArgument& argument, TObserver* except, Channel channel) const;

private:
    using Levels = std::map<PriorityLevel, std::set<TObserver*>>;
    static constexpr std::size_t kChannelCount = 3;

    Levels* levelsOf(Channel channel) { return channel < kChannelCount ? &m_channels[channel] : nullptr; }
    const Levels* levelsOf(Channel channel) const { return channel < kChannelCount ? &m_channels[channel] : nullptr; }

    std::array<Levels, kChannelCount> m_channels;
    // Each registry has its own, copies too: a walk ends once its registry has gone.
    std::shared_ptr<const bool> m_alive = std::make_shared<const bool>(true);
};

template<class TObserver> void Subject<TObserver>::subscribe(TObserver* observer, Channel channel, PriorityLevel level)
{
    Levels* levels = levelsOf(channel);
    if (observer && levels)
        (*levels)[level].insert(observer);
}

template<class TObserver> void Subject<TObserver>::unsubscribe(TObserver* observer, Channel channel)
{
    Levels* levels = levelsOf(channel);
    if (!levels)
        return;
    for (auto& level : *levels)
        level.second.erase(observer);
}

template<class TObserver>
template<class TOperation, class TArgument>
void Subject<TObserver>::notify(
    TOperation operation, const TArgument& argument, TObserver* except, Channel channel) const
{
    const Levels* levels = levelsOf(channel);
    if (!levels)
        return;
    std::vector<std::pair<PriorityLevel, TObserver*>> snapshot;
    for (const auto& level : *levels) {
        for (TObserver* observer : level.second)
            snapshot.emplace_back(level.first, observer);
    }
    const std::weak_ptr<const bool> alive = m_alive;
    for (const auto& [level, observer] : snapshot) {
        if (alive.expired())
            return;
        const auto live = levels->find(level);
        if (!observer || observer == except || live == levels->end() || !live->second.count(observer))
            continue;
        (observer->*operation)(argument);
    }
}

}  // namespace tovi
