#include "support/Diagnostics.h"
#include "tovi/Base/Layout/LayoutFixture.h"

#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Components/PanelPallet.h>

#include <gtest/gtest.h>

#include <QWidget>

namespace tovi {
namespace {

// A host that makes its own pallet calls these from its content's hooks, through the installed
// library: they link, and answer as the panels of the library are answered.
TEST(PanelPallet, AHostsOwnPalletTakesItsAreasOpacityAndHearsWhichEventsGoOn)
{
    test::tolerateDiagnostic("does not support setting window opacity");
    test::LayoutTree tree(400, 300);
    ArrangementArea* area = tree.desktop->addArrangementArea(ELayoutPattern::Fill);
    area->setOpacity(0.5f, false);
    QWidget window;
    panelPallet::followOpacity(&window, area);
    EXPECT_NEAR(window.windowOpacity(), 0.5, 1.0 / 255);
    panelPallet::followOpacity(nullptr, area);
    panelPallet::followOpacity(&window, nullptr);
    EXPECT_NEAR(window.windowOpacity(), 0.5, 1.0 / 255);

    EXPECT_TRUE(panelPallet::refreshOnThemeChange(nullptr, nullptr));
    PreferencesChangedAreaEvent empty(area, nullptr);
    TOVI_EXPECT_WARNING("preferences is nullptr");
    EXPECT_FALSE(panelPallet::refreshOnThemeChange(&empty, nullptr));
}

}  // namespace
}  // namespace tovi
