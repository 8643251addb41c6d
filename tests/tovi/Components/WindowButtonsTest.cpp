/*
 * Checks that the developer toolbar command's button can be clicked with no work bench around, and
 * that a live work bench hides and disables it until that toolbar is enabled, each time after a
 * status refresh.
 */
#include "support/Diagnostics.h"

#include <tovi/Base/InputControls/ButtonControl.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>
#include <tovi/ToolDefinitions/ToolDefinitionManager.h>
#include <tovi/Util/Utility/Utility.h>

#include <gtest/gtest.h>

namespace tovi {
namespace {

ButtonControl* developerToolbarSwitch()
{
    // A command of another kind ends as null here, which the test turns into a fatal assertion
    // before using the control.
    auto* command = dynamic_cast<ButtonToolDefinition*>(
        ToolDefinitionManager::get()->toolDefinitionBy(L"toviShowHideDeveloperToolbar"));
    return command ? command->buttonControl() : nullptr;
}

TEST(WindowButtons, TheDeveloperToolbarSwitchIsShownAndUsableOnlyWhenTheWorkBenchAllowsIt)
{
    ButtonControl* control = developerToolbarSwitch();
    ASSERT_TRUE(control);
    control->setVisible(true);  // an earlier work bench may have hidden it
    control->click(nullptr);  // no work bench: nothing happens, and nothing is said
    Utility::refreshStatus();
    EXPECT_TRUE(control->isVisible());

    WorkBench workBench;
    workBench.setWorkStage(EWorkStage::Initialized);
    control->click(nullptr);  // no project stage yet
    Utility::refreshStatus();
    EXPECT_FALSE(control->isVisible());
    EXPECT_FALSE(control->isEnabled());
    workBench.enableDeveloperToolbar();
    Utility::refreshStatus();
    EXPECT_TRUE(control->isVisible());
    EXPECT_TRUE(control->isEnabled());

    // The stage goes to Closed while the local work bench still exists.
    workBench.setWorkStage(EWorkStage::Closed);
}

}  // namespace
}  // namespace tovi
