/*
 * Tests the tip window in two ways: the arrow's geometry as a pure calculation, and the size of
 * real tips shown through the shared Balloon. GetArrowShapePts takes the body rectangle and
 * returns three points, the two ends of the arrow's base and then its tip. The widget test hides,
 * fills and shows the same Balloon again for each caption, then measures the labels inside the
 * resulting QtBalloon.
 */
#include "support/Diagnostics.h"

#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/Balloon/QtBalloon.h>

#include <gtest/gtest.h>

#include <QLabel>
#include <QPointer>

using tovi::Balloon;
using tovi::QtBalloon;

TEST(QtBalloon, ArrowSitsOnTheEdgeFacingTheAnchor)
{
    const QRect body(12, 12, 100, 40);  // right 111, bottom 51
    struct Case {
        unsigned char placement;
        unsigned char align;
        unsigned char showType;
        QPolygon expected;
    };
    // In the first row the base starts 12 in from the body's left edge, at 24, and is 20 wide, up
    // to 44; the point lies halfway at 34 and 12 above the body, at 0. Tip moves only the point,
    // to 24. For End the base stops 12 short of the far edge: 111 - 12 = 99.
    const Case cases[] = {
        {Balloon::Below, Balloon::Start, Balloon::Plain, QPolygon({{24, 12}, {44, 12}, {34, 0}})},
        {Balloon::Below, Balloon::Start, Balloon::Tip, QPolygon({{24, 12}, {44, 12}, {24, 0}})},
        {Balloon::Above, Balloon::End, Balloon::Plain, QPolygon({{79, 51}, {99, 51}, {89, 63}})},
        {Balloon::Right, Balloon::End, Balloon::Plain, QPolygon({{12, 19}, {12, 39}, {0, 29}})},
        {Balloon::Left, Balloon::Centre, Balloon::Plain, QPolygon({{111, 32}, {111, 52}, {123, 42}})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QtBalloon::GetArrowShapePts(body, c.placement, c.align, c.showType), c.expected)
            << int(c.placement) << " " << int(c.align);
    }
}

TEST(QtBalloon, UnknownPlacementWarnsAndGivesNoArrow)
{
    TOVI_EXPECT_WARNING("不应该运行到这里");
    const QPolygon arrow = QtBalloon::GetArrowShapePts(QRect(12, 12, 100, 40), 3, Balloon::Start, Balloon::Plain);
    // Three equal points make a triangle without area, so nothing of an arrow would be visible.
    EXPECT_EQ(arrow.point(0), arrow.point(1));
    EXPECT_EQ(arrow.point(1), arrow.point(2));
}

TEST(Balloon, ALongCaptionGoesOnOverMoreLinesWithinTheTipsMostWidthAndAShortOneKeepsItsOneLine)
{
    tovi::test::tolerateDiagnostic("does not support raise()");
    Balloon* balloon = Balloon::get();
    const auto show = [balloon](const wchar_t* caption, const wchar_t* icon) {
        // Hiding first makes each caption start from a closed tip, since the Balloon is shared
        // between the calls.
        balloon->hide();
        balloon->setPlanet(100, 100, 80, 24);
        balloon->setCaption(caption);
        balloon->setIcon(icon);
        balloon->show();
        return balloon->qtBalloon();
    };
    // The whole caption fits into its label: the label is as high as its wrapped text needs.
    const auto wholeCaptionShows = [](const QLabel& caption) {
        // The height of 10000 leaves room for any number of lines, so only the label's width
        // limits the wrapping. The width is checked too, because a single word wider than the
        // label cannot be wrapped.
        const QRect needed = caption.fontMetrics().boundingRect(
            QRect(0, 0, caption.contentsRect().width(), 10000), Qt::TextWordWrap, caption.text());
        return needed.width() <= caption.contentsRect().width() && needed.height() <= caption.contentsRect().height();
    };
    for (const wchar_t* icon : {L"", L":/images/Balloon/16x16.png"}) {
        QtBalloon* tip = show(L"A caption far too long to fit into any tip of the application at all", icon);
        ASSERT_NE(tip, nullptr);
        EXPECT_LE(tip->width(), 151);
        // Takes the last label as the caption, so any other label in the tip has to come before it
        // among the children.
        const QLabel* caption = tip->findChildren<QLabel*>().last();
        ASSERT_NE(caption, nullptr);
        EXPECT_TRUE(caption->wordWrap());
        EXPECT_TRUE(wholeCaptionShows(*caption)) << "a long caption is not cut off";
    }
    QtBalloon* tip = show(L"Save", L"");
    ASSERT_NE(tip, nullptr);
    EXPECT_LT(tip->width(), 151);
    const QLabel* caption = tip->findChild<QLabel*>();
    ASSERT_NE(caption, nullptr);
    EXPECT_GE(caption->width(), caption->sizeHint().width()) << "a short caption is not clipped";
    EXPECT_LT(caption->height(), 2 * caption->fontMetrics().lineSpacing()) << "nor broken into lines";
    QPointer<QtBalloon> last = tip;
    balloon->hide();
    // No event loop runs here, so a pending deleteLater() is carried out only when its events are
    // sent by hand. The QPointer turns null once the widget is really gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(last.isNull());
}
