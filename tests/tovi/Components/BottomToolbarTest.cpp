/*
 * Drives the shared bottom toolbar through a layout, through list picks and through hovers, and
 * checks what reaches the hotkey prompt, the product's list manager and the balloon. The toolbar,
 * the hotkey manager and the balloon are reached through static accessors and outlive a test, so a
 * test sets the state it needs and resets the prompt it raised.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "support/TestItems.h"

#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/List.h>
#include <tovi/Base/Items/ProgressBar.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Components/BottomToolbar.h>
#include <tovi/Components/HotKeys/HotkeyManager.h>

#include <drox/DroxListCtrlManager.h>
#include <plix/Any.h>

#include <gtest/gtest.h>

#include <QWidget>

#include <utility>
#include <vector>

namespace tovi {
namespace {

/// The product's list manager, noting every pick it hears of.
class ListManager : public drox::IDroxListCtrlManager {
public:
    // Registers this object as the process-wide manager for its lifetime; the destructor clears
    // the registration, so later picks do not reach a dead stack object.
    ListManager() { Set(this); }
    ~ListManager() override { Set(nullptr); }
    void RefreshStatus() override { }
    void SetCurrentSelection(const std::wstring& listKey, int index) override { picks.emplace_back(listKey, index); }
    std::vector<std::pair<std::wstring, int>> picks;
};

TEST(BottomToolbar, OffersTheTextAndProgressBarOfItsFileOnlyWhileALayoutHoldsIt)
{
    test::ScopedPalette palette(ETheme::Light);
    // The prompt shows only while typed hotkeys are on, which another test may have left off.
    HotkeyManager::get()->setHotkeyMode(HotkeyManager::eTypedHotkeysOn);
    BottomToolbar* bottomToolbar = BottomToolbar::get();
    ASSERT_TRUE(bottomToolbar);
    EXPECT_EQ(bottomToolbar->getText(), nullptr);
    EXPECT_EQ(bottomToolbar->getProgressBar(), nullptr);

    {
        // The end of this scope destroys the desktop, which takes the toolbar's items down again.
        // The checks after it depend on that.
        DesktopArrangementArea desktop;
        desktop.addArrangementArea(ELayoutPattern::Row)->setArrangementAreaContent(bottomToolbar);
        ASSERT_TRUE(bottomToolbar->getText());
        EXPECT_TRUE(bottomToolbar->getText()->isReadOnly());
        EXPECT_TRUE(bottomToolbar->getProgressBar());

        // The status text is where the typed-hotkey prompt shows.
        HotkeyManager::get()->SubmitAction(L"NoSuchHotkey");
        EXPECT_FALSE(HotkeyManager::get()->GetHotKeyPromptMessage().empty());
        EXPECT_EQ(bottomToolbar->getText()->text(), HotkeyManager::get()->GetHotKeyPromptMessage());
        HotkeyManager::get()->ResetHotKeyPromptMessage();
    }
    EXPECT_EQ(bottomToolbar->getText(), nullptr);
    // The expectation must precede the submit: with no layout holding the toolbar there is no
    // status text to show the prompt in, and that is reported as this warning.
    TOVI_EXPECT_WARNING("pToolBar is nullptr");
    HotkeyManager::get()->SubmitAction(L"NoSuchHotkey");
    HotkeyManager::get()->ResetHotKeyPromptMessage();
}

TEST(BottomToolbar, PassesARealPickInAKeyedListToTheProductsListManager)
{
    ListManager manager;
    test::TestRoot root;
    auto* keyed = root.add<List>();
    keyed->setUserData(plix::Any(std::wstring(L"Levels")));
    auto* numbered = root.add<List>();
    numbered->setUserData(plix::Any(7));
    auto* unkeyed = root.add<List>();

    BottomToolbar* bottomToolbar = BottomToolbar::get();
    // Of these five calls just the first is passed on: its list carries a wide string and its
    // index is a real row. The others fail on index -1 (nothing selected), an int as user data, no
    // user data, and no list.
    bottomToolbar->onCurrentIndexChanged(keyed, 2);
    bottomToolbar->onCurrentIndexChanged(keyed, -1);
    bottomToolbar->onCurrentIndexChanged(numbered, 1);
    bottomToolbar->onCurrentIndexChanged(unkeyed, 1);
    bottomToolbar->onCurrentIndexChanged(nullptr, 1);

    EXPECT_EQ(manager.picks, (std::vector<std::pair<std::wstring, int>> {{L"Levels", 2}}));
}

TEST(BottomToolbar, ShowsATooltipLateAndBrieflyAndHidesTheBalloonForAnItemWithNone)
{
    test::ScopedPalette palette(ETheme::Light);
    QWidget widget;
    widget.resize(40, 20);
    test::TestRoot root;
    const Info zoom(L"Zoom", L"Zoom to fit");
    auto* described = root.add<test::TestItem>();
    described->setInfo(&zoom);
    auto* silent = root.add<test::TestItem>();
    Balloon* balloon = Balloon::get();

    BottomToolbar::get()->onHovered(described, true, &widget);
    EXPECT_EQ(balloon->caption(), L"Zoom to fit");
    EXPECT_EQ(balloon->delayToShow(), 1000);
    EXPECT_EQ(balloon->showHowLong(), 3000);
    EXPECT_FALSE(balloon->wantArrow());
    // The balloon takes its planet's size from the hovered widget, which was resized to 40 by 20
    // above.
    EXPECT_EQ(balloon->planet().width, 40);

    // The balloon still holds the first item's caption here, so this hover has to clear it as well
    // as hide it.
    BottomToolbar::get()->onHovered(silent, true, &widget);
    EXPECT_TRUE(balloon->caption().empty());
    EXPECT_FALSE(balloon->visible());
}

}  // namespace
}  // namespace tovi
