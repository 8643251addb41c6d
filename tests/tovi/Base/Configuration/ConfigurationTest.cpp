/*
 * Checks the reading and writing of configuration files, the helpers for numbers and attributes,
 * and the choice of the configuration folder. RecordingConfiguration keeps the tokens that its
 * base hands to parseElement and writes a small document whose length and midpoint a test can
 * control. The file tests work in a temporary folder, where they break input, limit the file size
 * or end a process during a save, and then compare what is left. The folder is fixed once per
 * process, so the tests that answer the question about it run in a process of their own and report
 * through its exit code.
 */
#include "support/Diagnostics.h"
#include "support/FileSizeLimit.h"

#include <tovi/Base/Configuration/Configuration.h>
#include <tovi/Base/Configuration/XmlAttributes.h>
#include <tovi/NotificationCenter/EventArgs/ConfigurationsEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <optional>

#include <sys/wait.h>
#include <unistd.h>

using tovi::Configuration;
using tovi::test::FileSizeLimit;

namespace {

/// Records the tokens it is given and writes a document with one element per recorded start.
class RecordingConfiguration : public Configuration {
public:
    using Configuration::documentVersion;
    using Configuration::write;

    std::vector<std::string> tokens;
    // Counts the root as well: 1 writes no Entry, and 1000 writes 999 of them.
    int entries = 1;
    /// Called in the middle of writing, once the document's root has begun.
    std::function<void()> midway;

protected:
    void parseElement(QXmlStreamReader::TokenType token, QXmlStreamReader& reader) override
    {
        std::string text = reader.tokenString().toStdString();
        // Only starts and ends are recorded with a name; other tokens appear as their bare text,
        // such as EndDocument or Invalid.
        if (token == QXmlStreamReader::StartElement || token == QXmlStreamReader::EndElement)
            text += ' ' + reader.name().toString().toStdString();
        tokens.push_back(text);
    }

    // Declaring this overload hides the base's write that takes a path, which is why the class
    // names that one in a using declaration.
    void write(QXmlStreamWriter& writer) override
    {
        writer.writeStartElement(QStringLiteral("Preferences"));
        writer.writeAttribute(QStringLiteral("Theme"), QStringLiteral("Light"));
        // The root is still open here, so a process that ends inside this call leaves an
        // unfinished document.
        if (midway)
            midway();
        for (int entry = 1; entry < entries; ++entry)
            writer.writeEmptyElement(QStringLiteral("Entry"));
        writer.writeEndElement();
    }
};

class ConfigurationFiles : public ::testing::Test {
protected:
    std::wstring file(const char* name, const QByteArray& content)
    {
        const QString path = m_dir.filePath(QString::fromUtf8(name));
        // Its destructor closes and flushes the file on return, so the content is on disk when the
        // caller gets the path.
        QFile out(path);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(content);
        return path.toStdWString();
    }
    QByteArray contentOf(const std::wstring& path)
    {
        QFile in(QString::fromStdWString(path));
        // A file that cannot be opened looks the same as one without content, so callers compare
        // with text that is not empty.
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

TEST_F(ConfigurationFiles, HandsEveryTokenAfterTheDeclarationToTheReader)
{
    RecordingConfiguration configuration;
    EXPECT_TRUE(configuration.read(file("a.xml", "<?xml version=\"1.0\"?><Root/>"), false));
    // The declaration gives no token of its own; the base keeps its version, which documentVersion
    // answers. The self-closing root still gives both a start and an end.
    EXPECT_EQ(configuration.tokens, (std::vector<std::string> {"StartElement Root", "EndElement Root", "EndDocument"}));
    EXPECT_EQ(configuration.documentVersion(), "1.0");
}

TEST_F(ConfigurationFiles, ReportsMissingEmptyAndBrokenFiles)
{
    RecordingConfiguration configuration;
    const std::wstring missing = m_dir.filePath(QStringLiteral("missing.xml")).toStdWString();
    TOVI_EXPECT_WARNING(" does not exist!");
    EXPECT_FALSE(configuration.read(missing, false));

    TOVI_EXPECT_WARNING("Failed to read the xml file!");
    EXPECT_FALSE(configuration.read(file("empty.xml", ""), false));
    EXPECT_TRUE(configuration.tokens.empty());

    TOVI_EXPECT_WARNING("Failed to parse");
    EXPECT_FALSE(configuration.read(file("cut.xml", "<?xml version=\"1.0\"?><Root><Done/><Cut"), false));
    ASSERT_GE(configuration.tokens.size(), 3u);
    // Root's start and Done's start and end come through before the break, so Done's end is at
    // index 2. The error reaches parseElement too, as the last token.
    EXPECT_EQ(configuration.tokens[2], "EndElement Done");
    EXPECT_EQ(configuration.tokens.back(), "Invalid");
}

TEST_F(ConfigurationFiles, ElementsNestedTooDeeplyBreakTheFileOffThere)
{
    const auto nested = [](int depth) -> QByteArray {
        return QByteArray("<A>").repeated(depth) + QByteArray("</A>").repeated(depth);
    };
    RecordingConfiguration deepest;
    EXPECT_TRUE(deepest.read(file("deepest.xml", nested(256)), false));
    // 256 starts, 256 ends and the end of the document make 513.
    EXPECT_EQ(deepest.tokens.size(), 513u);

    TOVI_EXPECT_WARNING("the elements nest deeper than 256 levels at line 1");
    RecordingConfiguration tooDeep;
    EXPECT_FALSE(tooDeep.read(file("deeper.xml", nested(100000)), false));
    // 256 starts are handed on, the last of them at index 255, and then one Invalid. The 257th
    // start and everything after it are held back.
    ASSERT_EQ(tooDeep.tokens.size(), 257u);
    EXPECT_EQ(tooDeep.tokens[255], "StartElement A");
    EXPECT_EQ(tooDeep.tokens.back(), "Invalid");
}

// A reader may read an element's text itself, which takes the reader past the element's end.
TEST_F(ConfigurationFiles, ElementsWhoseTextTheReaderTakesDoNotCountAsNesting)
{
    struct TextReader : Configuration {
        bool skips = false;
        std::vector<std::string> texts;
        void parseElement(QXmlStreamReader::TokenType token, QXmlStreamReader& reader) override
        {
            if (token != QXmlStreamReader::StartElement || reader.name() != QLatin1String("Item"))
                return;
            // Both calls leave the reader on the end of the Item, so the base does not meet that
            // end as its next token. Its count of open elements has to allow for this.
            if (skips) {
                reader.skipCurrentElement();
                texts.emplace_back();
            } else {
                texts.push_back(reader.readElementText().toStdString());
            }
        }
    };
    // A self-closing element's start and end stand at one place in the file.
    for (const char* item : {"<Item>x</Item>", "<Item/>", "<Item a=\"1\"/>"}) {
        for (const bool skips : {false, true}) {
            TextReader flat;
            flat.skips = skips;
            QByteArray content("<List>");
            // The real depth is 2, but 300 items are more than the limit of 256, so a count that
            // missed their ends would break off within this list.
            for (int i = 0; i < 300; ++i)
                content += QByteArray(item) + '\n';
            EXPECT_TRUE(flat.read(file("flat.xml", content + "</List>"), false)) << item << " skipped " << skips;
            EXPECT_EQ(flat.texts.size(), 300u) << item << " skipped " << skips;
        }
    }

    TOVI_EXPECT_WARNING("the elements nest deeper than 256 levels");
    TextReader deep;
    // Item lies at level 301, beyond the limit, so TextReader must not get to see it.
    const QByteArray nested = QByteArray("<A>").repeated(300) + "<Item>x</Item>" + QByteArray("</A>").repeated(300);
    EXPECT_FALSE(deep.read(file("deep.xml", nested), false));
    EXPECT_TRUE(deep.texts.empty());
}

TEST(ConfigurationNumbers, ReadWholeNumbersAndReportThoseBeyondAMillion)
{
    // Text that is no number, such as wide, gives 0 without a report. Text that reads as a number
    // but lies out of range gives 0 with one, and so does nan. 1000000 is the last value accepted
    // and 1000001 the first refused; a leading blank does no harm.
    const struct {
        const char* text;
        int value;
        bool reported;
    } cases[] = {
        {"12", 12, false},
        {" -1000000", -1000000, false},
        {"1000000", 1000000, false},
        {"", 0, false},
        {"wide", 0, false},
        {"1000001", 0, true},
        {"-2147483648", 0, true},
        {"99999999999999999999999", 0, true},
        {"1e9", 0, true},
        {"nan", 0, true},
    };
    for (const auto& [text, value, reported] : cases) {
        SCOPED_TRACE(text);
        // Reports from earlier cases are counted as well, so each case is judged by the difference
        // from this count.
        const int before = tovi::test::diagnosticCount("is no whole number from -1000000 to 1000000: read as 0!");
        if (reported)
            TOVI_EXPECT_WARNING("is no whole number from -1000000 to 1000000: read as 0!");
        bool ok = false;
        EXPECT_EQ(tovi::integerOf(QString::fromLatin1(text), &ok), value);
        // A value of 0 stands here for text that gave no usable number, so ok must be false with
        // it; only the text 0 itself would be an exception.
        EXPECT_EQ(ok, value != 0 || QByteArray(text) == "0");
        EXPECT_EQ(tovi::test::diagnosticCount("is no whole number") - before, reported ? 1 : 0);
    }
}

TEST(ConfigurationAttributes, OutliveTheReaderAnswerThatMadeThem)
{
    // A reader's `attributes()` is a temporary: the values must hold after the statement that
    // took them, and after the reader has moved on or gone.
    std::optional<tovi::XmlAttributes> kept;
    {
        QXmlStreamReader reader(QStringLiteral("<A Width=\"120\" Visible=\"True\"/>"));
        // The first token is the start of the document, and attributes are there only while the
        // reader stands on a start element.
        while (!reader.isStartElement())
            reader.readNext();
        kept.emplace(reader.attributes());
        reader.readNext();
    }
    EXPECT_EQ(kept->integer(QStringLiteral("Width")), 120);
    // The file says True with a capital, which has to count as true.
    EXPECT_EQ(kept->boolean(QStringLiteral("Visible")), true);
    EXPECT_FALSE(kept->has(QStringLiteral("Height")));
}

TEST_F(ConfigurationFiles, WritesADocumentThatReadsBackAlsoWhenTheSourceHadNoDeclaration)
{
    RecordingConfiguration configuration;
    EXPECT_TRUE(configuration.read(file("plain.xml", "<Root/>"), false));
    const std::wstring target = m_dir.filePath(QStringLiteral("written.xml")).toStdWString();
    ASSERT_TRUE(configuration.write(target, false));

    RecordingConfiguration reader;
    EXPECT_TRUE(reader.read(target, false));
    // The source read first had no declaration, so this version cannot come from it and has to be
    // supplied by the write.
    EXPECT_EQ(reader.documentVersion(), "1.0");
    EXPECT_EQ(reader.tokens.front(), "StartElement Preferences");
}

TEST_F(ConfigurationFiles, AFailedWriteLeavesTheOldFileWhole)
{
    const QByteArray old = "<?xml version=\"1.0\"?>\n<Preferences Theme=\"Dark\"/>\n";
    const std::wstring target = file("user.xml", old);
    RecordingConfiguration configuration;
    // The 999 Entry elements take at least 8 bytes each, far beyond the 256 bytes allowed below,
    // so the write is bound to hit the limit.
    configuration.entries = 1000;
    {
        // The block confines the limit to the write, so it is lifted before the folder is
        // examined.
        FileSizeLimit limit(256);
        EXPECT_FALSE(configuration.write(target, false));
    }
    EXPECT_EQ(contentOf(target), old);
    // A single entry shows that the failed save left no partial copy beside the file.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList {QStringLiteral("user.xml")});

    // This one fails for another reason: the folder does not exist, and a save does not create it.
    EXPECT_FALSE(configuration.write(m_dir.filePath(QStringLiteral("no/such/folder.xml")).toStdWString(), false));
}

TEST_F(ConfigurationFiles, AWholeSaveTakesAwayWhatSavesCutOffLeftAndKeepsTheUsersFilesThatLookAlike)
{
    const std::wstring target = file("user.xml", "<?xml version=\"1.0\"?>\n<Preferences Theme=\"Dark\"/>\n");
    // user.xml.aBcDeF has the form of the temporary names Qt gives, the file name followed by a
    // dot and six letters. A save therefore cannot go by the name alone when it clears away
    // leftovers.
    const QStringList theUsers {
        QStringLiteral("other.xml.aBcDeF"), QStringLiteral("user.xml.aBcDeF"), QStringLiteral("user.xml.backup")};
    for (const QString& name : theUsers)
        file(name.toUtf8().constData(), "<kept/>");
    const QDir folder(m_dir.path());

    // Two saves whose processes end in the middle of writing. Where the file system makes unnamed
    // files, they leave nothing; elsewhere each leaves its unfinished copy beside the file.
    for (int cut = 0; cut < 2; ++cut) {
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            RecordingConfiguration configuration;
            // _exit ends the child on the spot without running destructors. The copy being written
            // is not tidied up, and the child does not remove the temporary folder that the parent
            // still uses.
            configuration.midway = [] { _exit(0); };
            configuration.write(target, false);
            // Reached only if midway was not called or did not end the process; the 1 then fails
            // the parent's check below.
            _exit(1);
        }
        int status = 1;
        // Waiting for the child makes the saves follow one another, and both have ended before the
        // whole save begins.
        ASSERT_EQ(waitpid(saver, &status, 0), saver);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    RecordingConfiguration whole;
    ASSERT_TRUE(whole.write(target, false));
    QStringList expected = theUsers + QStringList {QStringLiteral("user.xml")};
    // The folder lists its entries by name, so the expected names are brought into the same order.
    expected.sort();
    // Hidden files are listed too, so a leftover whose name begins with a dot would also show up.
    EXPECT_EQ(folder.entryList(QDir::Files | QDir::Hidden), expected);
    for (const QString& name : theUsers)
        EXPECT_EQ(contentOf(folder.filePath(name).toStdWString()), "<kept/>") << name.toStdString();
    EXPECT_TRUE(contentOf(target).contains("Theme=\"Light\""));
}

TEST_F(ConfigurationFiles, AWholeSaveTakesAwayTheCopyOfASaveCutOffWhileItPutItsCopyInPlace)
{
    const std::wstring target = file("user.xml", "<?xml version=\"1.0\"?>\n<Preferences Theme=\"Dark\"/>\n");
    // The note below lists this file as present before the save that was cut off, so it belongs to
    // the user and stays. user.xml.goeGdm is not in the note and has to go, although its name has
    // the same form.
    file("user.xml.aBcDeF", "<kept/>");
    // Where Qt writes an unnamed copy, it names it only while it puts it in place. A save ended in
    // that moment leaves the note it made before (the copies there then) and the named copy.
    file("user.xml.unfinished", "=user.xml.aBcDeF\n=\n");
    file("user.xml.goeGdm", "<?xml version=\"1.0\"?>\n<Preferences Theme=\"Dark\"/>\n");

    RecordingConfiguration whole;
    ASSERT_TRUE(whole.write(target, false));
    // The note is missing from this list as well: a whole save removes it together with the copy.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden),
        (QStringList {QStringLiteral("user.xml"), QStringLiteral("user.xml.aBcDeF")}));
    EXPECT_EQ(contentOf(m_dir.filePath(QStringLiteral("user.xml.aBcDeF")).toStdWString()), "<kept/>");
}

TEST(ConfigurationFolder, EndsAnAnswerWithOneSlashAndTakesBackslashesAsSeparators)
{
    // A backslash at the end already counts as the separator, so the third answer gets one slash
    // and not two.
    const std::pair<std::wstring, std::wstring> cases[] = {
        {L"C:/cfg", L"C:/cfg/"},
        {L"C:/cfg/", L"C:/cfg/"},
        {L"C:\\cfg\\", L"C:/cfg/"},
        {L"/opt/app\\config", L"/opt/app/config/"},
        {L"", L""},
    };
    for (const auto& [answer, folder] : cases)
        EXPECT_EQ(tovi::configurationFolderFrom(answer), folder) << QString::fromStdWString(answer).toStdString();
}

/// Two handlers name the folder, the last of them a real one without a trailing slash. Ends the
/// process with 0 when the folder is that answer with a slash appended and a file named relative
/// to it is read from there.
[[noreturn]] void answerTheFolderTwiceAndExit()
{
    // Set inside the block and used after it: _Exit runs no destructors, so the temporary folder
    // has to be removed by the end of the block.
    bool taken = false;
    {
        QTemporaryDir answered;
        QFile probe(answered.filePath(QStringLiteral("Probe.xml")));
        probe.open(QIODevice::WriteOnly);
        probe.write("<Probe/>");
        probe.close();
        struct Answer : tovi::INotificationCenterEventHandler {
            std::wstring folder;
            void onEvent(tovi::INotificationCenterEventArgs* args) override
            {
                // Events of other classes may pass through the same channel. QueryObject picks out
                // the question about the folder, and a null from it leaves the event alone.
                if (auto* asked = args ? static_cast<tovi::ConfigurationsEventArgs*>(
                                      args->QueryObject(tovi::ConfigurationsEventArgs::ClassType()))
                                       : nullptr)
                    asked->setConfigurationsDirectory(folder);
            }
        } first, last;
        // No Probe.xml can be found under this path, so the read below also shows which of the two
        // answers was kept.
        first.folder = L"/no/such/folder/";
        last.folder = answered.path().toStdWString();
        tovi::NotificationCenter* centre = tovi::NotificationCenter::get();
        centre->subscribe(tovi::ENotificationChannel::eOutput, &first);
        centre->subscribe(tovi::ENotificationChannel::eOutput, &last);
        // The first request in this process asks the handlers and fixes the folder, so both must
        // be subscribed before it.
        const QString folder = QString::fromStdWString(Configuration::directory());
        RecordingConfiguration configuration;
        const bool read = configuration.read(L"Probe.xml", true);
        // The exit code alone would not tell whether the folder or the read went wrong.
        std::fprintf(stderr, "folder %s, read %d\n", folder.toUtf8().constData(), int(read));
        taken = folder == answered.path() + QLatin1Char('/') && read;
        // Both handlers are locals whose addresses were given to the centre, so they have to be
        // taken out before the block ends.
        centre->unsubscribe(tovi::ENotificationChannel::eOutput, &first);
        centre->unsubscribe(tovi::ENotificationChannel::eOutput, &last);
    }
    std::fflush(stderr);
    std::_Exit(taken ? 0 : 1);
}

TEST(ConfigurationFolder, IsTheAnswerOfTheLastHandlerAskedWithASlashAppended)
{
    // The folder is fixed by the first file access of a process, so it is asked for in a process of
    // its own, started afresh: a fork would inherit the folder that earlier tests fixed.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(answerTheFolderTwiceAndExit(), ::testing::ExitedWithCode(0), "");
}

/// A handler that reads the folder while it is being asked for it. Ends the process with 0 when
/// the handler heard the shipped folder, the folder is the handler's answer and it was asked once.
[[noreturn]] void askForTheFolderInsideTheAnswerAndExit()
{
    struct Answer : tovi::INotificationCenterEventHandler {
        int asked = 0;
        std::wstring heard;
        void onEvent(tovi::INotificationCenterEventArgs* args) override
        {
            auto* question = args ? static_cast<tovi::ConfigurationsEventArgs*>(
                                 args->QueryObject(tovi::ConfigurationsEventArgs::ClassType()))
                                  : nullptr;
            if (!question)
                return;
            ++asked;
            // Requests the folder from within the question about it. The call has to answer with
            // the shipped folder at once, because asking the handlers again would recurse without
            // end.
            heard = Configuration::directory();
            // Set after the inner request, so this answer wins only if that request did not
            // already fix the folder.
            question->setConfigurationsDirectory(L"/answered/");
        }
    } answer;
    tovi::NotificationCenter::get()->subscribe(tovi::ENotificationChannel::eOutput, &answer);
    const std::wstring folder = Configuration::directory();
    tovi::NotificationCenter::get()->unsubscribe(tovi::ENotificationChannel::eOutput, &answer);
    std::fprintf(stderr, "folder %ls, heard %ls, asked %d\n", folder.c_str(), answer.heard.c_str(), answer.asked);
    std::fflush(stderr);
    std::_Exit(
        folder == L"/answered/" && answer.heard == Configuration::defaultDirectory() && answer.asked == 1 ? 0 : 1);
}

TEST(ConfigurationFolder, AHandlerThatReadsTheFolderWhileAskedHearsTheShippedOneAndIsAskedOnce)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(askForTheFolderInsideTheAnswerAndExit(), ::testing::ExitedWithCode(0), "");
}

TEST(ConfigurationFolder, DefaultsToTheShippedFilesAndIsFixedOnce)
{
    const std::wstring folder = Configuration::defaultDirectory();
    EXPECT_EQ(folder.find(L'\\'), std::wstring::npos);
    // The ending compared next is 40 characters long; with a shorter folder the subtraction would
    // wrap round and substr would throw.
    ASSERT_GE(folder.size(), 40u);
    EXPECT_EQ(folder.substr(folder.size() - 40), L"ZantheraFramework/defaultConfigurations/");
    EXPECT_TRUE(QFile::exists(QString::fromStdWString(folder) + QStringLiteral("ColorPalette.xml")));

    // Whoever asked first fixed the folder; nobody is asked again.
    struct Answer : tovi::INotificationCenterEventHandler {
        int asked = 0;
        void onEvent(tovi::INotificationCenterEventArgs* args) override
        {
            // The condition adds 0 or 1, so only questions about the folder are counted.
            asked += args && args->QueryObject(tovi::ConfigurationsEventArgs::ClassType());
        }
    } answer;
    // Fixes the folder if no earlier test has done so, which makes the handler subscribed next
    // come too late in either case.
    const std::wstring first = Configuration::directory();
    tovi::NotificationCenter::get()->subscribe(tovi::ENotificationChannel::eOutput, &answer);
    EXPECT_EQ(Configuration::directory(), first);
    tovi::NotificationCenter::get()->unsubscribe(tovi::ENotificationChannel::eOutput, &answer);
    EXPECT_EQ(answer.asked, 0);
    EXPECT_EQ(first.back(), L'/');
}

}  // namespace
