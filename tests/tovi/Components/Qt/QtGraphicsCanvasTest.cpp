#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "tovi/Base/Layout/LayoutFixture.h"

#include <tovi/Components/GraphicsCanvas.h>
#include <tovi/Components/Qt/Canvas/QtGraphicsCanvas.h>
#include <tovi/Components/Qt/Canvas/QtOkCancelButtons.h>
#include <tovi/NotificationCenter/EventArgs/KeyEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/OkCancelEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace tovi;
using namespace tovi::test;

namespace {

/// Listens on `eOutput` for as long as it lives.
class OutputListener : public INotificationCenterEventHandler {
public:
    explicit OutputListener(std::function<void(INotificationCenterEventArgs*)> react) : m_react(std::move(react))
    {
        NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, this);
    }
    ~OutputListener() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, this); }
    void onEvent(INotificationCenterEventArgs* args) override { m_react(args); }

private:
    std::function<void(INotificationCenterEventArgs*)> m_react;
};

TEST(QtGraphicsCanvas, SettingTheShownWidgetAgainChangesNothingAndNullLetsItGo)
{
    ScopedPalette palette(ETheme::Light);
    tolerateDiagnostic("This plugin does not support");
    QtGraphicsCanvas canvas(nullptr);
    auto view = std::make_unique<QWidget>();
    canvas.setViewWidget(view.get());
    canvas.setViewWidget(view.get());
    EXPECT_EQ(view->parentWidget(), &canvas);

    // A second filter would report each event twice; count the filter's work by a shortcut override.
    int asked = 0;
    OutputListener listener([&](INotificationCenterEventArgs* args) {
        asked += args->QueryObject(HotkeysEventArgs::ClassType()) != nullptr;
    });
    QKeyEvent overrideEvent(QEvent::ShortcutOverride, Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::sendEvent(view.get(), &overrideEvent);
    EXPECT_EQ(asked, 1);

    canvas.setViewWidget(nullptr);
    EXPECT_EQ(canvas.viewWidget(), nullptr);
    EXPECT_EQ(view->parentWidget(), nullptr);
}

TEST(QtGraphicsCanvas, AShortcutOverrideIsTakenByTheViewWhenTheHostTurnsSystemHotkeysOff)
{
    ScopedPalette palette(ETheme::Light);
    tolerateDiagnostic("This plugin does not support");
    QtGraphicsCanvas canvas(nullptr);
    QWidget view;
    canvas.setViewWidget(&view);
    bool enabled = true;
    OutputListener listener([&](INotificationCenterEventArgs* args) {
        if (auto* hotkeys = static_cast<HotkeysEventArgs*>(args->QueryObject(HotkeysEventArgs::ClassType())))
            hotkeys->enableSystemHotkey(enabled);
    });
    for (bool on : {true, false}) {
        enabled = on;
        QKeyEvent event(QEvent::ShortcutOverride, Qt::Key_S, Qt::ControlModifier);
        event.setAccepted(false);
        QCoreApplication::sendEvent(&view, &event);
        EXPECT_EQ(event.isAccepted(), !on) << "system hotkeys " << on;
    }
    canvas.setViewWidget(nullptr);
}

TEST(QtGraphicsCanvas, AViewThatTheHostDeletesWhileTheCanvasHearsItsEventHearsNoMore)
{
    ScopedPalette palette(ETheme::Light);
    tolerateDiagnostic("This plugin does not support");
    QtGraphicsCanvas canvas(nullptr);
    auto* view = new QWidget;
    canvas.setViewWidget(view);
    // The host answers the canvas's question by closing its view, as it may inside any answer.
    OutputListener listener([&](INotificationCenterEventArgs* args) {
        if (args->QueryObject(HotkeysEventArgs::ClassType()))
            delete view;
    });
    QPointer<QWidget> watched(view);
    QKeyEvent event(QEvent::ShortcutOverride, Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::sendEvent(view, &event);
    EXPECT_FALSE(watched);
    EXPECT_EQ(canvas.viewWidget(), nullptr);
}

TEST(QtOkCancelButtons, ThePromptShowsItsFixedTextAndTheButtonReportsEveryClick)
{
    ScopedPalette palette(ETheme::Light);
    tolerateDiagnostic("This plugin does not support");
    QWidget parent;
    parent.resize(500, 300);
    QtOkCancelButtons overlay(&parent, true);
    parent.show();
    overlay.setPrompt(L"anything <b>else</b>");
    overlay.popUp();
    EXPECT_EQ(overlay.promptLabel()->text(), QString("按照范围选取"));
    EXPECT_FALSE(overlay.promptLabel()->isHidden());
    EXPECT_EQ(overlay.pos(), QPoint((500 - QtOkCancelButtons::kWidth) / 2, QtOkCancelButtons::kTopMargin));

    overlay.setPrompt(L"");
    EXPECT_TRUE(overlay.promptLabel()->isHidden());
    EXPECT_TRUE(overlay.isVisible());

    int clicks = 0;
    OutputListener listener([&](INotificationCenterEventArgs* args) {
        clicks += args->QueryObject(OkCancelEventArgs::ClassType()) != nullptr;
    });
    QTest::mouseClick(overlay.finishButton(), Qt::LeftButton);
    QTest::mouseClick(overlay.finishButton(), Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(overlay.isVisible()) << "only the host hides the overlay";
}

TEST(QtGraphicsCanvas, TheOverlayStaysCentredWhileTheCanvasResizes)
{
    ScopedPalette palette(ETheme::Light);
    tolerateDiagnostic("This plugin does not support");
    LayoutTree tree(800, 600);
    GraphicsCanvas canvas(L"OverlayCanvas");
    tree.desktop->addArrangementArea(ELayoutPattern::Row)->setArrangementAreaContent(&canvas);
    QWidget view;
    QtGraphicsCanvas* widget = canvas.qtGraphicsCanvas();
    widget->setViewWidget(&view);
    widget->resize(400, 300);
    widget->window()->show();
    widget->show();
    canvas.showOkCancelButtons(L"");
    EXPECT_TRUE(canvas.isOkCancelVisible());
    widget->resize(600, 300);
    EXPECT_EQ(widget->okCancelButtons()->x(), (600 - QtOkCancelButtons::kWidth) / 2);
    canvas.hideOkCancelButtons();
    EXPECT_FALSE(canvas.isOkCancelVisible());
    canvas.arrangementArea()->disconnectFromArrangementAreaContent();
    EXPECT_EQ(view.parentWidget(), nullptr);
}

}  // namespace

TEST(QtGraphicsCanvas, TheOverlaysNativeWindowIsItsOwnAndGoesWithTheCanvasToAnotherWindow)
{
    ScopedPalette palette(ETheme::Light);
    tolerateDiagnostic("This plugin does not support");
    QWidget first;
    auto* neighbour = new QLabel(QStringLiteral("Layers"), &first);
    auto* canvas = new QtGraphicsCanvas(nullptr);
    canvas->setParent(&first);
    first.show();
    QWidget view;
    canvas->setViewWidget(&view);
    QWidget* overlay = canvas->okCancelButtons();
    ASSERT_TRUE(overlay->internalWinId());
    // Nothing else turns native: a native neighbour would keep its surface in any window it goes to.
    for (const QWidget* other : {static_cast<QWidget*>(canvas), static_cast<QWidget*>(neighbour), &view})
        EXPECT_FALSE(other->internalWinId()) << other->metaObject()->className();

    QWidget second;
    second.show();
    canvas->setParent(&second);
    ASSERT_TRUE(overlay->internalWinId());
    EXPECT_EQ(overlay->windowHandle()->parent(), second.windowHandle());
    canvas->setViewWidget(nullptr);
}
