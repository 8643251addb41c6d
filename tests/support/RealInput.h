#pragma once

#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QWidget>

/// Real pointer input through the X server, for tests under a window manager.
namespace tovi::test::input {

/// Runs one xdotool command.
inline void pointer(const QStringList& arguments)
{
    ASSERT_EQ(QProcess::execute(QStringLiteral("xdotool"), arguments), 0) << arguments.join(' ').toStdString();
}

inline void moveTo(const QPoint& point)
{
    pointer({QStringLiteral("mousemove"), QString::number(point.x()), QString::number(point.y())});
}

/// Presses at `from`, moves in steps to `to` and releases there.
inline void drag(const QPoint& from, const QPoint& to)
{
    moveTo(from);
    pointer({QStringLiteral("mousedown"), QStringLiteral("1")});
    for (int step = 1; step <= 4; ++step)
        moveTo(from + (to - from) * step / 4);
    pointer({QStringLiteral("mouseup"), QStringLiteral("1")});
}

inline void doubleClickAt(const QPoint& point)
{
    moveTo(point);
    pointer({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"), QStringLiteral("--delay"),
        QStringLiteral("80"), QStringLiteral("1")});
}

/// Where the X server has a top-level window, whatever Qt believes.
inline QPoint windowPosition(const QWidget& window)
{
    QProcess xdotool;
    xdotool.start(QStringLiteral("xdotool"),
        {QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QString::number(window.winId())});
    if (!xdotool.waitForFinished())
        return {};
    QPoint position;
    for (const QByteArray& line : xdotool.readAllStandardOutput().split('\n')) {
        if (line.startsWith("X="))
            position.setX(line.mid(2).toInt());
        else if (line.startsWith("Y="))
            position.setY(line.mid(2).toInt());
    }
    return position;
}

/// Keeps a picture of the whole screen when TOVI_SCREENSHOTS names a folder.
inline void screenshot(const char* name)
{
    const QString folder = qEnvironmentVariable("TOVI_SCREENSHOTS");
    if (folder.isEmpty())
        return;
    QCoreApplication::processEvents();
    QGuiApplication::primaryScreen()->grabWindow(0).save(folder + '/' + QLatin1String(name) + ".png");
}

inline Qt::CursorShape shownCursor()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

}  // namespace tovi::test::input
