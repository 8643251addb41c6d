/*
 * Checks a colour item together with the parts around it: the shared control that links several
 * items, the Qt view, and the dialog that the view opens. Recorders turn callbacks into lines of
 * text, so comparing one log checks content, order and count at once. The fixture hangs its
 * recorder on a root item, and the items built under that root report there. Where a dialog is
 * involved, the answer is arranged before the click, because the checks right after the click
 * already expect the finished pick.
 */
#include "support/ColorDialogs.h"
#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/ColorPushButton/QtColorDialog.h>
#include <tovi/Base/InputControls/ColorInputControl.h>
#include <tovi/Base/Items/ColorControl.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/Qt/QtColorControl.h>
#include <tovi/Base/Items/Qt/ViewMaker.h>
#include <tovi/Base/Items/RootItem.h>
#include <tovi/Base/TrashBin/Trash.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QColorDialog>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tovi {
namespace {

class PanelRoot : public RootItem {
public:
    PanelRoot() : RootItem("tovi::PanelRoot::PanelRoot", EItemType::Toolbar, nullptr) { }

protected:
    // Empty because no view is made for this root, so there is nothing to let go of when it
    // disconnects.
    void onDisconnectFromMyQtItem() override { }
};

using Log = std::vector<std::string>;

// Gives red, green, blue and alpha as decimal numbers, so Color(10, 20, 30, 40) reads
// "10,20,30,40" and a wrong alpha shows up in a log comparison.
std::string bytes(const Color& color)
{
    return std::to_string(color.red()) + "," + std::to_string(color.green()) + "," + std::to_string(color.blue()) + ","
        + std::to_string(color.alpha());
}

struct Events : IItemEventHandler {
    Log log;
    // Optional; runs after the log entry is written, so a test can act, even destroy the item,
    // while the report is still on the stack.
    std::function<void()> reaction;
    void onColorChanged(ColorControl* item) override
    {
        // Reads the item rather than an argument, so the log also proves that the new colour is
        // stored before the report goes out.
        log.push_back("colour " + bytes(*item->color()));
        if (reaction)
            reaction();
    }
    void onSmartColorEnabled(ColorControl* item) override
    {
        log.push_back(item->isSmartColorEnabled() ? "smart on" : "smart off");
    }
};

// Hears the control's side of a change. The "control" prefix tells these lines from those the
// items send to Events.
struct ColorHandler : IColorControlHandler {
    Log log;
    void onColorChanged(unsigned char r, unsigned char g, unsigned char b, unsigned char a) override
    {
        log.push_back("control " + bytes(Color(r, g, b, a)));
    }
    void onSmartColorEnabled(bool enabled) override { log.push_back(enabled ? "control smart" : "control plain"); }
};

void pickAndConfirm(QtColorDialog& dialog, const QColor& color)
{
    // The colour has to be set before OK is clicked, since the click confirms whatever colour is
    // current.
    dialog.findChild<QColorDialog*>()->setCurrentColor(color);
    for (auto* button : dialog.findChildren<QtColorDialogButton*>())
        if (button->kind() == QtColorDialogButton::eOk)
            button->click();
}

class ColorControlTest : public ::testing::Test {
protected:
    ColorControlTest()
    {
        test::tolerateDiagnostic("This plugin does not support");
        plix::OwnerPtr<AppearanceSetting> appearance
            = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::PanelNameValuePairs);
        root.setAppearanceSetting(appearance);
        root.setEventHandler(&events);
    }
    ~ColorControlTest() override { root.disconnectFromQtItem(); }

    // Members are destroyed in reverse order: root goes first, while the handler it points to and
    // the palette still exist.
    test::ScopedPalette palette {ETheme::Light};
    Events events;
    PanelRoot root;
};

TEST_F(ColorControlTest, StoresOnlyANewColourOpaqueWhileTheAlphaChannelIsOff)
{
    auto item = std::make_unique<ColorControl>(&root);
    EXPECT_EQ(bytes(*item->color()), "0,0,0,255");
    // Equal to the colour a new item starts with, so no report follows although one is asked for.
    item->setColor(0, 0, 0, 255, true);
    item->enableAlphaChannel(false);
    item->setColor(10, 20, 30, 40, true);
    // With alpha off, the 40 was stored as 255. The repeated call comes to 10,20,30,255 again,
    // which is no change and adds nothing to the log.
    item->setColor(10, 20, 30, 40, true);
    item->enableAlphaChannel(true);
    EXPECT_EQ(bytes(*item->color()), "10,20,30,255");  // switching it back changes nothing stored
    // Alpha counts again, so 40 differs from the stored 255 and is reported. The calls below that
    // pass false change the item without a log line.
    item->setColor(10, 20, 30, 40, true);
    item->setColor(1, 2, 3, 4, false);
    item->enableSmartColor(true, false);
    item->enableSmartColor(false, true);
    EXPECT_EQ(events.log, (Log {"colour 10,20,30,255", "colour 10,20,30,40", "smart off"}));
    EXPECT_EQ(bytes(*item->color()), "1,2,3,4");
}

TEST_F(ColorControlTest, ReportsThroughItsControlWhichTheOtherItemsFollowQuietly)
{
    ColorHandler handler;
    ColorInputControl control(&handler);
    ColorControl a(&root), b(&root);
    control.subscribe(&a);
    control.subscribe(&b);
    // The view hangs on b while the edits go to a, so its colour proves the whole path from a
    // through the control to b and on to b's view.
    QtColorControl view(&b, nullptr);

    a.setColor(200, 100, 0, 255, true);
    a.enableSmartColor(true, true);
    EXPECT_EQ(handler.log, (Log {"control 200,100,0,255", "control smart"}));
    EXPECT_EQ(events.log, (Log {"colour 200,100,0,255", "smart on"}));
    EXPECT_EQ(bytes(*b.color()), "200,100,0,255");
    EXPECT_TRUE(b.isSmartColorEnabled());
    EXPECT_EQ(view.color(), QColor(200, 100, 0));
    EXPECT_TRUE(view.isSmartColorEnabled());
}

TEST_F(ColorControlTest, ViewTakesTheLookOfItsAppearanceSetting)
{
    ColorControl item(&root);
    item.setColor(255, 0, 0, 255, false);
    QtColorControl view(&item, nullptr);
    const ColorControlAppearanceSetting& setting
        = *static_cast<const AppearanceSetting&>(*root.appearanceSetting()).colorControlAppearanceSetting();
    EXPECT_EQ(view.height(), setting.height);
    // QWIDGETSIZE_MAX is Qt's default maximum, so the setting fixes the height and leaves the
    // width free to grow.
    EXPECT_EQ(view.maximumWidth(), QWIDGETSIZE_MAX);
    EXPECT_EQ(view.color(), QColor(Qt::red));
    EXPECT_TRUE(view.styleSheet().contains(QStringLiteral("QPushButton:pressed{background-color:%1;}")
                                               .arg(QString::fromStdString(setting.backgroundColor()->rgb()))));
    const auto labels = view.findChildren<QLabel*>();
    ASSERT_EQ(labels.size(), 2);
    EXPECT_TRUE(labels[1]->styleSheet().endsWith(
        QStringLiteral("QLabel{color:%1}").arg(QString::fromStdString(setting.textColor()->hex(true)))));

    item.setEnabled(false);
    EXPECT_FALSE(view.isEnabled());

    // Without a parent there is no root to take an appearance setting from: the view warns and
    // keeps an empty style sheet. The warning has to be announced before the view is constructed.
    ColorControl bare(nullptr);
    bare.setColor(1, 2, 3, 255, false);
    TOVI_EXPECT_WARNING("appearenceSetting is nullptr");
    QtColorControl plain(&bare, nullptr);
    EXPECT_EQ(plain.styleSheet(), QString());
    bare.disconnectFromQtItem();
}

TEST_F(ColorControlTest, ContainersMakeItsViewInTheirWidget)
{
    ColorControl item(&root);
    // Declared after the item, so it is destroyed first and takes the view, its child widget, with
    // it.
    QWidget container;
    const ViewRow* row = viewRowFor(&item);
    ASSERT_NE(row, nullptr);
    QtItem* view = row->make(&item, ViewPlace {&container, nullptr, nullptr, 0});
    EXPECT_EQ(view, item.qtItem());
    EXPECT_EQ(view->castQWidget()->parentWidget(), &container);
}

TEST_F(ColorControlTest, WritesThePickedColourBackOnceAndOpaqueWithoutAlpha)
{
    ColorControl item(&root);
    item.enableAlphaChannel(false);
    QtColorControl view(&item, nullptr);

    // The picked alpha of 100 is stored as 255 because the channel is off. The second pick, opaque
    // blue, then equals the stored colour, hence a single log entry.
    test::whenColorDialogShows([](QtColorDialog& dialog) { pickAndConfirm(dialog, QColor(0, 0, 255, 100)); });
    view.click();
    test::whenColorDialogShows([](QtColorDialog& dialog) { pickAndConfirm(dialog, QColor(0, 0, 255)); });
    view.click();
    EXPECT_EQ(events.log, (Log {"colour 0,0,255,255"}));
    EXPECT_EQ(bytes(*item.color()), "0,0,255,255");
}

TEST_F(ColorControlTest, ConnectedTwiceAClickStillOpensOneDialog)
{
    ColorControl item(&root);
    QtColorControl view(&item, nullptr);
    // The constructor has already made this connection; a plain second connect would run the click
    // slot twice.
    view.connectSignal();
    int dialogs = 0;
    // A repeating timer also answers and counts a second dialog, which would otherwise stay open
    // and block the test.
    QTimer picker;
    picker.setInterval(5);
    QObject::connect(&picker, &QTimer::timeout, [&] {
        if (QtColorDialog* dialog = test::shownColorDialog()) {
            ++dialogs;
            pickAndConfirm(*dialog, QColor(1, 2, 3));
        }
    });
    picker.start();
    view.click();
    picker.stop();
    EXPECT_EQ(dialogs, 1);
}

TEST_F(ColorControlTest, AnEditWhoseReportDestroysTheItemAndViewEndsQuietly)
{
    plix::OwnerPtr<ColorControl> item = plix::makeOwner<ColorControl>(&root);
    plix::WeakPtr<ColorControl> watched(item.get());
    auto* view = new QtColorControl(item.get(), nullptr);
    // Runs inside the click, below the view's own code, so neither the view nor the item may be
    // touched once the report returns.
    events.reaction = [&] {
        delete view;
        Trash::deleteLater(item);
    };
    test::whenColorDialogShows([](QtColorDialog& dialog) { pickAndConfirm(dialog, QColor(9, 9, 9)); });
    view->click();
    // Waiting runs the event loop, in which the postponed destruction of the item takes place; the
    // expired weak pointer proves it.
    EXPECT_TRUE(QTest::qWaitFor([&] { return watched.expired(); }));
    EXPECT_EQ(events.log, (Log {"colour 9,9,9,255"}));
}

}  // namespace
}  // namespace tovi
