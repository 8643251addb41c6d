/*
 * Clicks the buttons and the title of the shipped title bar through the window system and checks
 * that the window's state follows. The fixture installs a hosting that makes the real title bar,
 * builds and shows a window under it, and puts the earlier hosting back afterwards. Buttons are
 * looked up by key and their screen position is worked out at each click, so a test has to wait
 * until the window has settled before the next one.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "support/RealInput.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Components/Qt/Window/QtWindow.h>
#include <tovi/Components/WindowTitleBar.h>

#include <plix/Any.h>

#include <gtest/gtest.h>

#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QTest>

using namespace tovi;
using namespace tovi::test::input;

namespace {

/// A window with the shipped main title bar, clicked through the window system.
class WindowTitleBarButtons : public ::testing::Test {
protected:
    void SetUp() override
    {
        test::tolerateDiagnostic("Failed to get the button definition of");
        QtWindow::Hosting hosting;
        hosting.makeTitleBar = &WindowTitleBar::make;
        // setHosting returns the hosting it replaces, which is kept for TearDown.
        m_previousHosting = QtWindow::setHosting(hosting);
        window = new QtWindow(nullptr, false, QtWindow::eVerticalLayout);
        bar = window->addWindowTitleBar(
            L"DesktopWindowTitleBar", WindowTitleBar::defaultConfig, true, WindowTitleBar::defaultFixedHeight);
        ASSERT_TRUE(bar);
        auto* body = new QWidget;
        body->setAutoFillBackground(true);
        window->layout()->addWidget(body);
        window->setGeometry(QRect(QPoint(200, 150), QSize(900, 500)));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        moveTo(window->geometry().center());
    }
    void TearDown() override
    {
        // The window goes while its own hosting is still installed. The QPointer is null if the
        // window has already been destroyed, and deleting null does nothing.
        delete window;
        QtWindow::setHosting(std::move(m_previousHosting));
    }

    // Looks two levels down, at the children of the toolbar's contents, for an item whose user
    // data is a std::wstring equal to the key. Items with other user data are passed over, and
    // null means that none matched.
    ButtonEx* button(const wchar_t* key) const
    {
        for (Item* content : bar->rawToolbar()->rawContents())
            for (Item* item : content->children())
                if (const std::wstring* bound = item->userData().tryCast<std::wstring>(); bound && *bound == key)
                    return itemCast<ButtonEx>(item);
        return nullptr;
    }
    // An ASSERT that fails here leaves this helper only, and the calling test runs on.
    void clickOn(const wchar_t* key)
    {
        auto* widget = dynamic_cast<QWidget*>(static_cast<Item*>(button(key))->getQtItem());
        ASSERT_TRUE(widget) << QString::fromWCharArray(key).toStdString();
        moveTo(widget->mapToGlobal(widget->rect().center()));
        pointer({QStringLiteral("click"), QStringLiteral("1")});
    }

    test::ScopedPalette m_palette {ETheme::Light};
    QPointer<QtWindow> window;
    WindowTitleBar* bar = nullptr;
    QtWindow::Hosting m_previousHosting;
};

TEST_F(WindowTitleBarButtons, MaximiseRestoreMinimiseAndCloseTheWindow)
{
    clickOn(L"toviMaximizeRestoreWindow");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }));
    // The tooltip names what the next click does: restore while the window is maximised, maximise
    // once it is back to normal.
    EXPECT_EQ(button(L"toviMaximizeRestoreWindow")->info()->tooltip(), L"恢复");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == window->screen()->availableGeometry(); }));
    screenshot("window-title-bar-maximised");

    clickOn(L"toviMaximizeRestoreWindow");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isMaximized(); }));
    EXPECT_EQ(button(L"toviMaximizeRestoreWindow")->info()->tooltip(), L"最大化");
    // The buttons move back with the window's right edge.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == QRect(QPoint(200, 150), QSize(900, 500)); }));

    clickOn(L"toviMinimizeWindow");
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMinimized(); }));
    window->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    moveTo(window->geometry().center());

    clickOn(L"toviCloseWindow");
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isVisible(); }));
}

TEST_F(WindowTitleBarButtons, ADoubleClickOnTheTitleMaximisesAndRestoresTheWindow)
{
    bar->setWindowTitle(L"Plan");
    const QPoint onTitle = window->geometry().topLeft() + QPoint(window->width() / 2, 14);
    // The bar must report this point as blank even with a title set, or the double click would
    // belong to an item there.
    ASSERT_TRUE(bar->hasNothingAt(onTitle.x(), onTitle.y()));
    doubleClickAt(onTitle);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }));
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == window->screen()->availableGeometry(); }));
    // The point is worked out again because the maximised window has another corner and another
    // width.
    doubleClickAt(window->geometry().topLeft() + QPoint(window->width() / 2, 14));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !window->isMaximized(); }));
}

}  // namespace
