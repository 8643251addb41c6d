// What a host may ask of the library before it makes its application object, and how that works
// once the object exists. The calls come first thing in `main`, in a process of their own.

#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Components/ColorPicker.h>
#include <tovi/Components/Qt/QtOriginColorPicker.h>

#include <gtest/gtest.h>

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace tovi::test {
void installDiagnosticGuard();
}

namespace tovi {
namespace {

QtOriginColorPicker* shownDialog()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* dialog = dynamic_cast<QtOriginColorPicker*>(top); dialog && dialog->isVisible())
            return dialog;
    return nullptr;
}

TEST(ColorPickerAskedForBeforeTheApplication, WorksOnceTheApplicationExists)
{
    test::tolerateDiagnostic("This plugin does not support");
    const test::ScopedPalette palette {ETheme::Light};
    ColorPicker* picker = ColorPicker::getInstance();
    EXPECT_TRUE(picker->isAlphaChannelEnabled());
    picker->setColor(10, 20, 30, 40);
    const Color color = picker->color();
    EXPECT_EQ((std::vector<int> {color.red(), color.green(), color.blue(), color.alpha()}),
        (std::vector<int> {10, 20, 30, 40}));
    picker->show(false);
    EXPECT_NE(nullptr, shownDialog());
    picker->close();
    EXPECT_EQ(nullptr, shownDialog());
}

}  // namespace
}  // namespace tovi

int main(int argc, char** argv)
{
    // Without an application object the picker has no dialog yet, and says so.
    tovi::ColorPicker* picker = tovi::ColorPicker::getInstance();
    const bool answeredWithoutDialog = !picker->isAlphaChannelEnabled() && picker->color().alpha() == 255;

    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    tovi::test::installDiagnosticGuard();
    if (!answeredWithoutDialog) {
        std::fprintf(stderr, "the picker answered as if it had a dialog before the application\n");
        return EXIT_FAILURE;
    }
    return RUN_ALL_TESTS();
}
