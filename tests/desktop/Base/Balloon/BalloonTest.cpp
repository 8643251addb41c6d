/*
 * Checks when and where the process-wide balloon shows, how its delay and time limit run, and how
 * it is hidden and replaced. The tests share one Balloon, whose hide() puts its settings back, so
 * the fixture hides it on both sides to keep a caption or delay from leaking into the next test.
 * The tip on screen is a separate QtBalloon that is deleted later from the event loop, so tests
 * that outlast a tip hold it in a QPointer and wait for that to become null.
 */
#include "support/Diagnostics.h"
#include "support/RealInput.h"

#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/Balloon/QtBalloon.h>

#include <plix/Composition.h>

#include <gtest/gtest.h>

#include <QCursor>
#include <QLabel>
#include <QPointer>
#include <QTest>

using tovi::Balloon;
using tovi::QtBalloon;

namespace {

/// The process-wide balloon, reset before and after each test as every user does.
class BalloonTest : public ::testing::Test {
protected:
    void SetUp() override { balloon->hide(); }
    void TearDown() override
    {
        // Taken before the hide, after which the balloon may no longer name its tip. With no tip
        // the pointer is null and the wait ends at once.
        QPointer<QtBalloon> last = balloon->qtBalloon();
        balloon->hide();
        EXPECT_TRUE(QTest::qWaitFor([&] { return last.isNull(); }));
    }

    void anchor(const wchar_t* caption)
    {
        balloon->setPlanet(100, 100, 80, 24);
        balloon->setCaption(caption);
    }

    Balloon* balloon = Balloon::get();
};

}  // namespace

TEST_F(BalloonTest, NeedsAnAnchorAndACaption)
{
    balloon->setCaption(L"Save");
    // The fixture's hide left no anchor, so the caption alone must not make a tip; the second half
    // tries an anchor without a caption.
    balloon->show();
    EXPECT_EQ(balloon->qtBalloon(), nullptr);

    balloon->setPlanet(100, 100, 80, 24);
    balloon->setCaption(L"");
    balloon->show();
    EXPECT_EQ(balloon->qtBalloon(), nullptr);
    EXPECT_FALSE(balloon->visible());
}

TEST_F(BalloonTest, ShowsAtOncePlacedBesideTheAnchorWithPlainText)
{
    anchor(L"<b>Save</b>");
    balloon->show();

    QtBalloon* tip = balloon->qtBalloon();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(balloon->visible());
    // The tip starts at the anchor's left edge and just below it: 100 + 24 = 124.
    EXPECT_EQ(tip->pos(), QPoint(100, 124));
    EXPECT_LE(tip->width(), 151);
    QLabel* caption = tip->findChild<QLabel*>();
    ASSERT_NE(caption, nullptr);
    // With automatic detection a QLabel would take the tags for markup and show a bold word.
    EXPECT_EQ(caption->textFormat(), Qt::PlainText);
    EXPECT_EQ(caption->text(), QStringLiteral("<b>Save</b>"));
}

TEST_F(BalloonTest, IsCutToItsShapeWithoutACompositor)
{
    if (plix::IsCompositionEnabled())
        GTEST_SKIP() << "a compositor runs";
    anchor(L"Save");
    balloon->setShowArrow(true);
    balloon->show();

    QtBalloon* tip = balloon->qtBalloon();
    ASSERT_NE(tip, nullptr);
    // The two points together tell a cut shape from an empty mask, which would fail the first
    // check, and from a full rectangle, which would fail the second.
    const QRect body = QtBalloon::bodyOf(tip->size());
    EXPECT_TRUE(tip->mask().contains(body.center()));
    EXPECT_FALSE(tip->mask().contains(QPoint(1, tip->height() - 2)));  // a corner of the arrow band
}

TEST_F(BalloonTest, WaitsForItsDelayAndGoesAfterItsTime)
{
    anchor(L"Save");
    balloon->setDelayToShow(50);
    balloon->setShowHowLong(50);
    balloon->show();
    // The tip's widget is made at once; only its appearance waits for the delay.
    QPointer<QtBalloon> tip = balloon->qtBalloon();
    ASSERT_FALSE(tip.isNull());
    EXPECT_FALSE(balloon->visible());

    EXPECT_TRUE(QTest::qWaitFor([&] { return balloon->visible(); }));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !balloon->visible(); }));
    EXPECT_FALSE(tip.isNull());  // kept until the next hide
}

TEST_F(BalloonTest, HideBeforeTheDelayLeavesNothingToAppear)
{
    anchor(L"Save");
    balloon->setDelayToShow(20);
    balloon->show();
    QPointer<QtBalloon> tip = balloon->qtBalloon();
    balloon->hide();

    // The tip may be deleted at once or later, and either is accepted as long as it cannot be
    // seen.
    EXPECT_TRUE(tip.isNull() || !tip->isVisible());
    EXPECT_TRUE(QTest::qWaitFor([&] { return tip.isNull(); }));
    EXPECT_FALSE(balloon->visible());
    // The delay of 20 and the caption set above are gone, so the next user starts afresh.
    EXPECT_EQ(balloon->delayToShow(), -1);
    EXPECT_EQ(balloon->caption(), L"");
}

TEST_F(BalloonTest, ShowingAgainRetiresThePreviousTipAndKeepsTheSettings)
{
    anchor(L"Save");
    // So long a time rules out that the first tip goes by itself during the test.
    balloon->setShowHowLong(60000);
    balloon->show();
    QPointer<QtBalloon> first = balloon->qtBalloon();
    balloon->show();

    // No event loop ran between the two shows, so the first tip still exists, and comparing
    // addresses below cannot be fooled by a reused one.
    ASSERT_FALSE(first.isNull());
    EXPECT_FALSE(first->isVisible());
    EXPECT_NE(balloon->qtBalloon(), first.data());
    EXPECT_TRUE(balloon->visible());
    EXPECT_EQ(balloon->showHowLong(), 60000);
    EXPECT_TRUE(QTest::qWaitFor([&] { return first.isNull(); }));
}

TEST_F(BalloonTest, AHoverTipGoesWhenThePointerLeavesItsAnchorEvenIfTheAnchorWasReplaced)
{
    QWidget window;
    window.setGeometry(200, 200, 400, 200);
    auto* anchorWidget = new QWidget(&window);
    anchorWidget->setGeometry(20, 20, 80, 30);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const QPoint inside = anchorWidget->mapToGlobal(anchorWidget->rect().center());
    tovi::test::input::moveTo(inside);
    // The pointer moves through the window system and arrives later. It must be on the anchor
    // before the show, since that is what ties the tip to the pointer.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QCursor::pos() == inside; }));
    balloon->setPlanet(*anchorWidget);
    balloon->setCaption(L"Show or hide more tools");
    balloon->show();
    ASSERT_TRUE(balloon->visible());
    // A click rebuilt the row: the hovered widget went, and one in its place never heard the
    // pointer come, so no one will report it leaving.
    delete anchorWidget;
    // It takes the same place as the deleted widget, so the pointer is still over the anchor's
    // area.
    auto* replacement = new QWidget(&window);
    replacement->setGeometry(20, 20, 80, 30);
    replacement->show();
    QTest::qWait(100);
    EXPECT_TRUE(balloon->visible()) << "the pointer is still on the anchor";
    // The point 300, 150 is well outside the anchor, which spans 20 to 100 across and 20 to 50
    // down.
    tovi::test::input::moveTo(window.mapToGlobal(QPoint(300, 150)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !balloon->visible(); }, 2000));

    // A tip shown for something the pointer is not on stays for its time.
    balloon->hide();
    // The pointer is still at 300, 150, off this anchor, so moving it again must not end the tip.
    balloon->setPlanet(*replacement);
    balloon->setCaption(L"Saved");
    balloon->show();
    tovi::test::input::moveTo(window.mapToGlobal(QPoint(250, 100)));
    QTest::qWait(300);
    EXPECT_TRUE(balloon->visible());
}
