/*
 * Paints a message and a progress bar over the start-up picture, each setter storing its value and
 * repainting at once. While it lives it is the registered application object; the destructor puts
 * the previous one back.
 */
#include "Splash.h"

#include <QApplication>
#include <QPainter>

namespace {
const QColor kText(245, 247, 250);
const QColor kTrack(255, 255, 255, 60);
const QColor kBar(64, 148, 255);
constexpr int kBarHeight = 4;
constexpr int kSide = 520;
}  // namespace

// The picture is fitted into a 520 pixel square with its proportions kept: 1040 x 520 becomes 520
// x 260.
Splash::Splash(const QPixmap& picture)
    : QSplashScreen(picture.scaled(kSide, kSide, Qt::KeepAspectRatio, Qt::SmoothTransformation)),
      m_previous(plix::IApplication::Set(this))
{
}

Splash::~Splash()
{
    plix::IApplication::Set(m_previous);
}

void Splash::SetProgressValue(int value)
{
    m_progress = value;
    repaint();
    QApplication::processEvents();
}

void Splash::SetMessage(const std::wstring& message)
{
    m_message = QString::fromStdWString(message);
    repaint();
}

void Splash::drawContents(QPainter* painter)
{
    const QRect area = rect().adjusted(32, 0, -32, -36);
    painter->setPen(kText);
    painter->drawText(
        QRect(area.left(), area.bottom() - 24, area.width(), 20), Qt::AlignLeft | Qt::TextSingleLine, m_message);
    const QRect track(area.left(), area.bottom(), area.width(), kBarHeight);
    painter->fillRect(track, kTrack);
    // Multiplies before dividing, as integer division would otherwise give 0 below 100: a 456
    // pixel track at 50 fills 228.
    painter->fillRect(QRect(track.topLeft(), QSize(track.width() * m_progress / 100, kBarHeight)), kBar);
}
