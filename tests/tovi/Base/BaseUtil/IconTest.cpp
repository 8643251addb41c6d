/*
 * Checks how Icon turns a size or a name, a state and the theme into a picture path without its
 * suffix. Most tests write small PNG files into an IconFolder, set the theme with ScopedAppearance
 * and compare the answer with a path composed from the same folder. The last argument of a lookup
 * says whether the picture must exist; without that check a path may be answered for a picture
 * that is not there. Lookups must also follow pictures that appear or vanish while the same Icon
 * lives on.
 */
#include "support/Appearance.h"
#include "support/Diagnostics.h"

#include <tovi/Base/BaseUtil/Icon.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QResource>
#include <QTemporaryDir>

using tovi::EIconSize;
using tovi::EIconStatus;
using tovi::ETheme;
using tovi::Icon;

namespace {

/// An icon folder on disk holding the given pictures ("16x16", "Dark/32x32"), stored as PNG files.
class IconFolder {
public:
    // The directory is temporary and is removed with this object, so it must outlive the lookups
    // made in it.
    explicit IconFolder(std::initializer_list<const char*> pictures)
    {
        for (const char* picture : pictures) {
            const QString file = m_dir.filePath(QString::fromUtf8(picture) + QStringLiteral(".png"));
            // Creates subfolders such as Dark, as saving an image does not create missing
            // directories.
            QDir().mkpath(QFileInfo(file).path());
            QImage image(4, 4, QImage::Format_ARGB32);
            image.fill(Qt::red);
            image.save(file);
        }
    }
    // Ends with a slash like the folder an Icon reports, so both compose equal paths.
    std::wstring path() const { return m_dir.path().toStdWString() + L"/"; }
    /// Stores one more picture.
    void add(const char* picture) const
    {
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::red);
        image.save(m_dir.filePath(QString::fromUtf8(picture) + QStringLiteral(".png")));
    }
    std::wstring operator/(const wchar_t* name) const { return path() + name; }

private:
    QTemporaryDir m_dir;
};

}  // namespace

TEST(Icon, FolderAlwaysEndsWithASeparator)
{
    Icon icon(L":/images/Chat");
    EXPECT_EQ(icon.dir(), L":/images/Chat/");
    icon.setDir(L"");
    EXPECT_EQ(icon.dir(), L":/images/Chat/");
    // A backslash already counts as a separator, so no slash is added.
    icon.setDir(L"C:\\icons\\");
    EXPECT_EQ(icon.dir(), L"C:\\icons\\");
    EXPECT_EQ(Icon(icon).dir(), icon.dir());
}

// Even unchecked lookups must stay empty here; composing a path without a folder would give a bare
// name such as Arrow.
TEST(Icon, WithoutFolderEveryLookupIsEmptyInBothThemes)
{
    tovi::test::ScopedAppearance appearance(ETheme::Light);
    const Icon icon;
    for (ETheme theme : {ETheme::Light, ETheme::Dark}) {
        appearance.setTheme(theme);
        EXPECT_EQ(icon.get16x16(false), L"");
        EXPECT_EQ(icon.get32x32Hovered(true), L"");
        EXPECT_EQ(icon.get(L"Arrow", EIconStatus::Normal, false), L"");
    }
}

TEST(Icon, APictureWrittenAfterALookupMissedItIsFoundNextTime)
{
    tovi::test::ScopedAppearance appearance(ETheme::Light);
    const IconFolder folder({});
    const Icon icon(folder.path());
    // The same Icon is asked again after the file is written, so a miss must not be remembered.
    EXPECT_EQ(icon.get(L"Preview", EIconStatus::Normal, true), L"");
    folder.add("Preview");
    EXPECT_EQ(icon.get(L"Preview", EIconStatus::Normal, true), folder / L"Preview");
}

TEST(Icon, APictureDeletedAfterALookupFoundItIsNotAnsweredAgain)
{
    tovi::test::ScopedAppearance appearance(ETheme::Light);
    const IconFolder folder({"32x32", "64x64"});
    const Icon icon(folder.path());
    // With both sizes present a normal lookup prefers the double one, 64x64 for 32x32. Deleting
    // the files one by one then leads to 32x32 and finally to nothing, so a remembered hit must
    // not be answered unchecked.
    EXPECT_EQ(icon.get32x32(true), folder / L"64x64");
    ASSERT_TRUE(QFile::remove(QString::fromStdWString(folder / L"64x64.png")));
    EXPECT_EQ(icon.get32x32(true), folder / L"32x32");
    ASSERT_TRUE(QFile::remove(QString::fromStdWString(folder / L"32x32.png")));
    EXPECT_EQ(icon.get32x32(true), L"");
}

TEST(Icon, APictureCompiledInAfterALookupMissedItIsFoundNextTime)
{
    // A plug-in's pictures, compiled into a resource file that is registered while the program runs.
    tovi::test::ScopedAppearance appearance(ETheme::Light);
    const QTemporaryDir dir;
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(Qt::red);
    ASSERT_TRUE(image.save(dir.filePath(QStringLiteral("32x32.png"))));
    QFile table(dir.filePath(QStringLiteral("late.qrc")));
    ASSERT_TRUE(table.open(QIODevice::WriteOnly));
    // rcc resolves 32x32.png relative to this file, which is why the picture was saved beside it.
    // Prefix and file name together give :/images/LatePlugIn/32x32.png.
    table.write(R"(<RCC><qresource prefix="/images/LatePlugIn"><file>32x32.png</file></qresource></RCC>)");
    // Closing flushes the text to disk before rcc, a separate process, reads it.
    table.close();
    const QString compiled = dir.filePath(QStringLiteral("late.rcc"));
    ASSERT_EQ(QProcess::execute(QStringLiteral(TOVI_RCC),
                  {QStringLiteral("-binary"), table.fileName(), QStringLiteral("-o"), compiled}),
        0);

    const Icon icon(L":/images/LatePlugIn/");
    EXPECT_EQ(icon.get16x16(true), L"");
    ASSERT_TRUE(QResource::registerResource(compiled));
    // Only 32x32 was compiled in, so a 16x16 lookup finds it as its double size.
    EXPECT_EQ(icon.get16x16(true), L":/images/LatePlugIn/32x32");
    EXPECT_EQ(icon.get(L"32x32", EIconStatus::Hovered, true), L":/images/LatePlugIn/32x32");
    // Resources are registered for the whole process, so this keeps the pictures from leaking into
    // other tests.
    QResource::unregisterResource(compiled);
}

TEST(Icon, SizeLookupTriesStateThenDoubleThenNormal)
{
    tovi::test::ScopedAppearance appearance(ETheme::Light);
    const IconFolder folder({"16x16", "16x16hovered", "32x32", "48x48"});
    const Icon icon(folder.path());

    EXPECT_EQ(icon.get16x16Hovered(true), folder / L"16x16hovered");
    // There is no 16x16selected, and the plain 16x16 is answered although 32x32 exists as well. In
    // the 24x24 case below, 48x48 is the only picture left to fall back on.
    EXPECT_EQ(icon.get16x16Selected(true), folder / L"16x16");
    EXPECT_EQ(icon.get32x32(true), folder / L"32x32");  // no 64x64
    EXPECT_EQ(icon.get24x24Disabled(true), folder / L"48x48");
    // Unchecked, the last candidate is answered as composed; paths never carry a suffix.
    EXPECT_EQ(icon.get(4, 4, EIconStatus::Normal, false), folder / L"4x4");
    EXPECT_EQ(icon.get(4, 4, EIconStatus::Normal, true), L"");
}

TEST(Icon, NameLookupFallsBackToTheNormalPicture)
{
    tovi::test::ScopedAppearance appearance(ETheme::Light);
    const IconFolder folder({"Arrow"});
    const Icon icon(folder.path());

    EXPECT_EQ(icon.get(L"Arrow", EIconStatus::Hovered, true), folder / L"Arrow");
    // Unchecked, the state's own path is answered although that file does not exist, so the
    // fallback to the plain name needs the check.
    EXPECT_EQ(icon.get(L"Arrow", EIconStatus::Hovered, false), folder / L"Arrowhovered");
}

TEST(Icon, MissingPictureIsReportedOnceWhenTheSwitchIsOn)
{
    tovi::test::ScopedAppearance appearance(ETheme::Light);
    const IconFolder folder({});
    const Icon icon(folder.path());
    // The switch is global, so it has to be turned off again below or later misses in other tests
    // would warn as well.
    plix::DEBUG_MODE_WantToShowWarningIfIconNotExisted.SetOn(true);

    // The lookup asks for the hovered picture, yet the warning names the plain one that the search
    // fell back to.
    TOVI_EXPECT_WARNING(
        "The icon does not exist! Icon path: " + QString::fromStdWString(folder / L"Close").toStdString());
    EXPECT_EQ(icon.get(L"Close", EIconStatus::Hovered, true), L"");
    plix::DEBUG_MODE_WantToShowWarningIfIconNotExisted.SetOn(false);
    EXPECT_EQ(icon.get(L"Close", EIconStatus::Hovered, true), L"");
}

TEST(Icon, LookupNeedsANameOrASize)
{
    tovi::test::ScopedAppearance appearance(ETheme::Light);
    const Icon icon(L":/images/Chat/");
    TOVI_EXPECT_WARNING("Only support to get the icon by name or size(width & height)!");
    // A size needs both values: width 0 with height 16 counts as no size at all.
    EXPECT_EQ(icon.get(0, 16, EIconStatus::Normal, false), L"");
}

TEST(Icon, DarkThemePrefersAnyDarkPictureThatExists)
{
    tovi::test::ScopedAppearance appearance(ETheme::Dark);
    const IconFolder folder({"16x16", "24x24", "32x32", "Dark/32x32"});
    const Icon icon(folder.path());

    EXPECT_EQ(icon.get32x32(true), folder / L"Dark/32x32");
    // The plain 16x16 matches exactly, but the dark double size still wins: the dark set is
    // searched through before the plain folder. The unchecked lookup below gives the same answer.
    EXPECT_EQ(icon.get16x16(true), folder / L"Dark/32x32");
    EXPECT_EQ(icon.get16x16(false), folder / L"Dark/32x32");
}

TEST(Icon, DarkThemeFallsBackToThePlainFolderEvenUnchecked)
{
    tovi::test::ScopedAppearance appearance(ETheme::Dark);
    const IconFolder folder({"16x16", "Dark/16x16hovered"});
    const Icon icon(folder.path());

    // No dark picture of this name exists, so the composed path points into the plain folder, not
    // into Dark.
    EXPECT_EQ(icon.get(L"Arrow", EIconStatus::Normal, false), folder / L"Arrow");
    EXPECT_EQ(icon.get24x24(false), folder / L"24x24");
    EXPECT_EQ(icon.get16x16Hovered(false), folder / L"Dark/16x16hovered");
    // The dark set holds only a hovered picture, which does not serve for the disabled state, so
    // the plain 16x16 is used.
    EXPECT_EQ(icon.get16x16Disabled(true), folder / L"16x16");
}

TEST(Icon, APictureForADarkSurfaceComesFromTheDarkSetInTheLightThemeToo)
{
    tovi::test::ScopedAppearance appearance(ETheme::Light);
    const IconFolder folder({"16x16", "24x24", "Dark/16x16", "Dark/16x16hovered"});
    const Icon icon(folder.path());

    // The usual lookup follows the light theme and ignores the Dark folder, while getDark() below
    // searches it whatever the theme.
    EXPECT_EQ(icon.get16x16(true), folder / L"16x16");
    EXPECT_EQ(icon.getDark(16, 16, EIconStatus::Normal, true), folder / L"Dark/16x16");
    EXPECT_EQ(icon.getDark(16, 16, EIconStatus::Hovered, true), folder / L"Dark/16x16hovered");
    // A size the dark set lacks comes from the plain folder.
    EXPECT_EQ(icon.getDark(24, 24, EIconStatus::Normal, true), folder / L"24x24");
}
