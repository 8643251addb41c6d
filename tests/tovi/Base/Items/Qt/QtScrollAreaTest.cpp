/*
 * Checks how the scroll area moves its content and styles its bars: the state of the arrows, the
 * distance of a step with and without animation, range changes after the arrows are gone, and the
 * thin look applied on first showing. The arithmetic is tested on free functions, the rest on a
 * real area with content wider than itself. Those tests wait until the bar's maximum is above
 * zero, since positions mean nothing before the shown area has been laid out.
 */
#include "support/Diagnostics.h"
#include "tovi/Base/Items/ToolbarTree.h"

#include <tovi/Base/Items/Qt/QtScrollArea.h>

#include <gtest/gtest.h>

#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace tovi {
namespace {

using Style = AppearanceSetting::EStyle;

TEST(ScrollArrows, FollowTheScrollBar)
{
    struct Case {
        int value, minimum, maximum;
        bool shown, back, forward;
    };
    // The arrows are shown when there is a range to scroll. Back is enabled above the minimum and
    // forward below the maximum, so 150 in 0 to 300 enables both and either end disables one.
    for (const Case& c : {Case {0, 0, 0, false, false, false}, Case {0, 0, 300, true, false, true},
             Case {150, 0, 300, true, true, true}, Case {300, 0, 300, true, true, false}}) {
        const ArrowStates states = arrowStates(c.value, c.minimum, c.maximum);
        EXPECT_EQ(states.shown, c.shown) << c.value << " of " << c.maximum;
        EXPECT_EQ(states.backEnabled, c.back) << c.value << " of " << c.maximum;
        EXPECT_EQ(states.forwardEnabled, c.forward) << c.value << " of " << c.maximum;
    }
    // The target is the value plus the distance, held within the range: 250 + 640 = 890 becomes
    // 300, 50 - 640 = -590 becomes 0, and 50 + 100 = 150 stays as it is.
    EXPECT_EQ(glideTarget(250, 640, 0, 300), 300);
    EXPECT_EQ(glideTarget(50, -640, 0, 300), 0);
    EXPECT_EQ(glideTarget(50, 100, 0, 300), 150);
}

/// A scroll area over a content wider than itself.
struct WideContent {
    // The content's minimum width of 700 in an area 400 wide is what gives the horizontal bar its
    // range.
    explicit WideContent(Style style) : bar(style)
    {
        area = new QtScrollArea(bar.root.get(), Direction::Horizontal, &host);
        content = new QWidget;
        content->setMinimumSize(700, 20);
        area->setContentWidget(content);
        area->resize(400, 40);
    }
    QScrollBar* scrollBar() const { return area->horizontalScrollBar(); }

    // Declared before the host so that it is destroyed after it: the area, a child of the host,
    // goes while its root item still exists.
    test::StyledToolbar bar;
    QWidget host;
    QtScrollArea* area;
    QWidget* content;
};

TEST(QtScrollArea, GlidesToTheEndWithoutPassingIt)
{
    WideContent wide(Style::MainToolbar);
    wide.area->useExcessButton(true);
    wide.area->enableWheelAnimation(true);
    wide.host.resize(400, 40);
    wide.host.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wide.scrollBar()->maximum() > 0; }));
    QPushButton* forward = wide.area->exForwardButton();
    QPushButton* back = wide.area->exBackButton();
    ASSERT_TRUE(forward && back);
    EXPECT_FALSE(back->isEnabled());
    EXPECT_TRUE(forward->isEnabled());

    // Close to the end, the glide covers only what is left: aimed past the end, it would reach the
    // end within its first frames and stop there.
    const int maximum = wide.scrollBar()->maximum();
    const int start = maximum - 50;
    wide.scrollBar()->setValue(start);
    // The signal is emitted directly: scrolling starts on the press and does not need a whole
    // click.
    emit forward->pressed();
    // A value strictly between the start and the end proves that the bar glides, since a jump
    // would never be seen there.
    ASSERT_TRUE(
        QTest::qWaitFor([&] { return wide.scrollBar()->value() > start && wide.scrollBar()->value() < maximum; }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return wide.scrollBar()->value() == maximum; })) << wide.scrollBar()->value();
    EXPECT_TRUE(back->isEnabled());
    EXPECT_FALSE(forward->isEnabled());
}

TEST(QtScrollArea, StepsWithoutAnimationAndClampsAtTheStart)
{
    WideContent wide(Style::MainToolbar);
    wide.area->useExcessButton(true);
    wide.host.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wide.scrollBar()->maximum() > 0; }));
    wide.scrollBar()->setValue(50);
    wide.area->onBackBtnClick();
    // A step is 120. Going back from 50 would pass the start, so the bar stops at 0, and the step
    // forward from there covers the full 120.
    EXPECT_EQ(wide.scrollBar()->value(), 0);
    wide.area->onForwardBtnClick();
    EXPECT_EQ(wide.scrollBar()->value(), 120);
}

TEST(QtScrollArea, ToleratesRangeChangesAfterItsArrowsAreGone)
{
    WideContent wide(Style::MainToolbar);
    wide.area->useExcessButton(true);
    // After this call the slots below must work without arrows. They are called directly first;
    // then the wider content makes the bar change its range by itself.
    wide.area->preDestory();
    wide.area->onRangeChanged(0, 300);
    wide.area->onValueChanged(10);
    wide.content->setMinimumWidth(900);
    wide.host.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return wide.scrollBar()->maximum() > 0; }));
}

TEST(QtScrollArea, ComposesTheThinScrollBarLook)
{
    test::StyledToolbar bar(Style::BottomToolbar);
    // The sheet is composed from the setting alone, with no scroll area. It gives a bar 8 pixels
    // thick with a handle of 6; a null setting is reported and gives an empty sheet.
    const QString sheet = QtScrollArea::scrollBarStyleSheet(bar->appearanceSetting().get());
    EXPECT_TRUE(sheet.contains(QStringLiteral("height:8px;}QScrollBar::handle:horizontal{height:6px;")))
        << sheet.toStdString();
    EXPECT_TRUE(sheet.contains(QStringLiteral("min-height:20px;}")));
    TOVI_EXPECT_WARNING("AppearanceSetting 为空！！！");
    EXPECT_TRUE(QtScrollArea::scrollBarStyleSheet(nullptr).isEmpty());
}

TEST(QtScrollArea, GivesItsBarsTheThinLookWhenFirstShownAndNoSheetToItsContent)
{
    WideContent wide(Style::BottomToolbar);
    QScrollBar* vertical = wide.area->verticalScrollBar();
    EXPECT_TRUE(wide.scrollBar()->styleSheet().isEmpty());
    wide.host.show();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !wide.scrollBar()->styleSheet().isEmpty(); }));
    EXPECT_EQ(vertical->styleSheet(), wide.scrollBar()->styleSheet());
    // The thickness is the height of the horizontal bar and the width of the vertical one, so the
    // same sheet shows up in different dimensions.
    EXPECT_EQ(wide.scrollBar()->sizeHint().height(), 8);
    EXPECT_EQ(vertical->sizeHint().width(), 8);
    // A sheet on the area would restyle every widget of the content whenever it changes.
    EXPECT_TRUE(wide.area->styleSheet().isEmpty());
}

}  // namespace
}  // namespace tovi
