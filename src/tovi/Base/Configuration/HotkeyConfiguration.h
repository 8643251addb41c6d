#pragma once

#include <tovi/Base/Configuration/Configuration.h>
#include <tovi/Export.h>

#include <vector>

class QXmlStreamAttributes;

namespace tovi {

struct HotkeyGroup;

/// Reads the typed hotkeys into the `HotkeyManager`: "Hotkeys.xml", then every hotkey file that a
/// handler of `MinorConfigurationsEventArgs` (type `Hotkey`) lists. Each block becomes a group,
/// each hotkey binds a typed key text to the key of a command's tool definition:
///
///     <Hotkeys>
///       <HotkeyBlock Caption="Drawing" WhatIsThis="Draw and edit" SubmitKey="Space, Return">
///         <Hotkey ID="DrawLine" Value="LI"/>
///         <Hotkey ID="Help" Value="F1" SubmitKey=""/>
///       </HotkeyBlock>
///     </Hotkeys>
///
/// A "SubmitKey" list is split at commas and trimmed; empty parts are dropped. A hotkey without one
/// takes its group's. A group stays current after its block ends, until the next block or the end of
/// the file, whole or broken off: no group carries over into the next file.
class TOVI_EXPORT HotkeyConfiguration final : public Configuration {
public:
    HotkeyConfiguration() = default;

    /// Reads all hotkey files; true only when every one was read without error. A file that fails
    /// is reported and the others are still read.
    bool read();
    /// Reads one more hotkey file.
    using Configuration::read;

    /// Hand one block, or one hotkey, to the manager; false when it refuses.
    bool AddHotkeyGroup(const QXmlStreamAttributes& attributes);
    bool AddHotkey(const QXmlStreamAttributes& attributes);

protected:
    void parseElement(QXmlStreamReader::TokenType token, QXmlStreamReader& reader) override;

private:
    /// The group that hotkeys go to now: the last one added in this file, or null.
    HotkeyGroup* currentGroup() const;

    std::vector<HotkeyGroup*> m_groupStack;  // the groups added in this file; the last is current
};

}  // namespace tovi
