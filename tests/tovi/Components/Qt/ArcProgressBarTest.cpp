#include <tovi/Components/Qt/ArcProgressBar.h>

#include <gtest/gtest.h>

#include <QImage>

namespace {

/// The bar as painted, on a black background so the translucent disc shows.
QImage paintedOf(drox::ArcProgressBar& bar)
{
    bar.show();
    QImage picture(bar.size(), QImage::Format_ARGB32);
    picture.fill(Qt::black);
    bar.render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    return picture;
}

bool isBlue(QRgb pixel)
{
    return qBlue(pixel) > 200 && qRed(pixel) < 80;
}

TEST(ArcProgressBar, ClampsItsValueAndDrawsTheArcClockwiseFromTheTop)
{
    drox::ArcProgressBar bar(64, 6, nullptr, QStringLiteral("等待"));
    EXPECT_EQ(bar.value(), 0);
    bar.setValue(150);
    EXPECT_EQ(bar.value(), 100);
    bar.setValue(-5);
    EXPECT_EQ(bar.value(), -1);

    bar.setValue(25);
    const QImage quarter = paintedOf(bar);
    // A quarter runs from twelve to three o'clock: blue on the right of the top, grey on the left.
    EXPECT_TRUE(isBlue(quarter.pixel(44, 4)));
    EXPECT_FALSE(isBlue(quarter.pixel(20, 4)));
    EXPECT_FALSE(isBlue(quarter.pixel(32, 59)));

    bar.setValue(100);
    EXPECT_TRUE(isBlue(paintedOf(bar).pixel(32, 59)));
}

TEST(ArcProgressBar, KeepsAtLeastItsSmallestDrawingInATinyWidget)
{
    drox::ArcProgressBar bar(2, 1, nullptr, QString());
    EXPECT_EQ(bar.size(), QSize(2, 2)) << "the widget keeps the size asked for";
    // Drawn at its smallest, a ring 2 wide round a circle 4 across, whose top-left quarter is
    // what the widget shows: its inner corner lies on the grey ring. Drawn at the size asked
    // for, the ring would have no room and the corner would stay dark.
    bar.setValue(-1);  // no text, no arc: only the disc and the ring
    const QImage picture = paintedOf(bar);
    const QRgb corner = picture.pixel(1, 1);
    EXPECT_GT(qGreen(corner), 150);
    EXPECT_NEAR(qRed(corner), qBlue(corner), 20) << "the grey ring";
}

}  // namespace
