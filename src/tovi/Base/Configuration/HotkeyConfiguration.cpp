/*
 * Turns the elements of the hotkey files into calls on the `HotkeyManager`. `read` runs the reader
 * over the main file and then over the files that handlers name; the reader hands its tokens to
 * `parseElement`, which passes blocks and hotkeys on. `m_groupStack` ties the two together: a
 * block pushes the group it got, and a later hotkey goes to the last one pushed, so a block has to
 * come before its hotkeys. A refused element is reported and reading goes on.
 */
#include "HotkeyConfiguration.h"

#include <tovi/Base/Check.h>
#include <tovi/Base/Configuration/XmlAttributes.h>
#include <tovi/Components/HotKeys/HotkeyManager.h>
#include <tovi/NotificationCenter/EventArgs/ConfigurationsEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>
#include <tovi/ToolDefinitions/ToolDefinitionManager.h>

namespace tovi {

namespace {

const QString kHotkeys = QStringLiteral("Hotkeys");
const QString kHotkeyBlock = QStringLiteral("HotkeyBlock");
const QString kHotkey = QStringLiteral("Hotkey");
const QString kCaption = QStringLiteral("Caption");
const QString kWhatIsThis = QStringLiteral("WhatIsThis");
const QString kSubmitKey = QStringLiteral("SubmitKey");
const QString kId = QStringLiteral("ID");
const QString kValue = QStringLiteral("Value");

// Order and repetitions stay as written.
std::vector<std::wstring> submitKeysOf(const XmlAttributes& attributes)
{
    std::vector<std::wstring> keys;
    // The split drops only parts of no length; a part made of blanks survives it and is dropped
    // after trimming. "Space, ,Return," gives "Space" and "Return".
    for (const QString& part : attributes.text(kSubmitKey).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString key = part.trimmed();
        if (!key.isEmpty())
            keys.push_back(key.toStdWString());
    }
    return keys;
}

// Why the manager refused the hotkey of `attributes` in `group`.
QString refusalOf(const XmlAttributes& attributes, const HotkeyGroup* group)
{
    // Works the reason out from the attributes, since `AddHotkey` answers only true or false. The
    // first test that fits is reported: with neither ID nor Value, only the missing ID is named.
    // The last line is reached by elimination, so a new ground for refusal in the manager needs a
    // test of its own above it.
    const QString id = attributes.text(kId);
    const QString value = attributes.text(kValue);
    if (id.isEmpty())
        return QStringLiteral("It has no ID.");
    if (value.isEmpty())
        return QStringLiteral("It has no Value.");
    if (!group)
        return QStringLiteral("No HotkeyBlock comes before it in its file.");
    if (HotkeyManager::get()->GetButtonToolDefinitionByKey(value.toStdWString()))
        return QStringLiteral("The key text \"%1\" is bound already.").arg(value);
    if (!ToolDefinitionManager::get()->toolDefinitionBy(id.toStdWString()))
        return QStringLiteral("No command has the ID \"%1\".").arg(id);
    return QStringLiteral("The command \"%1\" is no button command.").arg(id);
}

}  // namespace

bool HotkeyConfiguration::read()
{
    bool result = true;
    if (!Configuration::read(L"Hotkeys.xml", true)) {
        TOVI_WARN("Failed to load Hotkeys.xml!");
        result = false;
    }
    MinorConfigurationsEventArgs args(MinorConfigurationsEventArgs::Hotkey);
    NotificationCenter::get()->send(ENotificationChannel::eOutput, &args);
    // Handlers fill `args` during `send`, so the list is read only afterwards. Its entries are
    // taken as full paths, hence false for `relative`.
    for (const std::wstring& path : args.filePathes()) {
        if (!Configuration::read(path, false)) {
            TOVI_WARN(QStringLiteral("Failed to load hotkey.xml! %1").arg(QString::fromStdWString(path)));
            result = false;
        }
    }
    return result;
}

void HotkeyConfiguration::parseElement(QXmlStreamReader::TokenType token, QXmlStreamReader& reader)
{
    switch (token) {
    case QXmlStreamReader::StartElement:
        if (reader.name() == kHotkeys) {
            // The stack holds plain pointers: clearing it forgets which group is current and
            // deletes none of them.
            m_groupStack.clear();
        } else if (reader.name() == kHotkeyBlock) {
            TOVI_CHECK(AddHotkeyGroup(reader.attributes()), "Failed to add the hotkey group!");
        } else if (reader.name() == kHotkey) {
            TOVI_CHECK(AddHotkey(reader.attributes()),
                "Failed to add the hotkey! " + refusalOf(XmlAttributes(reader.attributes()), currentGroup()));
        }
        break;
    case QXmlStreamReader::EndDocument:
    case QXmlStreamReader::Invalid:
        // A file ends either way, whole or broken off: no group carries over into the next one.
        m_groupStack.clear();
        break;
    default:
        break;
    }
}

bool HotkeyConfiguration::AddHotkeyGroup(const QXmlStreamAttributes& attributes)
{
    const XmlAttributes values(attributes);
    HotkeyGroup* group = HotkeyManager::get()->AddHotKeyGroup(
        values.wideText(kCaption), values.wideText(kWhatIsThis), submitKeysOf(values));
    TOVI_CHECK(group, "Failed to add the hotkey group! It has no Caption.", return false);
    // Reached only with a group in hand, so the stack holds no null and `currentGroup` gives null
    // only when it is empty.
    m_groupStack.push_back(group);
    return true;
}

bool HotkeyConfiguration::AddHotkey(const QXmlStreamAttributes& attributes)
{
    const XmlAttributes values(attributes);
    return HotkeyManager::get()->AddHotKey(
        values.wideText(kId), values.wideText(kValue), submitKeysOf(values), currentGroup());
}

HotkeyGroup* HotkeyConfiguration::currentGroup() const
{
    return m_groupStack.empty() ? nullptr : m_groupStack.back();
}

}  // namespace tovi
