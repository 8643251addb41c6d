/*
 * Shows Utility's error tip while the balloon is visible with other settings, checks that none of
 * them carries over, then hides it and waits for its widget to go.
 */
#include "support/Palette.h"

#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/Balloon/QtBalloon.h>
#include <tovi/Util/Utility/Utility.h>

#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>
#include <QWidget>

using tovi::Balloon;
using tovi::Utility;

TEST(BalloonTip, ShowsATipBesideTheHostAndResetsAVisibleBalloonFirst)
{
    tovi::test::ScopedPalette palette(tovi::ETheme::Light);
    QWidget host;
    host.setGeometry(200, 200, 80, 24);
    host.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

    Balloon* balloon = Balloon::get();
    balloon->hide();
    // An anchor away from the host and a placement other than the default make any leftover show
    // in the checks below.
    balloon->setPlanet(10, 10, 10, 10);
    balloon->setCaption(L"Earlier");
    balloon->setPlacement(Balloon::Above);
    balloon->show();
    ASSERT_TRUE(balloon->visible());

    Utility::showBalloonTip(&host, L"Save failed");
    const QPoint corner = host.mapToGlobal(QPoint(0, 0));
    EXPECT_EQ(balloon->planet().x, corner.x());
    EXPECT_EQ(balloon->planet().width, 80);
    // showBalloonTip sets no placement, so Below can only come from its hiding the earlier balloon
    // first; without that, Above would remain.
    EXPECT_EQ(balloon->placement(), Balloon::Below);
    EXPECT_EQ(balloon->showType(), Balloon::Tip);
    EXPECT_EQ(balloon->icon(), L":/images/Announcement/Error/16x16");
    EXPECT_TRUE(balloon->wantArrow());
    EXPECT_TRUE(balloon->visible());

    // Held before the hide, so that the widget's deletion can be watched afterwards.
    QPointer<tovi::QtBalloon> tip = balloon->qtBalloon();
    Utility::hideBalloonTip();
    EXPECT_FALSE(balloon->visible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return tip.isNull(); }));
}
