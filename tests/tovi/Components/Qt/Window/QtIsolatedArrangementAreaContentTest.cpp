#include "support/Diagnostics.h"

#include <tovi/Components/Qt/Window/QtIsolatedArrangementAreaContent.h>
#include <tovi/Components/Qt/Window/QtWindow.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QRect>

namespace tovi::test {
namespace {

/// Makes isolated windows above `mainWindow` while it lives, and none once it has gone.
class MainWindowHosting {
public:
    explicit MainWindowHosting(QWidget* mainWindow) : m_mainWindow(mainWindow)
    {
        QtWindow::Hosting hosting;
        hosting.mainWindow = [this]() -> QWidget* { return m_mainWindow.data(); };
        m_previous = QtWindow::setHosting(std::move(hosting));
    }
    ~MainWindowHosting() { QtWindow::setHosting(std::move(m_previous)); }
    MainWindowHosting(const MainWindowHosting&) = delete;
    MainWindowHosting& operator=(const MainWindowHosting&) = delete;

private:
    QPointer<QWidget> m_mainWindow;
    QtWindow::Hosting m_previous;
};

TEST(QtIsolatedArrangementAreaContent, AWindowThatWentWithTheMainWindowIsLeftAloneAfterwards)
{
    for (const bool discarded : {true, false}) {
        SCOPED_TRACE(discarded ? "discarded" : "deleted");
        auto* mainWindow = new QWidget;
        MainWindowHosting hosting(mainWindow);
        tolerateDiagnostic("does not support propagateSizeHints()");
        // Without an isolated content to feed, the shell's own events warn and change nothing.
        tolerateDiagnostic("Failed to get the IsolatedArrangementArea object!");
        auto* shell = new QtIsolatedArrangementAreaContent(nullptr, nullptr);
        QPointer<QWidget> widget(shell);
        QPointer<QtWindow> window = shell->window();
        ASSERT_TRUE(window);
        ASSERT_EQ(window->parentWidget(), mainWindow);
        window->show();

        // At shut-down the host may delete its main window before the layout retires its windows.
        TOVI_EXPECT_WARNING("The QtWindow's user should be nullptr!");
        delete mainWindow;
        ASSERT_TRUE(window.isNull());
        EXPECT_FALSE(shell->hasWindow());
        EXPECT_EQ(shell->window(), nullptr);
        shell->setWindowVisible(true);
        shell->setWindowTitle(L"Section");
        shell->placeWindowInTile(QRect(0, 0, 800, 600), QRect(0, 0, 400, 300));
        if (discarded) {
            shell->discard();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(widget.isNull());
        } else {
            TOVI_EXPECT_WARNING("Forgot to call discard()!");
            delete shell;
        }
    }
}

}  // namespace
}  // namespace tovi::test
