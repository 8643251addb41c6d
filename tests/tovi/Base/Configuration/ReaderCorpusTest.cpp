#include "fuzz/Readers.h"
#include "support/Diagnostics.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// The cases the fuzz targets kept, and the shipped files they started from: every reader takes
// each of them without a crash, a hang or a leak; what it warns about does not matter here.
TEST(ReaderCorpus, EveryReaderTakesItsKeptCasesAndTheShippedFiles)
{
    tovi::test::tolerateDiagnostic("");
    QTemporaryDir folder;
    int cases = 0;
    for (const tovi::fuzz::Reader& reader : tovi::fuzz::readers()) {
        QStringList files;
        for (const QString& seed : reader.seeds)
            files << QStringLiteral(TOVI_SOURCE_DIR "/config/") + seed;
        const QDir kept(QStringLiteral(TOVI_SOURCE_DIR "/tests/fuzz/corpus/") + reader.name);
        for (const QString& name : kept.entryList(QDir::Files))
            files << kept.filePath(name);
        for (const QString& path : files) {
            SCOPED_TRACE(path.toStdString());
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray content = file.readAll();
            tovi::fuzz::readBytes(
                reader, reinterpret_cast<const std::uint8_t*>(content.constData()), content.size(), folder.path());
            ++cases;
        }
    }
    EXPECT_GE(cases, 14);
}

// Each reader's own element nested a hundred thousand deep: once built, a tree that deep was taken
// down by recursion that overflowed the stack.
TEST(ReaderCorpus, ElementsNestedTooDeeplyInAnyReaderGiveAWarning)
{
    const struct {
        const char* reader;
        QByteArray open, element, close;
    } cases[] = {
        {"ColorPalette", "<ColorPalette>", "Theme Name=\"Dark\"", "</ColorPalette>"},
        {"Hotkeys", "<Hotkeys>", "HotkeyBlock Caption=\"H\"", "</Hotkeys>"},
        {"Layout", "", "Area LayoutPattern=\"Column\"", ""},
        {"Toolbar", "<Toolbar><Block>", "DropdownMenu ID=\"D\"", "</Block></Toolbar>"},
        {"Preferences", "<Preferences>", "Group Key=\"G\"", "</Preferences>"},
    };
    tovi::test::tolerateDiagnostic("");
    QTemporaryDir folder;
    for (const auto& [name, open, element, close] : cases) {
        SCOPED_TRACE(name);
        const tovi::fuzz::Reader* reader = tovi::fuzz::readerNamed(QString::fromLatin1(name));
        ASSERT_NE(reader, nullptr);
        const QByteArray tag = element.left(element.indexOf(' '));
        const QByteArray opening = QByteArray("<") + element + ">";
        const QByteArray closing = QByteArray("</") + tag + ">";
        const QByteArray content = open + opening.repeated(100000) + closing.repeated(100000) + close;
        const int before = tovi::test::diagnosticCount("nest deeper than 256 levels");
        tovi::fuzz::readBytes(
            *reader, reinterpret_cast<const std::uint8_t*>(content.constData()), content.size(), folder.path());
        EXPECT_EQ(tovi::test::diagnosticCount("nest deeper than 256 levels") - before, 1);
    }
}

}  // namespace
