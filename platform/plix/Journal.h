#pragma once

#include <plix/Any.h>
#include <plix/Export.h>
#include <plix/OwnerPtr.h>

#include <functional>
#include <map>
#include <string>

namespace plix {

using JournalParameters = std::map<std::wstring, std::wstring>;

/// Turns one user action on an object into a named event with parameters.
class IJournalUiRecorder {
public:
    virtual ~IJournalUiRecorder() = default;
    /// `object` holds a `QObject*`, `event` a `QEvent*`; fills `name` and `parameters`, or
    /// answers false when there is nothing to record.
    virtual bool Record(const Any& object, const Any& event, std::wstring& name, JournalParameters& parameters) = 0;
};

/// Plays a recorded event back on an object.
class IJournalUiReplayer {
public:
    virtual ~IJournalUiReplayer() = default;
    virtual bool Replay(const Any& object, const std::wstring& name, const JournalParameters& parameters) = 0;
};

/// Makes the recorder and the replayer for one kind of object, registered under a key.
class IJournalUiRecorderAndReplayerCreator {
public:
    virtual ~IJournalUiRecorderAndReplayerCreator() = default;
    virtual std::wstring Key() const = 0;
    /// A flag of the journal's own; the library's creators answer false.
    virtual bool IsExclusive() const = 0;
    virtual OwnerPtr<IJournalUiRecorder> MakeRecorder() const = 0;
    virtual OwnerPtr<IJournalUiReplayer> MakeReplayer() const = 0;
};

/// The UI journal: a registry of creators by key, whether a replay is running, and a sink for
/// the check data that a replay compares.
struct PLIX_EXPORT JournalUtils {
    static bool IsJournalUiRecorderAndReplayerCreatorRegistered(const std::wstring& key);
    /// Takes the creator; a second one under a registered key is refused and answers false.
    static bool RegisterJournalUiRecorderAndReplayerCreator(OwnerPtr<IJournalUiRecorderAndReplayerCreator> creator);
    /// The creator under `key`, or null.
    static IJournalUiRecorderAndReplayerCreator* FindCreator(const std::wstring& key);

    static bool IsInReplay();
    static void SetInReplay(bool replaying);

    using CheckDataSink = std::function<void(const std::wstring& key, const std::wstring& value)>;
    /// Hands one check datum to the installed sink, if any.
    static void AddCheckData(const std::wstring& key, const std::wstring& value);
    static void SetCheckDataSink(CheckDataSink sink);
};

}  // namespace plix
