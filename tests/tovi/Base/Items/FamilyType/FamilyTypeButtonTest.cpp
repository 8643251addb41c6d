/*
 * Tests the widget that shows a picker button's caption, icon and optional arrow, and how it
 * follows its item. Most cases build the view by hand over an item whose root supplies the
 * appearance setting, then change the item and read the view's labels. The last case lets a
 * toolbar create the view instead. Clicks travel the other way, from the widget through the item
 * to the handler set on the root.
 */
#include "support/ButtonTree.h"
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "tovi/Base/Items/ToolbarTree.h"

#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/FamilyTypesAppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/FamilyType/FamilyTypeButton.h>
#include <tovi/Base/Items/Qt/QtFamilyType/QtFamilyTypeButton.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Qt/QtToolbarAid.h>

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>

namespace tovi {
namespace {

using Style = AppearanceSetting::EStyle;

// The root is declared before the button that hangs under it, and the window last. The window
// therefore deletes the view while the button item still exists.
struct FamilyTypeButtonView : ::testing::Test {
    const ButtonAppearanceSetting* pickerSetting()
    {
        return root.appearanceSetting()->familyTypesAppearanceSetting()->familyTypeButtonAppearanceSetting();
    }

    test::ScopedPalette palette {ETheme::Light};
    test::ButtonTreeRoot root {Style::FamilyTypes};
    test::ButtonTreeHandler handler;
    FamilyTypeButton button {&root};
    QWidget window;
};

// The labels are checked with no info at all, with full info, and with info that has nothing to
// show.
TEST_F(FamilyTypeButtonView, ShowsEachPartOfItsInfoOnlyWhileThereIsSomethingToShow)
{
    // With the last two arguments given, the view has an arrow label. Left at their defaults, as
    // in the next test, arrowLabel() is null.
    auto* view = new QtFamilyTypeButton(&button, &window, pickerSetting(), QtFamilyTypeButton::Horizontal, true);
    window.show();
    EXPECT_EQ(view->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(view->captionLabel()->isHidden());
    EXPECT_TRUE(view->iconLabel()->isHidden());
    ASSERT_NE(view->arrowLabel(), nullptr);
    EXPECT_EQ(view->arrowLabel()->width(), 16);
    EXPECT_FALSE(view->arrowLabel()->pixmap(Qt::ReturnByValue).isNull());
    EXPECT_EQ(view->height(), 50);

    // The caption holds a line break and something that looks like markup. It has to be shown
    // letter for letter, hence the check for plain text format below.
    button.assignInfo(Info(L"Tables\n<b>300*600</b>", L"<i>pick</i>", L":/images/FamilyType/AddFamily"));
    EXPECT_EQ(button.info()->caption(), L"Tables\n<b>300*600</b>");
    EXPECT_TRUE(view->captionLabel()->isVisible());
    EXPECT_EQ(view->captionLabel()->text(), QStringLiteral("Tables\n<b>300*600</b>"));
    EXPECT_EQ(view->captionLabel()->textFormat(), Qt::PlainText);
    // Qt may render a tooltip as rich text, so the raw tag must not get through.
    EXPECT_FALSE(view->toolTip().contains(QStringLiteral("<i>")));
    EXPECT_TRUE(view->iconLabel()->isVisible());
    EXPECT_EQ(view->iconLabel()->pixmap(Qt::ReturnByValue).size(), QSize(32, 32));
    EXPECT_FALSE(view->styleSheet().isEmpty());

    // The same texts again still refresh the view, which follows a new folder without picture.
    button.assignInfo(Info(L"", L"", L":/images/FamilyType/Default"));
    EXPECT_TRUE(view->captionLabel()->isHidden());
    EXPECT_TRUE(view->iconLabel()->isHidden());

    button.setEnabled(false);
    EXPECT_FALSE(view->isEnabled());
    button.setVisible(false);
    EXPECT_TRUE(view->isHidden());
}

// Styling is put off while the view is not visible: new info alone leaves the sheet empty, and
// showing the window applies it to the view and to its caption label.
TEST_F(FamilyTypeButtonView, AHiddenButtonStylesItselfWhenShown)
{
    auto* view = new QtFamilyTypeButton(&button, &window, pickerSetting());
    button.assignInfo(Info(L"Chairs"));
    EXPECT_TRUE(view->styleSheet().isEmpty());
    window.show();
    EXPECT_EQ(view->styleSheet(), QtFamilyTypeButton::buttonSheet(*pickerSetting()));
    EXPECT_EQ(view->captionLabel()->styleSheet(), QtFamilyTypeButton::captionSheet(*pickerSetting()));
    EXPECT_EQ(view->arrowLabel(), nullptr);
}

TEST_F(FamilyTypeButtonView, AClickReachesTheHandlerAndAViewWithoutItemOrSettingStaysQuiet)
{
    // The handler is set on the root and not on the button, so the click has to find it by way of
    // the item's parent.
    root.setEventHandler(&handler);
    auto* view = new QtFamilyTypeButton(&button, &window, pickerSetting());
    window.show();
    QTest::mouseClick(view, Qt::LeftButton);
    EXPECT_EQ(handler.log, (std::vector<std::string> {"preClicked", "clicked"}));

    // The widget outlives its link to the item. The second click finds no item to report for, so
    // the log stays at two entries.
    button.disconnectFromQtItem();
    QTest::mouseClick(view, Qt::LeftButton);
    EXPECT_EQ(handler.log.size(), 2u);

    TOVI_EXPECT_WARNING("appearanceSetting is nullptr!!!");
    FamilyTypeButton bare(&root);
    // Without a setting the view warns and creates no labels. It is declared after its item, so it
    // is destroyed first, and the item lets go of it just before that.
    QtFamilyTypeButton empty(&bare, nullptr, nullptr);
    EXPECT_EQ(empty.captionLabel(), nullptr);
    bare.disconnectFromQtItem();
}

TEST(FamilyTypeButtonOnToolbar, GetsItsViewWithTheToolbarsButtonLook)
{
    test::StyledToolbar bar(Style::MainToolbar);
    // The button is added before the toolbar view is built, which then creates the matching widget
    // and registers it with its aid.
    bar->addContent<FamilyTypeButton>()->assignInfo(Info(L"View", L"", L""));
    QtToolbar view(bar.root.get(), Direction::Horizontal);
    const QList<QtFamilyTypeButton*> buttons = view.findChildren<QtFamilyTypeButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons.front()->captionLabel()->text(), QStringLiteral("View"));
    EXPECT_EQ(view.qtToolbarAid()->views().size(), 1u);
}

}  // namespace
}  // namespace tovi
