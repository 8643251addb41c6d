/*
 * Runs the helpers of Utility on real widgets, pixmaps and temporary files, so a QApplication has
 * to exist first. One small picture with opaque, half-clear and clear pixels serves the tiling,
 * fading and text tests. Where a call is meant to warn, the expected warning is declared just
 * before it.
 */
#include "support/Diagnostics.h"

#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Util/Utility/Utility.h>

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QWidget>

using tovi::Utility;

namespace {

// Makes a 4 x 2 picture whose left two columns are red, with alpha 255 in the top row and 200 in
// the bottom one, and whose right two columns are fully clear.
QPixmap halfRedHalfClear()
{
    QImage image(4, 2, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int x = 0; x < 2; ++x) {
        image.setPixelColor(x, 0, QColor(255, 0, 0, 255));
        image.setPixelColor(x, 1, QColor(255, 0, 0, 200));
    }
    return QPixmap::fromImage(image);
}

}  // namespace

TEST(Utility, BackgroundAndTextColoursHoldInEveryState)
{
    QWidget widget;
    Utility::setBackground(&widget, tovi::Color(1, 2, 3, 255));
    Utility::setTextColor(&widget, QColor(4, 5, 6));
    // A palette keeps separate colours for each group, so a colour set for the active state alone
    // would change when the widget is disabled or its window loses the focus.
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        EXPECT_EQ(widget.palette().color(group, widget.backgroundRole()), QColor(1, 2, 3));
        EXPECT_EQ(widget.palette().color(group, QPalette::WindowText), QColor(4, 5, 6));
    }
    // Without this flag Qt does not fill a plain child widget from its palette, and the background
    // colour would not show.
    EXPECT_TRUE(widget.autoFillBackground());
}

TEST(Utility, BackgroundRepeatTilesTheScaledPicture)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tile.png"));
    ASSERT_TRUE(halfRedHalfClear().save(file));
    QWidget widget;
    Utility::setBackgroundRepeat(&widget, file.toStdWString(), 2.0);
    // The 4 x 2 tile is doubled to 8 x 4. It is read from the disabled group, so the brush must
    // reach that state too.
    EXPECT_EQ(widget.palette().brush(QPalette::Disabled, widget.backgroundRole()).texture().size(), QSize(8, 4));

    TOVI_EXPECT_WARNING("qtWgt为空");
    Utility::setBackgroundRepeat(nullptr, file.toStdWString(), 1.0);
}

TEST(Utility, TransparencyMultipliesEveryAlpha)
{
    const QPixmap source = halfRedHalfClear();
    EXPECT_EQ(Utility::adjustPixmapTransparency(source, 255).toImage(), source.toImage());

    const QImage half = Utility::adjustPixmapTransparency(source, 128).toImage();
    // 255 * 128 / 255 is 128 and 200 * 128 / 255 is about 100; the tolerance of 1 leaves room for
    // rounding.
    EXPECT_NEAR(half.pixelColor(0, 0).alpha(), 128, 1);
    EXPECT_NEAR(half.pixelColor(0, 1).alpha(), 100, 1);
    EXPECT_EQ(half.pixelColor(3, 0).alpha(), 0);

    const QImage none = Utility::adjustPixmapTransparency(source, 0).toImage();
    EXPECT_EQ(none.pixelColor(0, 0).alpha(), 0);

    // An alpha beyond the range is taken at the nearest end, not as a colour that paints nothing.
    TOVI_EXPECT_WARNING("An alpha should be from 0 to 255!");
    EXPECT_EQ(Utility::adjustPixmapTransparency(source, 300).toImage(), source.toImage());
    TOVI_EXPECT_WARNING("An alpha should be from 0 to 255!");
    EXPECT_EQ(Utility::adjustPixmapTransparency(source, -5).toImage().pixelColor(0, 0).alpha(), 0);

    // A picture for a magnified screen keeps its ratio and is faded all over, not in one corner.
    QPixmap sharp(8, 8);
    sharp.fill(Qt::red);
    // The 8 x 8 pixels now cover 4 x 4 logical units, while size() still counts pixels. Pixel (7,
    // 7) below is the far corner, which a mix-up of the two units would miss.
    sharp.setDevicePixelRatio(2);
    const QPixmap faded = Utility::adjustPixmapTransparency(sharp, 128);
    EXPECT_EQ(faded.devicePixelRatio(), 2);
    EXPECT_EQ(faded.size(), sharp.size());
    EXPECT_NEAR(faded.toImage().pixelColor(7, 7).alpha(), 128, 1);
}

TEST(Utility, PixmapsRoundTripThroughText)
{
    const QPixmap source = halfRedHalfClear();
    const std::wstring text = Utility::convertPixmapToWString(source);
    // QImage's comparison also fails on differing formats, so both sides are brought to the same
    // one.
    EXPECT_EQ(Utility::convertWStringToPixmap(text).toImage().convertToFormat(QImage::Format_ARGB32),
        source.toImage().convertToFormat(QImage::Format_ARGB32));
    EXPECT_TRUE(Utility::convertWStringToPixmap(L"no picture here").isNull());
}

TEST(Utility, FontFileThatHoldsNoFontIsRefused)
{
    QTemporaryDir dir;
    QFile notAFont(dir.filePath(QStringLiteral("notes.ttf")));
    ASSERT_TRUE(notAFont.open(QIODevice::WriteOnly));
    notAFont.write("plain text");
    // Closing writes the buffered bytes out before the font loader opens the file.
    notAFont.close();
    EXPECT_FALSE(Utility::addApplicationCustomizeFont(notAFont.fileName().toStdWString()));
    EXPECT_FALSE(Utility::addApplicationCustomizeFont(dir.filePath(QStringLiteral("missing.ttf")).toStdWString()));
}

TEST(Utility, BalloonTipNeedsAHost)
{
    TOVI_EXPECT_WARNING("host为空!");
    Utility::showBalloonTip(nullptr, L"Save");
}

TEST(Utility, TheBalloonTipShowsTheCaptionBesideTheErrorPicture)
{
    // Qt platform plugins that cannot raise a window say so in a warning, which must not fail this
    // test.
    tovi::test::tolerateDiagnostic("does not support raise()");
    QWidget host;
    host.setGeometry(40, 50, 120, 24);
    Utility::showBalloonTip(&host, L"Name taken");
    tovi::Balloon* balloon = tovi::Balloon::get();
    EXPECT_TRUE(balloon->visible());
    EXPECT_EQ(balloon->caption(), L"Name taken");
    EXPECT_FALSE(QPixmap(QString::fromStdWString(balloon->icon())).isNull()) << "no picture at the icon's path";
    Utility::hideBalloonTip();
    EXPECT_FALSE(balloon->visible());
}
