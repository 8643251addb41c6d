#pragma once

#include <tovi/Base/Configuration/Configuration.h>
#include <tovi/Export.h>

#include <vector>

class QXmlStreamAttributes;

namespace tovi {

class PreferenceEntryGroup;
class Preferences;

/// Reads a preference file into a `Preferences` and writes the whole model back, the only file
/// that the library writes:
///
///     <Preferences>
///       <Group Key="Appearance" DisplayName="Appearance">
///         <Theme Key="Theme" DisplayName="Theme" Alert="Applies at once" Theme="Dark"/>
///         <Boolean Key="ShowGrid" Value="True"/>
///       </Group>
///     </Preferences>
///
/// Groups form one flat list in file order, also when written inside one another. Entries outside
/// any group, unknown elements and values other than the vocabulary's are reported; the rest of the
/// file is read as usual. A theme name other than "Light" and "Dark" leaves the entry Light.
class TOVI_EXPORT PreferenceConfiguration final : public Configuration {
public:
    /// Reads into and writes from `preferences`, which owns this object.
    explicit PreferenceConfiguration(Preferences* preferences) : m_preferences(preferences) { }

    /// Reads and writes a file by full path (`relative` false) or in the configuration folder.
    using Configuration::read;
    using Configuration::write;

    /// Reads the file of that name in the configuration folder, adding its groups to the model.
    bool read(const wchar_t* fileName);
    /// Writes every group and entry of the model to the file of that name in the configuration
    /// folder; false when it could not, and the old file is then left whole. Characters of a text
    /// that an XML file cannot hold, such as control characters, are left out with one warning.
    bool write(const wchar_t* fileName);

protected:
    void parseElement(QXmlStreamReader::TokenType token, QXmlStreamReader& reader) override;
    void write(QXmlStreamWriter& writer) override;

private:
    void parseGroup(const QXmlStreamAttributes& attributes);
    void parseTheme(const QXmlStreamAttributes& attributes);
    void parseBoolean(const QXmlStreamAttributes& attributes);

    Preferences* m_preferences;
    std::vector<PreferenceEntryGroup*> m_groupStack;  // the open Group elements; the last takes entries
};

}  // namespace tovi
