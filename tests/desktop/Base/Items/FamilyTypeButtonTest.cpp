/*
 * Puts a single picture button into a horizontal toolbar on a shown window and checks it from
 * outside: the pixels of its picture when enabled and disabled, and the balloon that a resting
 * pointer brings up. The fixture sets the palette first, then builds toolbar, button and view, and
 * the tests act on the button through its item or through real pointer moves. The balloon is
 * reached through one shared object, so it is hidden again after each test. The suite runs once
 * per theme.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "support/RealInput.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/FamilyType/FamilyTypeButton.h>
#include <tovi/Base/Items/Qt/QtFamilyType/QtFamilyTypeButton.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Toolbar.h>

#include <plix/UniqueString.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QTest>
#include <QToolTip>

namespace tovi {
namespace {

/// The picture the button shows, as an image.
QImage pictureOf(const QtFamilyTypeButton& button)
{
    for (const QLabel* label : button.findChildren<QLabel*>())
        if (!label->pixmap(Qt::ReturnByValue).isNull())
            return label->pixmap(Qt::ReturnByValue).toImage();
    // Without a picture the result is a null image, and two null images compare equal. A caller
    // has to check for null before comparing two results.
    return QImage();
}

/// A picture button of a bar, as the view tab bar's back button and the colour picker's add and
/// delete buttons are, in both themes.
class FamilyTypeButtonTest : public ::testing::TestWithParam<ETheme> {
protected:
    void SetUp() override
    {
        // The palette is in place before the toolbar gets its setting and the view is built, so
        // both start out in the theme under test.
        palette = std::make_unique<test::ScopedPalette>(GetParam());
        auto look = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::ViewTabBar);
        toolbar.setAppearanceSetting(look);
        button = toolbar.addContent<FamilyTypeButton>();
        button->assignInfo(Info(L"", L"Back to the tabbed views", L":/images/Back"));
        view = new QtToolbar(&toolbar, Direction::Horizontal);
        (new QVBoxLayout(&window))->addWidget(view);
        window.setGeometry(300, 300, 240, 80);
        window.show();
        // A failed assertion here makes the test framework skip the test body but still run
        // TearDown, so the bodies can use buttonView without checking it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        buttonView = button->qtItem();
        ASSERT_TRUE(buttonView);
    }
    void TearDown() override
    {
        Balloon::get()->hide();
        // The link is cut while both sides still exist. Afterwards the window, declared last, is
        // destroyed first and deletes the view with it; the toolbar goes later.
        toolbar.disconnectFromQtItem();
    }

    std::unique_ptr<test::ScopedPalette> palette;
    Toolbar toolbar {plix::UniqueString::Find("FamilyTypeButtonTest")};
    FamilyTypeButton* button = nullptr;
    QtToolbar* view = nullptr;
    QtFamilyTypeButton* buttonView = nullptr;
    QWidget window;
};

TEST_P(FamilyTypeButtonTest, ADisabledButtonShowsItsDimmedPictureAndAnEnabledOneItsOwn)
{
    const QImage enabled = pictureOf(*buttonView);
    ASSERT_FALSE(enabled.isNull());
    button->setEnabled(false);
    ASSERT_FALSE(buttonView->isEnabled());
    EXPECT_NE(pictureOf(*buttonView), enabled);
    // The picture has to come back pixel for pixel, so dimming must not alter the picture the
    // button was given.
    button->setEnabled(true);
    EXPECT_EQ(pictureOf(*buttonView), enabled);
}

TEST_P(FamilyTypeButtonTest, ItsTooltipIsTheLibrarysBalloonAndGoesWithThePointer)
{
    test::input::moveTo(buttonView->mapToGlobal(buttonView->rect().center()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Balloon::get()->visible(); }, 5000));
    EXPECT_EQ(Balloon::get()->caption(), L"Back to the tabbed views");
    EXPECT_FALSE(QToolTip::isVisible());
    // This point is still inside the 240 by 80 window, so the balloon has to go although the
    // pointer has not left the window.
    test::input::moveTo(window.mapToGlobal(QPoint(200, 60)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Balloon::get()->visible(); }, 2000));
}

TEST_P(FamilyTypeButtonTest, InsideAPopupItsTooltipIsTheBalloonToo)
{
    // As the colour picker's add and delete buttons are: a popup grabs the pointer, and a tip
    // anchored inside it is the popup's own.
    window.hide();
    // Changing the flags of a window hides it in Qt, so it must be shown and waited for again.
    window.setWindowFlags(Qt::Popup);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    ASSERT_EQ(QApplication::activePopupWidget(), &window);
    // The pointer goes to another spot in the popup first, so that the next move enters the button
    // afresh.
    test::input::moveTo(window.mapToGlobal(QPoint(200, 60)));
    test::input::moveTo(buttonView->mapToGlobal(buttonView->rect().center()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return Balloon::get()->visible(); }, 5000));
    EXPECT_EQ(Balloon::get()->caption(), L"Back to the tabbed views");
    EXPECT_FALSE(QToolTip::isVisible());
    test::input::moveTo(window.mapToGlobal(QPoint(200, 60)));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !Balloon::get()->visible(); }, 2000));
    window.close();
}

INSTANTIATE_TEST_SUITE_P(Themes, FamilyTypeButtonTest, ::testing::Values(ETheme::Light, ETheme::Dark));

}  // namespace
}  // namespace tovi
