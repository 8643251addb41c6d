#include "HotkeyConfiguration.h"

#include <tovi/Base/Check.h>
#include <tovi/Base/Configuration/XmlAttributes.h>
#include <tovi/Components/HotKeys/HotkeyManager.h>
#include <tovi/NotificationCenter/EventArgs/ConfigurationsEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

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
    for (const QString& part : attributes.text(kSubmitKey).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString key = part.trimmed();
        if (!key.isEmpty())
            keys.push_back(key.toStdWString());
    }
    return keys;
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
    for (const std::wstring& path : args.filePathes()) {
        if (!Configuration::read(path, false)) {
            TOVI_WARN("Failed to load hotkey.xml!");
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
            m_groupStack.clear();
        } else if (reader.name() == kHotkeyBlock) {
            TOVI_CHECK(AddHotkeyGroup(reader.attributes()), "Failed to add the hotkey group!");
        } else if (reader.name() == kHotkey) {
            TOVI_CHECK(AddHotkey(reader.attributes()), "Failed to add the hotkey!");
        }
        break;
    case QXmlStreamReader::EndDocument:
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
    TOVI_CHECK(group, "Failed to add the hotkey group!", return false);
    m_groupStack.push_back(group);
    return true;
}

bool HotkeyConfiguration::AddHotkey(const QXmlStreamAttributes& attributes)
{
    const XmlAttributes values(attributes);
    HotkeyGroup* group = m_groupStack.empty() ? nullptr : m_groupStack.back();
    return HotkeyManager::get()->AddHotKey(values.wideText(kId), values.wideText(kValue), submitKeysOf(values), group);
}

}  // namespace tovi
