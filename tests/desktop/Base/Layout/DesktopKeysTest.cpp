#include "support/Appearance.h"
#include "support/AreaContents.h"
#include "support/EventLoop.h"
#include "support/KeyListener.h"
#include "support/RealInput.h"
#include "support/Wait.h"

#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/Qt/QtDesktop.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace tovi::test {
namespace {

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
        KeyListener refusing(false);
        input::pointer({QStringLiteral("key"), QStringLiteral("Escape"), QStringLiteral("a")});
        TOVI_WAIT_OR_STOP(edit->text() == QStringLiteral("a"));
        EXPECT_EQ(refusing.processKeys, 1);
    }
    KeyListener accepting(true);
    input::pointer({QStringLiteral("key"), QStringLiteral("space"), QStringLiteral("space"), QStringLiteral("b")});
    TOVI_WAIT_OR_STOP(edit->text() == QStringLiteral("a  b"));
    EXPECT_EQ(accepting.processKeys, 2);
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

    KeyListener accepting(true);
    input::pointer({QStringLiteral("key"), QStringLiteral("space"), QStringLiteral("x")});
    TOVI_WAIT_OR_STOP(field->text() == QStringLiteral(" x"));
    EXPECT_EQ(accepting.processKeys, 1);
    EXPECT_TRUE(edit->text().isEmpty());
}

}  // namespace
}  // namespace tovi::test
