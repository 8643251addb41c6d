#pragma once

#include <tovi/Export.h>

#include <QXmlStreamReader>

#include <string>

class QXmlStreamWriter;

namespace tovi {

/// Base of every configuration file class: where the files live, how one is read token by token
/// into the concrete class, and how a document is written back. Configuration objects are short-lived
/// locals: construct the concrete class on the object it fills, call `read`, let it go.
///
/// Nothing is created when a file is missing. A file that is missing, not XML or broken is reported
/// as a warning and gives false; what the concrete class made of the tokens before a break stays.
class TOVI_EXPORT Configuration {
public:
    /// The configuration folder, ending in "/". Fixed by the first call: a handler of the
    /// `ConfigurationsEventArgs` sent then on `eOutput` may name it (the last one to answer wins, and
    /// backslashes count as separators); otherwise it is `defaultDirectory`. A handler that reads
    /// the folder, or a file, while it answers is warned and hears `defaultDirectory`.
    static const std::wstring& directory();

    /// The folder of the files shipped with the library: the product's configuration path for the
    /// running executable, followed by "ZantheraFramework/defaultConfigurations/"; when that folder
    /// does not exist, the one found the same way from the library's own file, if that exists (a
    /// host built outside the library's installation). Computed anew.
    static std::wstring defaultDirectory();

    /// The folder of the user's own files, the only ones the library writes, ending in "/": the
    /// configuration folder when a host named one, else the user's configuration folder for the
    /// application (`QStandardPaths::AppConfigLocation`). The shipped folder is only ever read: it
    /// may lie in an installation that the user cannot write. Computed anew; it may not exist yet.
    /// Empty when the environment names no home for the user's files.
    static std::wstring userDirectory();

    /// Reads one file, handing every token after the start of the document to `parseElement`.
    /// With `relative` the name is taken inside `directory`, else it is a full path. Elements nested
    /// more than 256 deep break the file off there, as a syntax error does. Every warning given
    /// while the tokens are read, by the reader or by what it calls, ends with where the reader is:
    /// " (in /path/Layout.xml, line 12, element Area)".
    bool read(const std::wstring& fileName, bool relative);

    /// Writes one document through the virtual `write`. The old file is replaced only once the whole
    /// new one is on disk, so a failure leaves it whole; answers whether the replacement succeeded.
    bool write(const std::wstring& fileName, bool relative);

protected:
    Configuration() = default;
    ~Configuration() = default;

    /// Receives every token of a file after the first, with the reader positioned on it; also the end
    /// of the document and the invalid token at which a syntax error stops the reader. It may read on
    /// by itself (`readElementText`, `skipCurrentElement`, `readNextStartElement`); the nesting
    /// guard counts from where it leaves the reader.
    virtual void parseElement(QXmlStreamReader::TokenType token, QXmlStreamReader& reader) = 0;

    /// Writes the body of a document. Only the writer of preferences has one.
    virtual void write(QXmlStreamWriter& writer);

    /// The version and encoding named by the XML declaration of the last file read (empty before).
    const std::string& documentVersion() const { return m_version; }
    const std::string& documentEncoding() const { return m_encoding; }

private:
    /// Hands the tokens after the start of the document to `parseElement`. While it runs, every
    /// warning ends with the place in the file that the reader has reached.
    void parseTokens(QXmlStreamReader& reader, const QString& path);

    std::string m_version;
    std::string m_encoding;
};

/// The configuration folder that a handler's answer names: backslashes become "/", and a final "/" is
/// added when missing. An empty answer stays empty (the default folder is used).
TOVI_EXPORT std::wstring configurationFolderFrom(const std::wstring& answer);

}  // namespace tovi
