#include "LayoutFixture.h"
#include "support/Appearance.h"
#include "support/Diagnostics.h"
#include "support/EventLoop.h"
#include "support/TestItems.h"

#include <tovi/Base/DragMove/DragMove.h>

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
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace tovi::test {
namespace {

/// Answers the desktop's key notifications and remembers them.
class KeyListener : public INotificationCenterEventHandler {
public:
    explicit KeyListener(bool accept) : m_accept(accept)
    {
        NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, this);
    }
    ~KeyListener() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, this); }

    void onEvent(INotificationCenterEventArgs* args) override
    {
        if (auto* key = static_cast<ProcessKeyEventArgs*>(args->QueryObject(ProcessKeyEventArgs::ClassType()))) {
            ++processKeys;
            key->setKeyEventAccept(m_accept);
        }
        if (auto* combination = static_cast<CombineKeyEventArgs*>(args->QueryObject(CombineKeyEventArgs::ClassType())))
            combinations.push_back(combination->keyModifier());
    }

    int processKeys = 0;
    std::vector<int> combinations;

private:
    bool m_accept;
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
    }
    ~DesktopWidgetTest() override
    {
        widget->discard();
        delete widget.data();
        recoverFromQuit();
    }

    /// Sends a key press as the platform would, and answers whether the edit saw it.
    bool editReceives(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        edit->clear();
        QKeyEvent press(QEvent::KeyPress, key, modifiers, key == Qt::Key_Space ? QStringLiteral(" ") : QString());
        press.setTimestamp(++m_timestamp);
        QApplication::sendEvent(edit, &press);
        return press.isAccepted() && (key != Qt::Key_Space || edit->text() == QStringLiteral(" "));
    }

    ScopedAppearance appearance {ETheme::Light};
    DesktopArrangementArea area;
    RecordingContent content;
    QPointer<QtDesktop> widget;
    QLineEdit* edit;

    ulong m_releases = 0;

private:
    ulong m_timestamp = 0;
};

TEST_F(DesktopWidgetTest, ProcessKeysReachWidgetsOnlyWhenTheHostAcceptsThem)
{
    {
        KeyListener refusing(false);
        EXPECT_FALSE(editReceives(Qt::Key_Space));
        EXPECT_EQ(refusing.processKeys, 1);
    }
    KeyListener accepting(true);
    EXPECT_TRUE(editReceives(Qt::Key_Space));
    EXPECT_EQ(accepting.processKeys, 1);
}

TEST_F(DesktopWidgetTest, TabCombinationsBecomeNotificationsAndPlainTabPasses)
{
    KeyListener listener(true);
    editReceives(Qt::Key_Tab, Qt::ControlModifier);
    editReceives(Qt::Key_Backtab, Qt::ShiftModifier | Qt::ControlModifier);
    editReceives(Qt::Key_Tab, Qt::ControlModifier | Qt::AltModifier);
    editReceives(Qt::Key_Tab);
    EXPECT_EQ(listener.combinations,
        (std::vector<int> {
            CombineKeyEventArgs::Control, CombineKeyEventArgs::ShiftControl, CombineKeyEventArgs::OtherModifiers}));
}

TEST_F(DesktopWidgetTest, AnyReleaseEndsAnOwnerlessDragMoveButNotOneThatHasAnOwner)
{
    const auto release = [&] {
        QMouseEvent event(
            QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        event.setTimestamp(++m_releases);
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
    std::vector<int> typed;
    QtDesktop::setLetterHandler([&](QKeyEvent* event) { typed.push_back(event->key()); });
    auto* button = new QPushButton(widget);
    button->show();
    ulong timestamp = 0;
    const auto type = [&](QWidget* target, int key, const char* text) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
        press.setTimestamp(++timestamp);
        QApplication::sendEvent(target, &press);
    };

    QApplication::setActiveWindow(widget);
    edit->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), edit);
    DesktopArrangementArea::setIsTileWindowMode(true);
    edit->clear();
    type(edit, Qt::Key_A, "a");
    EXPECT_EQ(edit->text(), QStringLiteral("a"));
    EXPECT_TRUE(typed.empty());
    button->setFocus();
    type(button, Qt::Key_B, "b");
    EXPECT_EQ(typed, (std::vector<int> {Qt::Key_B}));
    DesktopArrangementArea::setIsTileWindowMode(false);
    type(button, Qt::Key_C, "c");
    EXPECT_EQ(typed.size(), 1u);

    QtDesktop::setLetterHandler([](QKeyEvent* event) { HotkeyManager::get()->onKeyEvent(event); });
}

TEST_F(DesktopWidgetTest, AHiddenDesktopRoutesNoKeys)
{
    KeyListener listener(false);
    widget->hide();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(edit, &press);
    EXPECT_EQ(listener.processKeys, 0);
}

TEST(QtDesktop, WarnsWhenDestroyedWithoutDiscardAndEndsTheEventLoop)
{
    ScopedAppearance appearance(ETheme::Light);
    RecordingContent content(L"desktop-widget-undiscarded");
    TOVI_EXPECT_WARNING("Forgot to call discard()!");
    delete new QtDesktop(&content);

    // Once the application was told to quit, a new event loop returns at once.
    QEventLoop loop;
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    loop.exec();
    EXPECT_LT(clock.elapsed(), 4000);
    recoverFromQuit();

    QEventLoop recovered;
    QTimer::singleShot(50, &recovered, &QEventLoop::quit);
    clock.restart();
    recovered.exec();
    EXPECT_GE(clock.elapsed(), 40);
}

}  // namespace
}  // namespace tovi::test
