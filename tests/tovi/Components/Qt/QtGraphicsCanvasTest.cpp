/*
 * Checks how the Qt canvas hosts a view widget it is given and the finish overlay above it. Events
 * sent to the view pass through the canvas, which puts its questions on eOutput; there an
 * OutputListener plays the host and answers through the same args object. The canvas lets its view
 * go on setViewWidget(nullptr), and tests with a view on the stack detach it before they end.
 * NotificationCenter and HotkeyManager are shared between tests, so listeners unsubscribe and
 * hotkeys are deleted afterwards.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "tovi/Base/Layout/LayoutFixture.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Components/GraphicsCanvas.h>
#include <tovi/Components/HotKeys/HotkeyManager.h>
#include <tovi/Components/Qt/Canvas/QtGraphicsCanvas.h>
#include <tovi/Components/Qt/Canvas/QtOkCancelButtons.h>
#include <tovi/NotificationCenter/EventArgs/KeyEventArgs.h>
#include <tovi/NotificationCenter/EventArgs/OkCancelEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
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
    // The callback is stored before the constructor's body subscribes, so an event that arrives at
    // once already finds it in place.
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
    // Declared ahead of the canvas so that it is destroyed after it.
    ScopedPalette palette(ETheme::Light);
    tolerateDiagnostic("This plugin does not support");
    QtGraphicsCanvas canvas(nullptr);
    auto view = std::make_unique<QWidget>();
    canvas.setViewWidget(view.get());
    canvas.setViewWidget(view.get());
    EXPECT_EQ(view->parentWidget(), &canvas);

    // A second filter would report each event twice; count the filter's work by a shortcut override.
    int asked = 0;
    // Adds 1 for an event that can be queried as HotkeysEventArgs and 0 for anything else on the
    // channel.
    OutputListener listener([&](INotificationCenterEventArgs* args) {
        asked += args->QueryObject(HotkeysEventArgs::ClassType()) != nullptr;
    });
    QKeyEvent overrideEvent(QEvent::ShortcutOverride, Qt::Key_S, Qt::ControlModifier);
    QCoreApplication::sendEvent(view.get(), &overrideEvent);
    EXPECT_EQ(asked, 1);

    canvas.setViewWidget(nullptr);
    EXPECT_EQ(canvas.viewWidget(), nullptr);
    // Without a parent the view belongs to its unique_ptr alone again.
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
    // Captures enabled by reference, so one listener gives both answers as the loop changes the
    // flag.
    OutputListener listener([&](INotificationCenterEventArgs* args) {
        if (auto* hotkeys = static_cast<HotkeysEventArgs*>(args->QueryObject(HotkeysEventArgs::ClassType())))
            hotkeys->enableSystemHotkey(enabled);
    });
    for (bool on : {true, false}) {
        enabled = on;
        QKeyEvent event(QEvent::ShortcutOverride, Qt::Key_S, Qt::ControlModifier);
        // A QEvent starts out accepted, so it is cleared first; an accepted event afterwards can
        // only come from its handling.
        event.setAccepted(false);
        QCoreApplication::sendEvent(&view, &event);
        // An accepted override makes Qt deliver the key to the widget as a plain key press instead
        // of running a shortcut. With on = true the event stays unaccepted and Ctrl+S is left to
        // the shortcuts; with on = false the view takes it.
        EXPECT_EQ(event.isAccepted(), !on) << "system hotkeys " << on;
    }
    canvas.setViewWidget(nullptr);
}

TEST(QtGraphicsCanvas, SystemHotkeysAddedOrMovedWhileItIsUpAreItsShortcuts)
{
    ScopedPalette palette(ETheme::Light);
    tolerateDiagnostic("This plugin does not support");
    // Stands in for a host's tool: the hotkeys below refer to it by key(), and runs counts how
    // often a key press got through to onClicked().
    struct Command : ButtonToolDefinition {
        explicit Command(const wchar_t* key) : ButtonToolDefinition(key, false, plix::makeOwner<Info>(key)) { }
        void onClicked() override { ++runs; }
        int runs = 0;
    };
    Command before(L"CanvasShortcutBefore");
    Command added(L"CanvasShortcutAdded");
    Command moved(L"CanvasShortcutMoved");
    HotkeyManager* keys = HotkeyManager::get();
    // These two are registered before the canvas exists and the third after it is shown, so both
    // ways of learning about a hotkey are covered.
    ASSERT_TRUE(keys->AddHotKey(before.key(), L"Ctrl+Shift+F7", {}, HotkeyManager::kSystemGroupName));
    ASSERT_TRUE(keys->AddHotKey(moved.key(), L"Ctrl+Shift+F8", {}, HotkeyManager::kSystemGroupName));
    QtGraphicsCanvas canvas(nullptr);
    QWidget view;
    canvas.setViewWidget(&view);
    canvas.show();
    // Qt runs a window's shortcuts only while that window is active, so the canvas is activated
    // and the view focused before keys are sent.
    QApplication::setActiveWindow(&canvas);
    view.setFocus();

    // The host edits the hotkeys while the canvas is up.
    ASSERT_TRUE(keys->AddHotKey(added.key(), L"Ctrl+Shift+F9", {}, HotkeyManager::kSystemGroupName));
    ASSERT_TRUE(keys->ReplaceHotKey(L"Ctrl+Shift+F8", L"Ctrl+Shift+F10"));
    // F8 is the key that moved gave up and F10 its new one; if the old binding were kept beside
    // the new one, moved.runs would be 2.
    for (const Qt::Key key : {Qt::Key_F7, Qt::Key_F9, Qt::Key_F8, Qt::Key_F10})
        QTest::keyClick(&view, key, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(before.runs, 1);
    EXPECT_EQ(added.runs, 1);
    EXPECT_EQ(moved.runs, 1) << "only at the key it was moved to";

    // The manager outlives the test while the commands do not, so the bindings go. F8 is not
    // listed because ReplaceHotKey turned it into F10.
    for (const wchar_t* key : {L"Ctrl+Shift+F7", L"Ctrl+Shift+F9", L"Ctrl+Shift+F10"})
        keys->DeleteHotKey(key);
    canvas.setViewWidget(nullptr);
}

TEST(QtGraphicsCanvas, AViewThatTheHostDeletesWhileTheCanvasHearsItsEventHearsNoMore)
{
    ScopedPalette palette(ETheme::Light);
    tolerateDiagnostic("This plugin does not support");
    QtGraphicsCanvas canvas(nullptr);
    // On the heap without an owner, because the listener deletes it.
    auto* view = new QWidget;
    canvas.setViewWidget(view);
    // The host answers the canvas's question by closing its view, as it may inside any answer.
    OutputListener listener([&](INotificationCenterEventArgs* args) {
        // Runs while sendEvent() is still delivering to the view. Qt demands that an event filter
        // return true once the receiver is deleted, or delivery would go on to a dead object. Only
        // one event is sent here, as a second answer would delete the view twice.
        if (args->QueryObject(HotkeysEventArgs::ClassType()))
            delete view;
    });
    // Set up before the event is sent, since the raw pointer can't be asked afterwards.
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
    // The text given only decides whether the prompt shows: a non-empty one brings up the fixed
    // text, an empty one hides the label and leaves the overlay up.
    overlay.setPrompt(L"anything <b>else</b>");
    overlay.popUp();
    EXPECT_EQ(overlay.promptLabel()->text(), QString("按照范围选取"));
    EXPECT_FALSE(overlay.promptLabel()->isHidden());
    // Centred across the parent's width of 500 and kTopMargin below its top edge.
    EXPECT_EQ(overlay.pos(), QPoint((500 - QtOkCancelButtons::kWidth) / 2, QtOkCancelButtons::kTopMargin));

    overlay.setPrompt(L"");
    EXPECT_TRUE(overlay.promptLabel()->isHidden());
    EXPECT_TRUE(overlay.isVisible());

    int clicks = 0;
    OutputListener listener([&](INotificationCenterEventArgs* args) {
        clicks += args->QueryObject(OkCancelEventArgs::ClassType()) != nullptr;
    });
    QTest::mouseClick(overlay.finishButton(), Qt::LeftButton);
    // Clicked twice because the first click must neither hide nor disable the button.
    QTest::mouseClick(overlay.finishButton(), Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(overlay.isVisible()) << "only the host hides the overlay";
}

TEST(QtOkCancelButtons, ThePromptAndTheFinishTextFitInEachLanguageTheLibraryShows)
{
    ScopedPalette palette(ETheme::Light);
    tolerateDiagnostic("This plugin does not support");
    QTranslator english;
    // Asserted, because without the table the second pass would measure the source texts again and
    // prove nothing about English.
    ASSERT_TRUE(english.load(QStringLiteral("tovi_en"), QStringLiteral(TOVI_TRANSLATIONS_DIR)));
    QWidget parent;
    parent.resize(500, 300);
    QtOkCancelButtons overlay(&parent, true);
    parent.show();
    // A non-empty prompt keeps the label visible; a layout gives no room to a hidden widget, and
    // its width would mean nothing.
    overlay.setPrompt(L"x");
    overlay.popUp();
    QLabel* prompt = overlay.promptLabel();
    QPushButton* finish = overlay.finishButton();
    // The texts as they stand, then in English, within the overlay's fixed size.
    const QTranslator* const tables[] = {nullptr, &english};
    for (const QTranslator* table : tables) {
        // Falls back to the source text when there is no table or the table has no entry for it.
        const auto inTable = [table](const char* text) {
            const QString translated = table ? table->translate("ZantheraFramework", text) : QString();
            return translated.isEmpty() ? QString::fromUtf8(text) : translated;
        };
        // Set on the label directly, since setPrompt() would put its own fixed text there.
        prompt->setText(inTable("按照范围选取"));
        finish->setText(inTable("完成"));
        // setText() only schedules a new layout; activating it now makes the widths read below
        // belong to these texts.
        overlay.layout()->activate();
        SCOPED_TRACE(prompt->text().toStdString());
        EXPECT_LE(prompt->fontMetrics().horizontalAdvance(prompt->text()), prompt->width());
        EXPECT_LE(finish->fontMetrics().horizontalAdvance(finish->text()), finish->width());
    }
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
    // The canvas sits inside the tree's window, and a Qt widget counts as visible only once its
    // ancestors are shown.
    widget->window()->show();
    widget->show();
    canvas.showOkCancelButtons(L"");
    EXPECT_TRUE(canvas.isOkCancelVisible());
    widget->resize(600, 300);
    // Going from 400 to 600 wide moves an overlay narrower than the canvas 100 pixels to the
    // right, without another show call.
    EXPECT_EQ(widget->okCancelButtons()->x(), (600 - QtOkCancelButtons::kWidth) / 2);
    canvas.hideOkCancelButtons();
    EXPECT_FALSE(canvas.isOkCancelVisible());
    // Disconnecting the content also lets the view go, which has to happen before the stack
    // objects are destroyed.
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
    // Built without a parent and moved into the window afterwards, so the overlay has to follow
    // its canvas from the start.
    auto* canvas = new QtGraphicsCanvas(nullptr);
    canvas->setParent(&first);
    first.show();
    QWidget view;
    canvas->setViewWidget(&view);
    QWidget* overlay = canvas->okCancelButtons();
    // internalWinId() only reports a native window that exists; winId() would create one and make
    // these checks change what they measure.
    ASSERT_TRUE(overlay->internalWinId());
    // Nothing else turns native: a native neighbour would keep its surface in any window it goes to.
    for (const QWidget* other : {static_cast<QWidget*>(canvas), static_cast<QWidget*>(neighbour), &view})
        EXPECT_FALSE(other->internalWinId()) << other->metaObject()->className();

    QWidget second;
    second.show();
    // A native child hangs below the window it was made for, so the move has to bring it under the
    // new one; windowHandle()->parent() shows where it ended up.
    canvas->setParent(&second);
    ASSERT_TRUE(overlay->internalWinId());
    EXPECT_EQ(overlay->windowHandle()->parent(), second.windowHandle());
    // Needed before the end: second is destroyed ahead of view and deletes the canvas, which would
    // delete a view that is still its child although it lives on the stack.
    canvas->setViewWidget(nullptr);
}
