/*
 * Moves a native widget between two host windows through a QtNativeWidgetShell and checks on the
 * screen that it still draws. One test uses a widget that a renderer of its own draws into, the
 * other a widget painted by Qt. Both make a shell, migrate to the first host, leave it, migrate to
 * the second, leave that and drop the shell. The outcome is read from screen pixels against the
 * hosts' blue, so a window that is there but draws nothing fails.
 */
#include "support/RealInput.h"
#include "support/Wait.h"

#include <tovi/Components/Qt/QtNativeWidgetShell.h>

#include <gtest/gtest.h>

#include <QBackingStore>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace tovi {
namespace {

/// A widget whose native window its own renderer draws into, as a host's viewport is drawn.
class RenderedWidget : public QWidget {
public:
    RenderedWidget()
    {
        setAttribute(Qt::WA_NativeWindow);
        // Asking for the id creates the native window at once, so windowHandle() has a window to
        // give before the widget is ever shown.
        winId();
    }

    /// Fills the native window with `colour`, past Qt's painting of the widget.
    void render(const QColor& colour)
    {
        QWindow* window = windowHandle();
        // A backing store belongs to one window, so it is made anew if the widget has been given
        // another.
        if (!m_store || m_store->window() != window)
            m_store = std::make_unique<QBackingStore>(window);
        const QRect all(QPoint(), window->size());
        m_store->resize(window->size());
        m_store->beginPaint(all);
        QPainter painter(m_store->paintDevice());
        painter.fillRect(all, colour);
        // The painter has to be finished before endPaint(); flush() then brings the picture to the
        // window.
        painter.end();
        m_store->endPaint();
        m_store->flush(all);
    }

private:
    std::unique_ptr<QBackingStore> m_store;
};

/// A native widget that Qt paints, as most of a host's widgets are painted.
class PaintedWidget : public QWidget {
public:
    PaintedWidget()
    {
        setAttribute(Qt::WA_NativeWindow);
        winId();
    }
    void setColour(const QColor& colour)
    {
        m_colour = colour;
        update();
    }

    int presses = 0;

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), m_colour); }
    void mousePressEvent(QMouseEvent*) override { ++presses; }

private:
    // The second test expects this yellow in the first host before it sets any colour.
    QColor m_colour = Qt::yellow;
};

/// The colour on the screen at the centre of `widget`.
QColor shownAt(const QWidget& widget)
{
    // Reads a single pixel of the screen as the user sees it, so a window lying over the centre
    // would be read instead.
    const QPoint centre = widget.mapToGlobal(widget.rect().center());
    return QGuiApplication::primaryScreen()->grabWindow(0, centre.x(), centre.y(), 1, 1).toImage().pixelColor(0, 0);
}

TEST(NativeWidgetShellOnADesktop, ANativeWindowMovedToAnotherHostStillDraws)
{
    QWidget first;
    first.setGeometry(100, 100, 300, 200);
    QWidget second;
    second.setGeometry(500, 100, 320, 240);
    // The hosts stand apart, the first from x = 100 to 400 and the second from 500, so neither
    // hides the other's centre.
    for (QWidget* host : {&first, &second}) {
        host->setStyleSheet(QStringLiteral("background: #2050f0;"));
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host));
    }

    // The pointer turns null if the widget is deleted, which is how the end of the test sees that
    // the shell has left it to the caller.
    QPointer<RenderedWidget> native = new RenderedWidget;
    plix::OwnerPtr<QtNativeWidgetShell> shell = QtNativeWidgetShell::make(native);
    ASSERT_TRUE(shell);
    QWindow* window = native->windowHandle();
    shell->migrateTo(&first);
    // What is drawn into a window that is not exposed need not reach the screen, so each render()
    // waits for this.
    TOVI_WAIT_OR_STOP(window->isExposed());
    native->render(Qt::yellow);
    TOVI_WAIT_FOR(shownAt(first) == QColor(Qt::yellow));

    shell->leaveFrom(&first);
    shell->migrateTo(&second);
    EXPECT_EQ(native->windowHandle(), window) << "the same native window";
    TOVI_WAIT_OR_STOP(window->isExposed());
    // The native window has taken the size of the second host, no longer that of the first.
    EXPECT_EQ(window->size(), QSize(320, 240));
    native->render(Qt::red);
    TOVI_WAIT_FOR(shownAt(second) == QColor(Qt::red));
    TOVI_WAIT_FOR(shownAt(first) == QColor(0x20, 0x50, 0xf0)) << "and gone from the first host";

    shell->leaveFrom(&second);
    shell.reset();
    EXPECT_TRUE(native);
    delete native.data();
}

TEST(NativeWidgetShellOnADesktop, AQtPaintedNativeWidgetPaintsItselfInEachHostAndKeepsRepainting)
{
    QWidget first;
    first.setGeometry(100, 100, 300, 200);
    QWidget second;
    second.setGeometry(500, 100, 320, 240);
    for (QWidget* host : {&first, &second}) {
        host->setStyleSheet(QStringLiteral("background: #2050f0;"));
        host->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(host));
    }

    QPointer<PaintedWidget> native = new PaintedWidget;
    plix::OwnerPtr<QtNativeWidgetShell> shell = QtNativeWidgetShell::make(native);
    ASSERT_TRUE(shell);
    shell->migrateTo(&first);
    TOVI_WAIT_FOR(shownAt(first) == QColor(Qt::yellow));
    native->setColour(Qt::green);
    TOVI_WAIT_FOR(shownAt(first) == QColor(Qt::green)) << "an update repaints it";

    shell->leaveFrom(&first);
    shell->migrateTo(&second);
    native->setColour(Qt::red);
    TOVI_WAIT_FOR(shownAt(second) == QColor(Qt::red));
    TOVI_WAIT_FOR(shownAt(first) == QColor(0x20, 0x50, 0xf0)) << "and gone from the first host";
    // The click goes to the centre of the host, and the widget's own count shows that it arrived
    // there and not at the host behind it.
    test::input::moveTo(second.mapToGlobal(second.rect().center()));
    test::input::pointer({QStringLiteral("click"), QStringLiteral("1")});
    TOVI_WAIT_FOR(native->presses == 1) << "and it takes the pointer there";

    shell->leaveFrom(&second);
    shell.reset();
    EXPECT_TRUE(native);
    delete native.data();
}

}  // namespace
}  // namespace tovi
