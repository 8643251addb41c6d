#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/ScrollbarAppearanceSetting.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Util/Utility/Utility.h>

#include <gtest/gtest.h>

using namespace tovi;

TEST(RefreshToolbarAppearance, TakesTheColoursOfTheThemeNowInUse)
{
    test::ScopedPalette palette(ETheme::Light);
    Toolbar toolbar(plix::UniqueString::Find("RefreshToolbarAppearance/Toolbar"));
    auto setting = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::BottomToolbar);
    toolbar.setAppearanceSetting(setting);

    palette.setTheme(ETheme::Dark);
    Utility::refreshToolbarAppearance(&toolbar);

    const AppearanceSetting& restyled = *toolbar.appearanceSetting();
    EXPECT_EQ(restyled.style(), AppearanceSetting::EStyle::BottomToolbar);
    EXPECT_EQ(restyled.scrollbarAppearanceSetting()->backgroundColor, Color::fromCode(ColorCode::PanelM));
}

TEST(RefreshToolbarAppearance, ToolbarWithoutSettingWarnsAndStaysAsItIs)
{
    Utility::refreshToolbarAppearance(nullptr);
    Toolbar toolbar(plix::UniqueString::Find("RefreshToolbarAppearance/Bare"));
    TOVI_EXPECT_WARNING("setting为空");
    Utility::refreshToolbarAppearance(&toolbar);
    EXPECT_FALSE(toolbar.appearanceSetting());
}
