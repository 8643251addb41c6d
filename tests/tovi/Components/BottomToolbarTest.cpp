#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "support/TestItems.h"

#include <tovi/Base/Items/List.h>
#include <tovi/Base/Items/ProgressBar.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Components/BottomToolbar.h>

#include <drox/DroxListCtrlManager.h>
#include <plix/Any.h>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace tovi {
namespace {

/// The product's list manager, noting every pick it hears of.
class ListManager : public drox::IDroxListCtrlManager {
public:
    ListManager() { Set(this); }
    ~ListManager() override { Set(nullptr); }
    void RefreshStatus() override { }
    void SetCurrentSelection(const std::wstring& listKey, int index) override { picks.emplace_back(listKey, index); }
    std::vector<std::pair<std::wstring, int>> picks;
};

TEST(BottomToolbar, OffersTheTextAndProgressBarOfItsFileOnlyWhileALayoutHoldsIt)
{
    test::ScopedPalette palette(ETheme::Light);
    BottomToolbar* bottomToolbar = BottomToolbar::get();
    ASSERT_TRUE(bottomToolbar);
    EXPECT_EQ(bottomToolbar->getText(), nullptr);
    EXPECT_EQ(bottomToolbar->getProgressBar(), nullptr);

    {
        DesktopArrangementArea desktop;
        desktop.addArrangementArea(ELayoutPattern::Row)->setArrangementAreaContent(bottomToolbar);
        ASSERT_TRUE(bottomToolbar->getText());
        EXPECT_TRUE(bottomToolbar->getText()->isReadOnly());
        EXPECT_TRUE(bottomToolbar->getProgressBar());
    }
    EXPECT_EQ(bottomToolbar->getText(), nullptr);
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
    bottomToolbar->onCurrentIndexChanged(keyed, 2);
    bottomToolbar->onCurrentIndexChanged(keyed, -1);
    bottomToolbar->onCurrentIndexChanged(numbered, 1);
    bottomToolbar->onCurrentIndexChanged(unkeyed, 1);
    bottomToolbar->onCurrentIndexChanged(nullptr, 1);

    EXPECT_EQ(manager.picks, (std::vector<std::pair<std::wstring, int>> {{L"Levels", 2}}));
}

}  // namespace
}  // namespace tovi
