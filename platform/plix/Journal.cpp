#include <plix/Journal.h>

namespace plix {
namespace {

struct JournalState {
    std::map<std::wstring, OwnerPtr<IJournalUiRecorderAndReplayerCreator>> creators;
    bool replaying = false;
    JournalUtils::CheckDataSink checkDataSink;

    static JournalState& get()
    {
        static JournalState state;
        return state;
    }
};

}  // namespace

bool JournalUtils::IsJournalUiRecorderAndReplayerCreatorRegistered(const std::wstring& key)
{
    return JournalState::get().creators.count(key) != 0;
}

bool JournalUtils::RegisterJournalUiRecorderAndReplayerCreator(OwnerPtr<IJournalUiRecorderAndReplayerCreator> creator)
{
    if (!creator)
        return false;
    const std::wstring key = creator->Key();
    auto& creators = JournalState::get().creators;
    if (creators.count(key))
        return false;
    creators.emplace(key, std::move(creator));
    return true;
}

IJournalUiRecorderAndReplayerCreator* JournalUtils::FindCreator(const std::wstring& key)
{
    auto& creators = JournalState::get().creators;
    auto found = creators.find(key);
    return found == creators.end() ? nullptr : found->second.get();
}

bool JournalUtils::IsInReplay()
{
    return JournalState::get().replaying;
}

void JournalUtils::SetInReplay(bool replaying)
{
    JournalState::get().replaying = replaying;
}

void JournalUtils::AddCheckData(const std::wstring& key, const std::wstring& value)
{
    if (JournalState::get().checkDataSink)
        JournalState::get().checkDataSink(key, value);
}

void JournalUtils::SetCheckDataSink(CheckDataSink sink)
{
    JournalState::get().checkDataSink = std::move(sink);
}

}  // namespace plix
