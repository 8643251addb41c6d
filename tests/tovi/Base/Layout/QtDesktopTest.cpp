#include "LayoutFixture.h"
#include "support/Appearance.h"
#include "support/Diagnostics.h"
#include "support/EventLoop.h"
#include "support/KeyListener.h"
#include "support/TestItems.h"

#include <tovi/Base/DragMove/DragMove.h>

#include <plix/Journal.h>

#include <tovi/Base/Layout/Qt/QtDesktop.h>
#include <tovi/Components/HotKeys/HotkeyManager.h>
#include <tovi/NotificationCenter/EventArgs/KeyEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <map>
#include <string>
#include <vector>

namespace tovi::test {
namespace {

/// Counts the key presses that reach the widget it watches, after the application's filters.
class PressCounter : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++counts[static_cast<QKeyEvent*>(event)->key()];
        return false;
    }
    std::map<int, int> counts;
};

/// A shown desktop widget with a line edit over it.
class DesktopWidgetTest : public ::testing::Test {
protected:
    DesktopWidgetTest() : content(L"desktop-widget-test"), widget(new QtDesktop(&content))
    {
        area.setArrangementAreaContent(&content);
        tolerateDiagnostic("does not support raise()");
        edit = new QLineEdit(widget);
        widget->resize(400, 300);
        widget->show();
        edit->setFocus();
        edit->installEventFilter(&editPresses);
    }
    ~DesktopWidgetTest() override
    {
        widget->discard();
        delete widget.data();
        recoverFromQuit();
    }

    /// Types a key into the edit as a test or a host's replay does, without a timestamp, and
    /// answers whether the edit saw the press.
    bool editReceives(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // A click with modifiers presses the modifier keys first.
        const int before = editPresses.counts[key];
        QTest::keyClick(edit, static_cast<Qt::Key>(key), modifiers);
        return editPresses.counts[key] > before;
    }

    ScopedAppearance appearance {ETheme::Light};
    DesktopArrangementArea area;
    RecordingContent content;
    QPointer<QtDesktop> widget;
    QLineEdit* edit;
    PressCounter editPresses;
};

TEST_F(DesktopWidgetTest, ProcessKeysReachWidgetsOnlyWhenTheHostAcceptsThem)
{
    {
        KeyListener refusing(false);
        EXPECT_FALSE(editReceives(Qt::Key_Space));
        EXPECT_FALSE(editReceives(Qt::Key_Escape));
        EXPECT_EQ(refusing.processKeys, 2);
        // A refused key decides nothing for the next one, though a test's presses share an
        // address and carry no time.
        EXPECT_TRUE(editReceives(Qt::Key_A));
        EXPECT_EQ(edit->text(), QStringLiteral("a"));
    }
    KeyListener accepting(true);
    EXPECT_TRUE(editReceives(Qt::Key_Space));
    EXPECT_TRUE(editReceives(Qt::Key_Space));
    EXPECT_EQ(accepting.processKeys, 2);
    EXPECT_EQ(edit->text(), QStringLiteral("a  "));
}

TEST_F(DesktopWidgetTest, AKeyThatTravelsUpThroughItsParentsIsOfferedToTheHostOnce)
{
    // A plain widget ignores keys, so each press goes on to its parents and past the filter at
    // every step.
    auto* inner = new QWidget(widget);
    auto* innermost = new QWidget(inner);
    {
        KeyListener accepting(true);
        for (int round = 0; round < 2; ++round) {
            QTest::keyClick(innermost, Qt::Key_Return);
            EXPECT_EQ(accepting.processKeys, round + 1);
        }
    }
    // A refused key stops where it was refused; another key, built at the same place and sent on
    // to the parent there, is a key of its own.
    KeyListener refusing(false);
    const auto press = [](QWidget* target, int key) {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    press(innermost, Qt::Key_Escape);
    press(inner, Qt::Key_Space);
    EXPECT_EQ(refusing.processKeys, 2);
}

TEST_F(DesktopWidgetTest, AKeyIsOfferedOnceAlsoWhenTheHostsAnswerRunsInputOfItsOwn)
{
    // The host accepts the key in a modal step of its own, in which the pointer moves; the key
    // then goes on from the widget that ignores it to its parent.
    struct MovingListener : KeyListener {
        explicit MovingListener(QWidget* elsewhere) : KeyListener(true), elsewhere(elsewhere) { }
        void onEvent(INotificationCenterEventArgs* args) override
        {
            KeyListener::onEvent(args);
            QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), elsewhere->mapToGlobal(QPoint(5, 5)), Qt::NoButton,
                Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(elsewhere, &move);
        }
        QWidget* elsewhere;
    };
    auto* inner = new QWidget(widget);
    auto* innermost = new QWidget(inner);
    MovingListener host(edit);
    QTest::keyClick(innermost, Qt::Key_Escape);
    EXPECT_EQ(host.processKeys, 1);
}

TEST_F(DesktopWidgetTest, AWindowTheHostDeletesAsItHearsOfAKeyIsHandedNothingMore)
{
    // A second desktop shown, as a view's own window has: both filter the application, and the
    // host hears the key from the first while the second is still to see it.
    DesktopArrangementArea otherArea;
    RecordingContent otherContent(L"desktop-widget-test-other");
    otherArea.setArrangementAreaContent(&otherContent);
    QPointer<QtDesktop> other = new QtDesktop(&otherContent);
    other->resize(200, 100);
    other->show();
    QPointer<QWidget> target = new QWidget;
    target->resize(200, 100);
    target->show();
    struct ClosingListener : KeyListener {
        explicit ClosingListener(QPointer<QWidget>& target) : KeyListener(true), target(target) { }
        void onEvent(INotificationCenterEventArgs* args) override
        {
            KeyListener::onEvent(args);
            delete target.data();
        }
        QPointer<QWidget>& target;
    } host(target);
    QTest::keyClick(target->windowHandle(), Qt::Key_Escape);
    EXPECT_FALSE(target);
    EXPECT_EQ(host.processKeys, 1);
    other->discard();
    delete other.data();
}

TEST_F(DesktopWidgetTest, AKeyThatTheWindowHandsToAnOpenPopupIsOfferedOnce)
{
    // While a popup is open the window that has the keyboard hands its keys to the popup's own
    // widget, in a window of its own. The offscreen platform grabs no keyboard for it.
    tolerateDiagnostic("does not support grabbing the keyboard");
    QWidget popup(widget, Qt::Popup);
    auto* field = new QLineEdit(&popup);
    popup.resize(160, 30);
    popup.show();
    field->setFocus();
    ASSERT_EQ(QApplication::activePopupWidget(), &popup);
    KeyListener accepting(true);
    QTest::keyClick(widget->windowHandle(), Qt::Key_Space);
    EXPECT_EQ(accepting.processKeys, 1);
    EXPECT_EQ(field->text(), QStringLiteral(" "));
}

TEST_F(DesktopWidgetTest, TabCombinationsBecomeNotificationsAndPlainTabPasses)
{
    KeyListener listener(true);
    EXPECT_FALSE(editReceives(Qt::Key_Tab, Qt::ControlModifier));
    EXPECT_FALSE(editReceives(Qt::Key_Backtab, Qt::ShiftModifier | Qt::ControlModifier));
    EXPECT_FALSE(editReceives(Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier));
    EXPECT_TRUE(editReceives(Qt::Key_Tab));
    EXPECT_TRUE(editReceives(Qt::Key_Backtab, Qt::ShiftModifier));
    EXPECT_EQ(listener.combinations,
        (std::vector<int> {
            CombineKeyEventArgs::Control, CombineKeyEventArgs::ShiftControl, CombineKeyEventArgs::OtherModifiers}));
}

TEST_F(DesktopWidgetTest, AnyReleaseEndsAnOwnerlessDragMoveButNotOneThatHasAnOwner)
{
    // Releases as a host's replay sends them: without a time, and each at the same address.
    const auto release = [&] {
        QMouseEvent event(
            QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(edit, &event);
    };
    TestRoot source;
    plix::OwnerPtr<DragMove> owned = DragMove::make(&source, DragMove::Anywhere);
    release();
    EXPECT_EQ(DragMove::current(), owned.get());
    owned.reset();

    DragMove::make(&source, DragMove::Anywhere).release()->setOwnerless();
    ASSERT_NE(DragMove::current(), nullptr);
    release();
    EXPECT_EQ(DragMove::current(), nullptr);
}

TEST_F(DesktopWidgetTest, InTileModeLettersOutsideLineEditsBecomeTypedHotkeys)
{
    const QtDesktop::LetterHandler installed = QtDesktop::letterHandler();
    std::vector<int> typed;
    QtDesktop::setLetterHandler([&](QKeyEvent* event) {
        typed.push_back(event->key());
        return true;
    });
    auto* button = new QPushButton(widget);
    button->show();
    const auto type = [](QWidget* target, Qt::Key key) { QTest::keyClick(target, key); };

    QApplication::setActiveWindow(widget);
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    DesktopArrangementArea::setIsTileWindowMode(true);
    edit->clear();
    type(edit, Qt::Key_A);
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
    EXPECT_TRUE(typed.empty());
    button->setFocus();
    type(button, Qt::Key_B);
    EXPECT_EQ(typed, (std::vector<int> {Qt::Key_B}));
    DesktopArrangementArea::setIsTileWindowMode(false);
    type(button, Qt::Key_C);
    EXPECT_EQ(typed.size(), 1u);

    QtDesktop::setLetterHandler(installed);
}

TEST_F(DesktopWidgetTest, InTileModeTheKeyThatCompletesTypedLettersIsTheirs)
{
    KeyListener listener(true);
    const QtDesktop::LetterHandler installed = QtDesktop::letterHandler();
    auto* button = new QPushButton(widget);
    button->show();
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    QApplication::setActiveWindow(widget);
    button->setFocus();
    DesktopArrangementArea::setIsTileWindowMode(true);
    // Space after typed letters runs them and presses no button; without typing it is the button's.
    bool typing = true;
    std::vector<int> taken;
    QtDesktop::setLetterHandler([&](QKeyEvent* event) {
        if (event->key() == Qt::Key_Space && !typing)
            return false;
        taken.push_back(event->key());
        return true;
    });
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(taken, (std::vector<int> {Qt::Key_Space}));
    EXPECT_EQ(clicks, 0);
    typing = false;
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks, 1);
    DesktopArrangementArea::setIsTileWindowMode(false);
    typing = true;
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(clicks, 2) << "untiled, Space is the widgets'";
    EXPECT_EQ(taken.size(), 1u);
    QtDesktop::setLetterHandler(installed);
}

TEST_F(DesktopWidgetTest, ALetterHandlerMayInstallAnotherAsItRuns)
{
    const QtDesktop::LetterHandler installed = QtDesktop::letterHandler();
    const std::string note(64, 'n');
    std::vector<std::string> heard;
    QtDesktop::setLetterHandler([note, &heard, installed](QKeyEvent*) {
        QtDesktop::setLetterHandler(installed);
        heard.push_back(note);
        return true;
    });
    auto* button = new QPushButton(widget);
    button->show();
    QApplication::setActiveWindow(widget);
    button->setFocus();
    DesktopArrangementArea::setIsTileWindowMode(true);
    QTest::keyClick(button, Qt::Key_B);
    DesktopArrangementArea::setIsTileWindowMode(false);
    EXPECT_EQ(heard, std::vector<std::string> {note});
    QtDesktop::setLetterHandler(installed);
}

TEST_F(DesktopWidgetTest, AHiddenDesktopRoutesNoKeys)
{
    KeyListener listener(false);
    widget->hide();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(edit, &press);
    EXPECT_EQ(listener.processKeys, 0);
}

/// A content that answers a replayed drop with a set answer and keeps what it was given.
class ReplayingContent : public RecordingContent {
public:
    using RecordingContent::RecordingContent;
    bool onReplayJournal(const std::map<std::wstring, std::wstring>& parameters) override
    {
        replayed = parameters;
        return answer;
    }
    std::map<std::wstring, std::wstring> replayed;
    bool answer = true;
};

TEST_F(DesktopWidgetTest, RecordsADropWithItsContentAndReplaysItOnThatContent)
{
    plix::IJournalUiRecorderAndReplayerCreator* creator = plix::JournalUtils::FindCreator(L"tovi::QtDesktop");
    ASSERT_TRUE(creator);
    EXPECT_FALSE(creator->IsExclusive());
    plix::OwnerPtr<plix::IJournalUiRecorder> recorder = creator->MakeRecorder();
    plix::OwnerPtr<plix::IJournalUiReplayer> replayer = creator->MakeReplayer();
    QObject* desktopObject = widget.data();
    const QMimeData data;
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QEvent* dropEvent = &drop;
    std::wstring name;
    plix::JournalParameters parameters;

    // Nothing to record without a drag that can say what it carries, or for another event.
    EXPECT_FALSE(recorder->Record(plix::Any(desktopObject), plix::Any(dropEvent), name, parameters));
    TestRoot source;
    plix::OwnerPtr<DragMove> drag = DragMove::make(&source, DragMove::Anywhere);
    drag->setOnRecordJournal([](std::wstring& key, std::map<std::wstring, std::wstring>& values) {
        key = L"replay-target";
        values[L"Row"] = L"3";
    });
    QEvent other(QEvent::Enter);
    QEvent* otherEvent = &other;
    EXPECT_FALSE(recorder->Record(plix::Any(desktopObject), plix::Any(otherEvent), name, parameters));
    QObject* stranger = edit;
    TOVI_EXPECT_WARNING("Failed to record!");
    EXPECT_FALSE(recorder->Record(plix::Any(stranger), plix::Any(dropEvent), name, parameters));

    // A parameter that the drag already gave under the content's name stays as it gave it.
    parameters = {{L"ArrangementAreaContent", L"kept"}};
    ASSERT_TRUE(recorder->Record(plix::Any(desktopObject), plix::Any(dropEvent), name, parameters));
    EXPECT_EQ(name, L"QEvent::Drop");
    EXPECT_EQ(parameters, (plix::JournalParameters {{L"ArrangementAreaContent", L"kept"}, {L"Row", L"3"}}));
    parameters.erase(L"ArrangementAreaContent");
    ASSERT_TRUE(recorder->Record(plix::Any(desktopObject), plix::Any(dropEvent), name, parameters));
    EXPECT_EQ(parameters.at(L"ArrangementAreaContent"), L"replay-target");
    drag.reset();

    ReplayingContent target(L"replay-target");
    EXPECT_TRUE(replayer->Replay(plix::Any(desktopObject), name, parameters));
    EXPECT_EQ(target.replayed, parameters);
    target.answer = false;
    EXPECT_FALSE(replayer->Replay(plix::Any(desktopObject), name, parameters));
    EXPECT_FALSE(replayer->Replay(plix::Any(desktopObject), L"QEvent::Enter", parameters));
    TOVI_EXPECT_WARNING("Failed to get the arrangement area content!");
    EXPECT_FALSE(replayer->Replay(plix::Any(desktopObject), name, {{L"ArrangementAreaContent", L"nobody"}}));
    TOVI_EXPECT_WARNING("Failed to replay!");
    EXPECT_FALSE(replayer->Replay(plix::Any(stranger), name, parameters));
}

TEST_F(DesktopWidgetTest, ADragsJournalCallbackMayReplaceItselfAsItRecords)
{
    plix::OwnerPtr<plix::IJournalUiRecorder> recorder
        = plix::JournalUtils::FindCreator(L"tovi::QtDesktop")->MakeRecorder();
    QObject* desktopObject = widget.data();
    const QMimeData data;
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QEvent* dropEvent = &drop;
    TestRoot source;
    plix::OwnerPtr<DragMove> drag = DragMove::make(&source, DragMove::Anywhere);
    const std::wstring note(64, L'n');
    drag->setOnRecordJournal([note, move = drag.get()](std::wstring& key, std::map<std::wstring, std::wstring>&) {
        move->setOnRecordJournal(nullptr);
        key = note;
    });
    std::wstring name;
    plix::JournalParameters parameters;
    ASSERT_TRUE(recorder->Record(plix::Any(desktopObject), plix::Any(dropEvent), name, parameters));
    EXPECT_EQ(parameters.at(L"ArrangementAreaContent"), note);
    EXPECT_FALSE(recorder->Record(plix::Any(desktopObject), plix::Any(dropEvent), name, parameters));
}

TEST(QtDesktop, EndsTheEventLoopAsItGoesAndWarnsWhenItWasNotDiscarded)
{
    ScopedAppearance appearance(ETheme::Light);
    RecordingContent content(L"desktop-widget-undiscarded");
    // Once the application was told to quit, a new event loop returns at once.
    QElapsedTimer clock;
    const auto loopEndsAtOnce = [&] {
        QEventLoop loop;
        QTimer::singleShot(5000, &loop, &QEventLoop::quit);
        clock.restart();
        loop.exec();
        recoverFromQuit();
        return clock.elapsed() < 4000;
    };
    {
        TOVI_EXPECT_WARNING("Forgot to call discard()!");
        delete new QtDesktop(&content);
    }
    EXPECT_TRUE(loopEndsAtOnce());

    // Discarded as it should be, the widget ends the loop all the same when it goes.
    QPointer<QtDesktop> discarded = new QtDesktop(&content);
    discarded->discard();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_FALSE(discarded);
    EXPECT_TRUE(loopEndsAtOnce());

    QEventLoop recovered;
    QTimer::singleShot(50, &recovered, &QEventLoop::quit);
    clock.restart();
    recovered.exec();
    EXPECT_GE(clock.elapsed(), 40);
}

}  // namespace
}  // namespace tovi::test
