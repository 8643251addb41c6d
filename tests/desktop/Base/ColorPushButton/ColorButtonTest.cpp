#include "support/ColorDialogs.h"
#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/ColorPushButton/QtColorDialog.h>
#include <tovi/Base/Items/ColorControl.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/Qt/QtColorControl.h>
#include <tovi/Base/Items/RootItem.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QHBoxLayout>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace tovi {
namespace {

void xdotool(const QStringList& arguments)
{
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

/// Moves the real pointer onto the centre of `widget` and clicks there, through the window manager.
void clickOn(QWidget* widget)
{
    const QPoint centre = widget->mapToGlobal(widget->rect().center());
    for (int attempt = 0; attempt < 5; ++attempt) {
        xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y())});
        if (QTest::qWaitFor([&] { return widget->underMouse(); }, 400))
            break;
    }
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

void screenshot(QWidget* window, const QString& name)
{
    const QString folder = qEnvironmentVariableIsSet("TOVI_SCREENSHOTS")
        ? qEnvironmentVariable("TOVI_SCREENSHOTS")
        : QDir::temp().filePath(QStringLiteral("tovi-screenshots"));
    QDir().mkpath(folder);
    QCoreApplication::processEvents();
    const QRect area = window->frameGeometry();
    window->screen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .save(folder + QStringLiteral("/") + name + QStringLiteral(".png"));
}

class PanelRoot : public RootItem {
public:
    PanelRoot() : RootItem("tovi::PanelRoot::PanelRoot", EItemType::Toolbar, nullptr) { }

protected:
    void onDisconnectFromMyQtItem() override { }
};

struct Reports : IItemEventHandler {
    int colours = 0;
    void onColorChanged(ColorControl*) override { ++colours; }
};

TEST(ColorButton, OpensTakesAColourAndOpensAgainAfterTheWindowManagerClosedIt)
{
    test::ScopedPalette palette(ETheme::Light);
    PanelRoot root;
    plix::OwnerPtr<AppearanceSetting> appearance
        = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::PanelNameValuePairs);
    root.setAppearanceSetting(appearance);
    Reports reports;
    root.setEventHandler(&reports);
    ColorControl item(&root);
    item.setColor(200, 40, 40, 255, false);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Colour"));
    auto* layout = new QHBoxLayout(&window);
    auto* view = new QtColorControl(&item, &window);
    layout->addWidget(view);
    window.move(200, 200);
    window.resize(240, 60);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    // The window manager closes the dialog's window, as its close button or Alt+F4 would.
    bool opened = false;
    test::whenColorDialogShows(
        [&](QtColorDialog& dialog) {
            opened = true;
            screenshot(dialog.window(), QStringLiteral("color-dialog"));
            xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("alt+F4")});
        },
        true);
    clickOn(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return opened && !test::shownColorDialog(); }, 10000));
    EXPECT_EQ(view->colorDialogCode(), QDialog::Rejected);
    EXPECT_EQ(reports.colours, 0);

    QSize shownSize;
    test::whenColorDialogShows(
        [&](QtColorDialog& dialog) {
            shownSize = dialog.window()->size();
            dialog.findChild<QColorDialog*>()->setCurrentColor(QColor(20, 120, 220));
            for (auto* button : dialog.findChildren<QtColorDialogButton*>())
                if (button->kind() == QtColorDialogButton::eOk)
                    clickOn(button);
        },
        true);
    clickOn(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return reports.colours == 1; }, 10000));
    EXPECT_GT(shownSize.height(), 200);  // the dialog, not an empty window
    EXPECT_EQ(view->colorDialogCode(), QDialog::Accepted);
    EXPECT_EQ(*item.color(), Color(20, 120, 220, 255));
    EXPECT_EQ(view->color(), QColor(20, 120, 220));
    screenshot(&window, QStringLiteral("color-button"));
    EXPECT_TRUE(QTest::qWaitFor([] { return !test::shownColorDialog(); }));
    item.disconnectFromQtItem();
}

}  // namespace
}  // namespace tovi
