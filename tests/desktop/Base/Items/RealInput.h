#pragma once

#include <QProcess>
#include <QStringList>
#include <QTest>
#include <QWidget>

namespace tovi::test {

/// Runs one xdotool command line ("mousemove 10 10 mousedown 1 ...") while the event loop
/// keeps running, so that the application sees each step as it happens.
inline bool xdo(const QString& commands)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), commands.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    const bool finished = QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000);
    return finished && process.exitCode() == 0;
}

/// "X Y" of a point of `widget` on the screen.
inline QString screenPoint(const QWidget* widget, QPoint point)
{
    const QPoint global = widget->mapToGlobal(point);
    return QStringLiteral("%1 %2").arg(global.x()).arg(global.y());
}

inline QString centreOf(const QWidget* widget)
{
    return screenPoint(widget, widget->rect().center());
}

}  // namespace tovi::test
