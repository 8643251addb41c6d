#include "PreferenceConfiguration.h"

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Configuration/XmlAttributes.h>
#include <tovi/Base/Preferences/Preferences.h>

#include <QXmlStreamWriter>

namespace tovi {

namespace {

const QString kPreferences = QStringLiteral("Preferences");
const QString kGroup = QStringLiteral("Group");
const QString kTheme = QStringLiteral("Theme");
const QString kBoolean = QStringLiteral("Boolean");
const QString kKey = QStringLiteral("Key");
const QString kDisplayName = QStringLiteral("DisplayName");
const QString kAlert = QStringLiteral("Alert");
const QString kValue = QStringLiteral("Value");

// Absent attributes leave what a new node has.
void readNode(PreferenceEntryNode& node, const XmlAttributes& attributes)
{
    if (attributes.has(kKey))
        node.setKey(attributes.wideText(kKey));
    if (attributes.has(kDisplayName))
        node.setDisplayName(attributes.wideText(kDisplayName));
}

/// Writes the preferences' texts. A character that an XML file cannot hold (a control character
/// other than tab and line breaks, an unpaired surrogate, U+FFFE or U+FFFF) makes the writer give
/// up the whole file; such characters are left out and counted instead.
class Dump {
public:
    explicit Dump(QXmlStreamWriter& writer) : m_writer(writer) { }

    QXmlStreamWriter& writer() { return m_writer; }
    void attribute(const QString& name, const std::wstring& text)
    {
        m_writer.writeAttribute(name, writable(QString::fromStdWString(text)));
    }
    int dropped() const { return m_dropped; }

private:
    QString writable(const QString& text)
    {
        QString kept;
        kept.reserve(text.size());
        for (int i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            if (c.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
                kept += c;
                kept += text[++i];
            } else if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
                || (c.unicode() >= 0x20 && !c.isSurrogate() && c.unicode() < 0xFFFE)) {
                kept += c;
            } else {
                ++m_dropped;
            }
        }
        return kept;
    }

    QXmlStreamWriter& m_writer;
    int m_dropped = 0;
};

void dumpTheme(Dump& dump, const ThemePreferenceEntry& entry)
{
    dump.writer().writeEmptyElement(kTheme);
    dump.attribute(kKey, entry.key());
    dump.attribute(kDisplayName, entry.displayName());
    dump.attribute(kAlert, entry.alert());
    dump.attribute(kTheme, BaseUtil::toThemeName(entry.theme()));
}

void dumpBoolean(Dump& dump, const BooleanPreferenceEntry& entry)
{
    dump.writer().writeEmptyElement(kBoolean);
    dump.attribute(kKey, entry.key());
    dump.writer().writeAttribute(kValue, entry.value() ? QStringLiteral("True") : QStringLiteral("False"));
}

void dumpGroup(Dump& dump, const PreferenceEntryGroup& group)
{
    dump.writer().writeStartElement(kGroup);
    dump.attribute(kKey, group.key());
    dump.attribute(kDisplayName, group.displayName());
    for (const plix::OwnerPtr<PreferenceEntry>& entry : group.entries()) {
        switch (entry->type()) {
        case PreferenceEntry::Theme:
            dumpTheme(dump, static_cast<const ThemePreferenceEntry&>(*entry));
            break;
        case PreferenceEntry::Boolean:
            dumpBoolean(dump, static_cast<const BooleanPreferenceEntry&>(*entry));
            break;
        }
    }
    dump.writer().writeEndElement();
}

}  // namespace

bool PreferenceConfiguration::read(const wchar_t* fileName)
{
    return Configuration::read(fileName, true);
}

bool PreferenceConfiguration::write(const wchar_t* fileName)
{
    return Configuration::write(fileName, true);
}

void PreferenceConfiguration::parseElement(QXmlStreamReader::TokenType token, QXmlStreamReader& reader)
{
    switch (token) {
    case QXmlStreamReader::StartElement:
        if (reader.name() == kPreferences)
            m_groupStack.clear();
        else if (reader.name() == kGroup)
            parseGroup(reader.attributes());
        else if (reader.name() == kTheme)
            parseTheme(reader.attributes());
        else if (reader.name() == kBoolean)
            parseBoolean(reader.attributes());
        else
            TOVI_WARN("Don't know this type of preference entry!");
        break;
    case QXmlStreamReader::EndElement:
        if (reader.name() == kGroup && !m_groupStack.empty())
            m_groupStack.pop_back();
        break;
    case QXmlStreamReader::EndDocument:
        TOVI_CHECK(m_groupStack.empty(), "Failed to parse this configuration file!");
        m_groupStack.clear();
        break;
    default:
        break;
    }
}

void PreferenceConfiguration::parseGroup(const QXmlStreamAttributes& attributes)
{
    PreferenceEntryGroup* group = m_preferences->addGroup();
    m_groupStack.push_back(group);
    readNode(*group, XmlAttributes(attributes));
}

void PreferenceConfiguration::parseTheme(const QXmlStreamAttributes& attributes)
{
    TOVI_CHECK(!m_groupStack.empty(), "Failed to parse the theme! It stands outside any Group.", return );
    auto* entry = static_cast<ThemePreferenceEntry*>(m_groupStack.back()->addEntry(PreferenceEntry::Theme));
    const XmlAttributes values(attributes);
    readNode(*entry, values);
    // A name the library does not know keeps the entry's Light: no colour board answers an unknown
    // theme, and the whole window would be left without colours.
    if (values.has(kTheme)) {
        const ETheme theme = BaseUtil::toTheme(values.wideText(kTheme));
        if (theme != ETheme::Unknown)
            entry->setTheme(theme);
    }
    if (values.has(kAlert))
        entry->setAlert(values.wideText(kAlert));
}

void PreferenceConfiguration::parseBoolean(const QXmlStreamAttributes& attributes)
{
    TOVI_CHECK(!m_groupStack.empty(), "Failed to parse the boolean! It stands outside any Group.", return );
    auto* entry = static_cast<BooleanPreferenceEntry*>(m_groupStack.back()->addEntry(PreferenceEntry::Boolean));
    const XmlAttributes values(attributes);
    if (values.has(kKey))
        entry->setKey(values.wideText(kKey));
    if (!values.has(kValue))
        return;
    const std::optional<bool> value = values.boolean(kValue);
    TOVI_CHECK(value,
        QStringLiteral("Don't know this value! Value=\"%1\" is neither True nor False").arg(values.text(kValue)),
        return );
    entry->setValue(*value);
}

void PreferenceConfiguration::write(QXmlStreamWriter& writer)
{
    Dump dump(writer);
    writer.writeStartElement(kPreferences);
    for (const plix::OwnerPtr<PreferenceEntryGroup>& group : m_preferences->groups())
        dumpGroup(dump, *group);
    writer.writeEndElement();
    if (dump.dropped() > 0)
        TOVI_WARN(QStringLiteral("%1 characters that the file cannot hold were left out of the saved preferences")
                      .arg(dump.dropped()));
}

}  // namespace tovi
