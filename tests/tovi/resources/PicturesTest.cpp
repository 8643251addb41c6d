// Walks the picture table and loads every compiled-in picture it promises, in both themes.

#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

#include <gtest/gtest.h>

namespace {

// One picture the table promises: the resource path to load, the pixel size it must have, and
// whether it must show nothing.
struct Picture {
    QString path;  // as the library names it: no suffix
    QSize size;
    bool blank = false;  // drawn with the empty drawing, which stands for "no mark"
};

// The word "all" in the table's states column stands for this list.
const QStringList kStates = {"normal", "disabled", "hovered", "selected"};

// The normal state adds nothing to the file name: 16x16 is the normal picture and 16x16hovered the
// hovered one.
QString stateWord(const QString& state)
{
    return state == QLatin1String("normal") ? QString() : state;
}

// The files of one column of the table: sizes ("16", "32x64") or "name=WxH".
void addFiles(const QString& folder, const QString& files, const QStringList& states, bool blank, QList<Picture>& out)
{
    // A lone number is a square, so "16" leaves the second group empty and the height is taken
    // from the width.
    static const QRegularExpression sizePattern(QStringLiteral("^(\\d+)(?:x(\\d+))?$"));
    for (const QString& token : files.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList named = token.split(QLatin1Char('='));
        // A token without "=" splits into one part, so last() is the size in both forms.
        const auto match = sizePattern.match(named.last());
        ASSERT_TRUE(match.hasMatch()) << token.toStdString();
        const int width = match.captured(1).toInt();
        const int height = match.captured(2).isEmpty() ? width : match.captured(2).toInt();
        // A named picture has no states but comes with a double: "Logo=24x12" gives Logo at 24 x
        // 12 and Logo@2x at 48 x 24.
        if (named.size() == 2) {
            out.append({folder + named.first(), QSize(width, height), blank});
            out.append({folder + named.first() + QStringLiteral("@2x"), QSize(2 * width, 2 * height), blank});
            continue;
        }
        for (const QString& state : states)
            out.append({folder + QStringLiteral("%1x%2").arg(width).arg(height) + stateWord(state),
                QSize(width, height), blank});
    }
}

QList<Picture> picturesOfTheTable()
{
    // The table is read from the source tree, while the pictures come from the compiled-in
    // resources. EXPECT is used because ASSERT cannot stand in a function that returns a value.
    QFile table(QStringLiteral(TOVI_SOURCE_DIR "/resources/icons.tsv"));
    EXPECT_TRUE(table.open(QIODevice::ReadOnly | QIODevice::Text));
    QList<Picture> pictures;
    QTextStream lines(&table);
    while (!lines.atEnd()) {
        const QString line = lines.readLine();
        if (line.trimmed().isEmpty() || line.trimmed().startsWith(QLatin1Char('#')))
            continue;
        // Runs of tabs count as one separator, so columns may be padded. An empty field would
        // vanish and shift the later ones, hence "-" where there is no dark picture.
        const QStringList fields = line.split(QLatin1Char('\t'), Qt::SkipEmptyParts);
        EXPECT_GE(fields.size(), 6) << line.toStdString();
        // The EXPECT above only reports, so a short line must be skipped here before fields[5] is
        // read.
        if (fields.size() < 6)
            continue;
        const QString folder = QStringLiteral(":/images/") + fields[0] + QLatin1Char('/');
        const QStringList states = fields[3] == QLatin1String("all") ? kStates : fields[3].split(QLatin1Char(','));
        const bool blank = fields[1] == QLatin1String("blank");
        addFiles(folder, fields[2], states, blank, pictures);
        // "all" repeats the sizes of the plain folder, "-" adds no dark files, and anything else
        // is a file list of its own. The states are the same as in the plain folder.
        const QString dark = fields[5];
        if (dark != QLatin1String("-"))
            addFiles(folder + QStringLiteral("Dark/"), dark == QLatin1String("all") ? fields[2] : dark, states, blank,
                pictures);
    }
    return pictures;
}

bool hasVisiblePixels(const QImage& image)
{
    // The rows are read as QRgb below, which holds only for a 32-bit format, whatever the file was
    // stored in.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            if (qAlpha(row[x]) > 0)
                return true;
    }
    return false;
}

TEST(Pictures, EveryPictureOfTheTableLoadsWithoutSuffixAtItsSizeAndOnlyTheEmptyDrawingIsBlank)
{
    const QList<Picture> pictures = picturesOfTheTable();
    // An empty or unread table would let the loop pass without checking anything.
    ASSERT_GT(pictures.size(), 100);
    int dark = 0;
    for (const Picture& picture : pictures) {
        SCOPED_TRACE(picture.path.toStdString());
        // Qt tries the suffixes of the image formats it knows when the bare name does not open,
        // and that is how these paths are meant to load.
        ASSERT_FALSE(QFile::exists(picture.path)) << "a picture path must not name the file with its suffix";
        const QImage image(picture.path);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), picture.size);
        // The two flags must differ: a blank picture has no visible pixel, and any other has at
        // least one.
        EXPECT_NE(hasVisiblePixels(image), picture.blank);
        dark += picture.path.contains(QLatin1String("/Dark/"));
    }
    EXPECT_GT(dark, pictures.size() / 3);
}

// A dark file of a size or its double wins over the plain folder, so a state missing in
// "Dark" would show the light picture in the dark theme.
TEST(Pictures, ADarkFolderCarriesEveryStateOfItsFolder)
{
    // The group holds the state word: "hovered" for 32x64hovered.png, empty for 32x64.png. Doubles
    // with "@2x" and named pictures do not match.
    static const QRegularExpression sized(QStringLiteral("^\\d+x\\d+([a-z]*)\\.png$"));
    QMap<QString, QSet<QString>> states;  // folder -> state words of its sized pictures
    QDirIterator files(QStringLiteral(":/images"), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QFileInfo file(files.next());
        const auto match = sized.match(file.fileName());
        if (match.hasMatch())
            states[file.path()].insert(match.captured(1));
    }
    ASSERT_FALSE(states.isEmpty());
    int darkFolders = 0;
    for (auto folder = states.cbegin(); folder != states.cend(); ++folder) {
        const QString darkFolder = folder.key() + QStringLiteral("/Dark");
        // Dark folders are the other side of the comparison, and folders without one have nothing
        // to compare. The contains() check also keeps states[darkFolder] below from inserting an
        // entry while the map is walked.
        if (folder.key().endsWith(QLatin1String("/Dark")) || !states.contains(darkFolder))
            continue;
        ++darkFolders;
        for (const QString& state : folder.value())
            EXPECT_TRUE(states[darkFolder].contains(state))
                << darkFolder.toStdString() << " lacks the state \"" << state.toStdString() << "\"";
    }
    // Guards against a run in which hardly any pair of folders was found and compared.
    EXPECT_GT(darkFolders, 50);
}

TEST(Pictures, BothNamesOfThePartialCheckStatusAreShipped)
{
    // Four paths are tried, such as :/images/Tree/CheckStatus/Partial/16x16.
    for (const char* folder : {"CheckBox", "Tree"})
        for (const char* name : {"Partial", "PartiallyChecked"})
            EXPECT_FALSE(QImage(QStringLiteral(":/images/%1/CheckStatus/%2/16x16").arg(folder, name)).isNull())
                << folder << "/" << name;
}

}  // namespace
