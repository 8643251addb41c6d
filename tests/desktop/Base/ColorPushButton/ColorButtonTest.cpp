#include "support/ColorDialogs.h"
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "support/Screenshots.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/ColorPushButton/QtColorDialog.h>
#include <tovi/Base/Items/ColorControl.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/Qt/QtColorControl.h>
#include <tovi/Base/Items/RootItem.h>
#include <tovi/Base/StyleSheet/StyleSheetComposer.h>
#include <tovi/Components/PalletColorDialogWindow.h>

#include <gtest/gtest.h>

#include <QAbstractSpinBox>
#include <QApplication>
#include <QColorDialog>
#include <QHBoxLayout>
#include <QLineEdit>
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
    const QString folder = test::screenshotFolder();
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

/// The pallet window with the composed style sheet, as a work bench installs it.
class ComposedPalletWindow : public PalletColorDialogWindow {
public:
    QString styleSheet() const override
    {
        return QString::fromStdString(StyleSheetComposer::makeDefaultOne()->toString());
    }
};

/// The window the dialog opens in: the plain one, or the pallet a work bench installs, in a theme.
struct DialogWindow {
    bool pallet;
    ETheme theme;
    const char* name;
};

class ColorButton : public ::testing::TestWithParam<DialogWindow> {
protected:
    ColorButton()
    {
        if (GetParam().pallet)
            m_previous = IColorDialogWindow::install(
                [] { return plix::OwnerPtr<IColorDialogWindow>(new ComposedPalletWindow); });
    }
    ~ColorButton() override
    {
        if (GetParam().pallet)
            IColorDialogWindow::install(m_previous);
    }

    QString shot(const char* what) const { return QStringLiteral("%1-%2").arg(what, GetParam().name); }

private:
    IColorDialogWindow::Maker m_previous;
};

TEST_P(ColorButton, OpensTakesAColourAndOpensAgainAfterTheWindowManagerClosedIt)
{
    // Each dialog's window goes as soon as the dialog ends, and the window system may still ask
    // after the coordinates of the one just gone.
    test::tolerateDiagnostic("XCB error: 3 (BadWindow)");
    test::ScopedPalette palette(GetParam().theme);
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
            screenshot(dialog.window(), shot("color-dialog"));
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
            // The colour is typed into the dialog's own field for its hexadecimal name.
            for (auto* edit : dialog.findChildren<QLineEdit*>())
                if (!qobject_cast<QAbstractSpinBox*>(edit->parentWidget())) {
                    clickOn(edit);
                    xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("ctrl+a")});
                    xdotool({QStringLiteral("type"), QStringLiteral("#1478dc")});
                    EXPECT_TRUE(QTest::qWaitFor([&] { return edit->text() == QStringLiteral("#1478dc"); }, 2000));
                }
            EXPECT_EQ(dialog.findChild<QColorDialog*>()->currentColor(), QColor(20, 120, 220));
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
    screenshot(&window, shot("color-button"));
    EXPECT_TRUE(QTest::qWaitFor([] { return !test::shownColorDialog(); }));

    // Escape typed on the real keyboard, wherever the focus is in the dialog, drops the pick.
    bool escaped = false;
    test::whenColorDialogShows(
        [&](QtColorDialog& dialog) {
            escaped = true;
            dialog.findChild<QColorDialog*>()->setCurrentColor(Qt::green);
            xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("Escape")});
        },
        true);
    clickOn(view);
    ASSERT_TRUE(QTest::qWaitFor([&] { return escaped && !test::shownColorDialog(); }, 10000));
    EXPECT_EQ(view->colorDialogCode(), QDialog::Rejected);
    EXPECT_EQ(reports.colours, 1);
    EXPECT_EQ(*item.color(), Color(20, 120, 220, 255));
    item.disconnectFromQtItem();
    // The pointer goes off the button, so that a later test's window does not show under it.
    xdotool({QStringLiteral("mousemove"), QStringLiteral("0"), QStringLiteral("0")});
}

INSTANTIATE_TEST_SUITE_P(Windows, ColorButton,
    ::testing::Values(DialogWindow {false, ETheme::Light, "plain"}, DialogWindow {true, ETheme::Light, "pallet-light"},
        DialogWindow {true, ETheme::Dark, "pallet-dark"}),
    [](const ::testing::TestParamInfo<DialogWindow>& info) {
        return std::string(info.param.pallet ? "Pallet" : "Plain")
            + (info.param.theme == ETheme::Dark ? "Dark" : "Light");
    });

}  // namespace
}  // namespace tovi
