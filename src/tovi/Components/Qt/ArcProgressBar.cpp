/*
 * Paints a translucent disc, a grey ring over it, and then either the blue arc with its percentage
 * or the caption. The sizes are settled at construction, so setValue is what changes the picture
 * later: it stores the clamped value and asks for a repaint, and paintEvent reads it back.
 */
#include <tovi/Components/Qt/ArcProgressBar.h>

#include <algorithm>

namespace drox {

namespace {
constexpr int kMinimumDiameter = 4;
constexpr int kMinimumRingWidth = 2;
constexpr int kTwelveOClock = 90 * 16;
constexpr int kFullCircle = 360 * 16;
// Qt measures arcs in sixteenths of a degree and counts negative spans clockwise, so 25 percent
// spans 25 * -57.6 = -1440, a quarter turn.
constexpr double kSpanPerPercent = -57.6;
constexpr int kDiscAlpha = 160;
const QColor kDiscColor(255, 255, 255, kDiscAlpha);
const QColor kRingColor(205, 205, 205, 255);
const QColor kArcColor(0, 145, 255, 255);
}  // namespace

ArcProgressBar::ArcProgressBar(int size, int width, QWidget* parent, const QString& caption)
    : QWidget(parent),
      m_diameter(size > kMinimumDiameter ? size : kMinimumDiameter),
      m_ringWidth(width > kMinimumRingWidth ? width : kMinimumRingWidth),
      m_caption(caption)
{
    setFixedSize(size, size);
}

ArcProgressBar::~ArcProgressBar() = default;

void ArcProgressBar::setValue(int value)
{
    value = std::clamp(value, kNoProgress, 100);
    if (value == m_value)
        return;
    m_value = value;
    update();
}

void ArcProgressBar::paintEvent(QPaintEvent*)
{
    if (!isVisible())
        return;
    m_painter.begin(this);
    // Qt folds the old high-quality hint into plain antialiasing.
    m_painter.setRenderHint(QPainter::Antialiasing);

    const int half = m_diameter >> 1;
    // The pen alone fills the disc: at diameter 40 it is 20 wide on a circle of radius 10, so it
    // covers radius 0 to 20.
    m_painter.setPen(QPen(kDiscColor, half));
    m_painter.drawEllipse(half >> 1, half >> 1, half, half);

    // Half the pen lies outside the arc's path, so the square shrinks to keep the ring inside the
    // widget.
    const int inset = m_ringWidth >> 1;
    const int side = m_diameter - m_ringWidth;
    const QRect square(inset, inset, side, side);
    QPen ring(kRingColor, static_cast<qreal>(m_ringWidth), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    m_painter.setPen(ring);
    m_painter.drawArc(square, kTwelveOClock, kFullCircle);

    if (m_value != kNoProgress) {
        ring.setColor(kArcColor);
        m_painter.setPen(ring);
        m_painter.drawArc(square, kTwelveOClock, static_cast<int>(m_value * kSpanPerPercent));
        m_painter.drawText(square, Qt::AlignCenter, QString::number(m_value) + QLatin1Char('%'));
    } else if (!m_caption.isEmpty()) {
        m_painter.setPen(Qt::black);
        m_painter.drawText(square, Qt::AlignCenter, m_caption);
    }
    // The painter is a member, so nothing ends it on return; Qt needs it ended before the paint
    // event is over.
    m_painter.end();
}

}  // namespace drox
