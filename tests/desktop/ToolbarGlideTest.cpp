#include "support/Palette.h"
#include "support/SampleBlocks.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/ProgressBar.h>
#include <tovi/Base/Items/Qt/QtScrollArea.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Toolbar.h>

#include <plix/UniqueString.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

namespace tovi {
namespace {

/// Counts every paint event of the application.
struct PaintCounter : QObject {
    PaintCounter() { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override
    {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

/// A real click of the left button at the centre of `widget`, through the X server. The place is
/// given within the window, since the window manager may still be moving the window.
void clickWith(QWidget* widget)
{
    QWidget* window = widget->window();
    const QPoint centre = widget->mapTo(window, widget->rect().center());
    QProcess::execute(QStringLiteral("xdotool"),
        {QStringLiteral("mousemove"), QStringLiteral("--window"), QString::number(window->winId()),
            QString::number(centre.x()), QString::number(centre.y()), QStringLiteral("click"), QStringLiteral("1")});
}

void moveMouseAway()
{
    QProcess::execute(
        QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
}

TEST(BigIconToolbar, ShowsArrowsWhenNarrowedGlidesAndThenIdles)
{
    test::ScopedPalette palette(ETheme::Light);
    Toolbar toolbar(plix::UniqueString::Find("Glide"));
    plix::OwnerPtr<AppearanceSetting> setting(new AppearanceSetting(AppearanceSetting::EStyle::MainToolbar));
    toolbar.setAppearanceSetting(setting);
    test::addSampleBlocks(toolbar, 5);
    Block* status = toolbar.addBlock();
    status->rBlockAppearanceSetting().fixedWidth = 160;
    status->addProgressBar()->setValue(30);

    QtToolbar view(&toolbar, Direction::Horizontal);
    view.resize(1800, 96);
    view.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    QtScrollArea* area = view.qtScrollArea();
    ASSERT_TRUE(area && area->exForwardButton());
    ASSERT_TRUE(QTest::qWaitFor([&] { return area->exForwardButton()->isHidden(); }));

    view.resize(420, 96);
    QPushButton* forward = area->exForwardButton();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return forward->isVisible() && forward->isEnabled() && view.rect().contains(forward->geometry()); }));
    QScrollBar* bar = area->horizontalScrollBar();
    ASSERT_EQ(bar->value(), 0);

    clickWith(forward);
    // It glides: values short of the end show up before the end is reached.
    const auto end = [&] { return std::min(bar->maximum(), 640); };
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->value() > 0 && bar->value() < end(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->value() == end(); })) << bar->value() << " of " << bar->maximum();
    EXPECT_TRUE(area->exBackButton()->isEnabled());

    moveMouseAway();
    PaintCounter counter;
    // Once the glide is over, nothing repaints by itself: a loop would paint thousands of times.
    EXPECT_FALSE(QTest::qWaitFor([&] { return counter.paints > 10; }, 600)) << counter.paints << " paints";
}

}  // namespace
}  // namespace tovi
