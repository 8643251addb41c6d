#include "support/Appearance.h"
#include "support/AreaContents.h"
#include "support/EventLoop.h"
#include "support/RealInput.h"
#include "support/Wait.h"

#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/Qt/QtDesktop.h>
#include <tovi/NotificationCenter/EventArgs/KeyEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace tovi::test {
namespace {

/// Answers the desktop's process keys as the host would, and counts them.
class ProcessKeyHost : public INotificationCenterEventHandler {
public:
    explicit ProcessKeyHost(bool accept) : m_accept(accept)
    {
        NotificationCenter::get()->subscribe(ENotificationChannel::eOutput, this);
    }
    ~ProcessKeyHost() override { NotificationCenter::get()->unsubscribe(ENotificationChannel::eOutput, this); }

    void onEvent(INotificationCenterEventArgs* args) override
    {
        if (auto* key = static_cast<ProcessKeyEventArgs*>(args->QueryObject(ProcessKeyEventArgs::ClassType()))) {
            ++asked;
            key->setKeyEventAccept(m_accept);
        }
    }

    int asked = 0;

private:
    bool m_accept;
};

/// A shown desktop window with a focused line edit, typed into through the X server: each key
/// comes to the window first and then to the edit, and the filter sees it at both.
class DesktopKeysTest : public ::testing::Test {
protected:
    DesktopKeysTest()
    {
        area.setArrangementAreaContent(&desktopContent);
        QtDesktop* window = desktopContent.widget;
        edit = new QLineEdit(window);
        edit->setGeometry(20, 20, 200, 30);
        window->setGeometry(200, 200, 300, 120);
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window));
        edit->setFocus();
    }
    ~DesktopKeysTest() override
    {
        if (QPointer<QtDesktop> window = desktopContent.widget) {
            window->discard();
            delete window.data();
        }
        recoverFromQuit();
    }

    ScopedAppearance appearance {ETheme::Light};
    DesktopContent desktopContent {L"desktop-keys-test"};
    DesktopArrangementArea area;
    QLineEdit* edit = nullptr;
};

TEST_F(DesktopKeysTest, EachTypedProcessKeyIsOfferedOnceAndARefusalHoldsOnlyForItsOwnKey)
{
    {
        ProcessKeyHost refusing(false);
        input::pointer({QStringLiteral("key"), QStringLiteral("Escape"), QStringLiteral("a")});
        TOVI_WAIT_OR_STOP(edit->text() == QStringLiteral("a"));
        EXPECT_EQ(refusing.asked, 1);
    }
    ProcessKeyHost accepting(true);
    input::pointer({QStringLiteral("key"), QStringLiteral("space"), QStringLiteral("space"), QStringLiteral("b")});
    TOVI_WAIT_OR_STOP(edit->text() == QStringLiteral("a  b"));
    EXPECT_EQ(accepting.asked, 2);
}

TEST_F(DesktopKeysTest, AKeyThatTheWindowHandsToAnOpenPopupIsOfferedOnce)
{
    // While a popup is open the window that has the keyboard hands its keys to the popup's
    // widget, in a window of its own.
    QWidget popup(desktopContent.widget, Qt::Popup);
    auto* field = new QLineEdit(&popup);
    field->setGeometry(4, 4, 160, 28);
    popup.setGeometry(desktopContent.widget->mapToGlobal(QPoint(20, 60)).x(),
        desktopContent.widget->mapToGlobal(QPoint(20, 60)).y(), 170, 36);
    popup.show();
    field->setFocus();
    TOVI_WAIT_OR_STOP(QApplication::activePopupWidget() == &popup && field->hasFocus());

    ProcessKeyHost accepting(true);
    input::pointer({QStringLiteral("key"), QStringLiteral("space"), QStringLiteral("x")});
    TOVI_WAIT_OR_STOP(field->text() == QStringLiteral(" x"));
    EXPECT_EQ(accepting.asked, 1);
    EXPECT_TRUE(edit->text().isEmpty());
}

}  // namespace
}  // namespace tovi::test
