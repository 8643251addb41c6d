/*
 * Shows one tip: a frameless, see-through window with a caption, an optional icon and an optional
 * arrow. The constructor builds the contents and timers, `start` begins the delay, and
 * `showQtBalloon` sizes, places and shows the window unless an open popup or a held-back area
 * forbids it. Meanwhile an application-wide event filter takes the tip away when a popup opens or
 * the pointer leaves the anchor. `retire` ends the widget for good, while `hideQtBalloon` only
 * takes it off the screen.
 */
#include "QtBalloon.h"

#include <tovi/Base/BaseUtil/ApplicationFilter.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/TrashBin/QtDeferredDelete.h>
#include <tovi/Util/ItemPositionCalculator.h>

#include <plix/Composition.h>

#include <QApplication>
#include <QCursor>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTimer>

#include <algorithm>

namespace tovi {

namespace {

constexpr int kMaximumWidth = 151;
constexpr int kCornerRadius = 4;
constexpr int kIconSpacing = 4;
constexpr int kCaptionPixelSize = 12;
// The body is pale in both themes, so the caption keeps one dark colour.
const char* const kCaptionStyle = "QLabel{color:#1F2329;background:transparent;}";

const QColor kTipBrush(255, 255, 195, 255);
// Alpha 204 of 255 is 80 percent, so what lies behind a plain tip shines through.
const QColor kPlainBrush(255, 255, 255, 204);
const QColor kPlainOutline(250, 250, 250, 255);
const QColor kShadow(0, 0, 0, 12);

bool isHorizontalEdge(unsigned char placement)
{
    return placement == Balloon::Above || placement == Balloon::Below;
}

QColor toQColor(const Color& color)
{
    return QColor(color.red(), color.green(), color.blue(), color.alpha());
}

}  // namespace

// A timer is made only for a positive duration. The other methods test the pointers: no show timer
// means the tip appears at once, no hide timer means it stays until something hides it.
QtBalloon::QtBalloon(const Balloon& balloon)
    : QWidget(nullptr, Qt::ToolTip | Qt::FramelessWindowHint), m_balloon(balloon)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setMaximumWidth(kMaximumWidth);
    buildContents();

    if (m_balloon.delayToShow() > 0) {
        m_showTimer = new QTimer(this);
        m_showTimer->setSingleShot(true);
        m_showTimer->setInterval(m_balloon.delayToShow());
        connect(m_showTimer, &QTimer::timeout, this, &QtBalloon::showQtBalloon);
    }
    if (m_balloon.showHowLong() > 0) {
        m_hideTimer = new QTimer(this);
        m_hideTimer->setSingleShot(true);
        m_hideTimer->setInterval(m_balloon.showHowLong());
        connect(m_hideTimer, &QTimer::timeout, this, &QtBalloon::hideQtBalloon);
    }
}

void QtBalloon::buildContents()
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(20, 18, 20, 18);
    layout->setSpacing(0);
    // The width left for the caption: 151 - 20 - 20 = 111 without an icon. A 16-pixel icon takes
    // 16 + 4 more and leaves 91.
    int room = kMaximumWidth - layout->contentsMargins().left() - layout->contentsMargins().right();
    if (!m_balloon.icon().empty()) {
        layout->setSpacing(kIconSpacing);
        auto* icon = new QLabel(this);
        icon->setPixmap(QPixmap(QString::fromStdWString(m_balloon.icon())));
        layout->addWidget(icon, 0, Qt::AlignTop);
        room -= icon->sizeHint().width() + kIconSpacing;
    }
    auto* caption = new QLabel(this);
    QFont font;
    font.setPixelSize(kCaptionPixelSize);
    caption->setFont(font);
    caption->setTextFormat(Qt::PlainText);
    caption->setStyleSheet(QString::fromLatin1(kCaptionStyle));
    caption->setText(QString::fromStdWString(m_balloon.caption()));
    // A caption too long for the tip's greatest width goes on over more lines, never cut off; a
    // shorter one keeps its one line.
    if (caption->sizeHint().width() > room) {
        caption->setWordWrap(true);
        // The fixed width lets `adjustSize` work out the height of the wrapped lines. The lower
        // bound of 1 matters when a wide icon has used up the room and `room` is zero or negative.
        caption->setFixedWidth(std::max(room, 1));
    }
    caption->adjustSize();
    layout->addWidget(caption, 0);
}

QRect QtBalloon::anchor() const
{
    const Planet& planet = m_balloon.planet();
    return QRect(planet.x, planet.y, planet.width, planet.height);
}

// Tests the anchor's centre only, so an anchor that sticks out of the window a little still counts
// as inside.
bool QtBalloon::anchoredIn(const QWidget& window) const
{
    return window.frameGeometry().contains(anchor().center());
}

void QtBalloon::start()
{
    // A tip that comes while the pointer is on its anchor is a hover tip: it goes when the pointer
    // leaves, also where the widget under the pointer was replaced and nobody reports a leave.
    m_followsPointer = anchor().contains(QCursor::pos());
    // Watching begins before the delay, so a popup that opens while the tip is still waiting
    // cancels it.
    watchForPopups(true);
    if (m_hideTimer)
        m_hideTimer->stop();
    if (m_showTimer)
        m_showTimer->start();
    else
        showQtBalloon();
}

// The timers stop before the deferred deletion; otherwise the show timer could bring the tip back
// while the widget waits to be deleted.
void QtBalloon::retire()
{
    watchForPopups(false);
    if (m_showTimer)
        m_showTimer->stop();
    if (m_hideTimer)
        m_hideTimer->stop();
    hide();
    deleteQtObjectLater(this);
}

// Sized and placed before it appears, so that it never shows at a wrong place first.
void QtBalloon::showQtBalloon()
{
    // Catches a popup that was already open, whose show event the filter may have missed. A tip
    // for an item inside that popup may still appear.
    if (const QWidget* popup = QApplication::activePopupWidget(); popup && !anchoredIn(*popup)) {
        hideQtBalloon();
        return;
    }
    // Has to come before the placement, which works from `width()` and `height()`.
    adjustSize();
    const Planet& planet = m_balloon.planet();
    ItemPositionContext context {
        planet.x, planet.y, planet.width, planet.height, m_balloon.placement(), width(), height()};
    int x = pos().x();
    int y = pos().y();
    ItemPositionCalculator(context).calculate(x, y);
    if (Balloon::heldBack(QRect(QPoint(x, y), size()), QRect(planet.x, planet.y, planet.width, planet.height))) {
        hideQtBalloon();
        return;
    }
    move(x, y);
    // Needs the final size, because the mask is cut from the body rectangle.
    maskWithoutCompositor();
    show();
    // Started only now, so the time on screen does not include the delay before it.
    if (m_hideTimer)
        m_hideTimer->start();
}

// Also cancels a tip that is still waiting. The widget itself lives on until its `Balloon` retires
// it.
void QtBalloon::hideQtBalloon()
{
    watchForPopups(false);
    if (m_showTimer)
        m_showTimer->stop();
    hide();
}

// The application is watched only while the tip is up or waiting to come up.
void QtBalloon::watchForPopups(bool watch)
{
    holdApplicationFilter(this, m_watching, watch);
}

bool QtBalloon::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // The application filter sees the tip's own show event too, which must not hide it. The
    // `isWidgetType` test makes the cast below valid, as windows that are not widgets send show
    // events as well.
    if (type == QEvent::Show && watched != this && watched->isWidgetType()) {
        const auto* widget = static_cast<QWidget*>(watched);
        // A popup that opens now is never the one the tip's anchor lies in, even where it
        // covers the anchor, as a combo box's list does.
        if (widget->isWindow() && widget->windowType() == Qt::Popup)
            hideQtBalloon();
    } else if (m_followsPointer
        && (type == QEvent::Enter || type == QEvent::Leave || type == QEvent::MouseMove || type == QEvent::HoverMove)
        && !anchor().contains(QCursor::pos())) {
        hideQtBalloon();
    }
    // The base returns false, so the event goes on to its receiver; the tip only listens.
    return QWidget::eventFilter(watched, event);
}

// Without a compositor the see-through band around the body would show black, so the window is
// cut to the body and its arrow.
void QtBalloon::maskWithoutCompositor()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb") || plix::IsCompositionEnabled())
        return;
    const QRect body = bodyOf(size());
    QPainterPath shape;
    shape.addRoundedRect(body, kCornerRadius, kCornerRadius);
    if (m_balloon.wantArrow()) {
        QPainterPath arrow;
        arrow.addPolygon(GetArrowShapePts(body, m_balloon.placement(), m_balloon.align(), m_balloon.showType()));
        // Joined into one outline, so that the window region covers the body and the arrow
        // together.
        shape = shape.united(arrow);
    }
    setMask(QRegion(shape.toFillPolygon().toPolygon()));
}

// The band is kept free on all four sides, whichever side the arrow is on. Arrows reach 12 pixels
// beyond the body, so a narrower band would cut off their tips.
QRect QtBalloon::bodyOf(const QSize& size)
{
    return QRect(kArrowBand, kArrowBand, size.width() - 2 * kArrowBand, size.height() - 2 * kArrowBand);
}

// Points 0 and 1 are the ends of the arrow's base, 20 pixels apart on the body's edge, and point 2
// is its tip, 12 pixels outside. `paintEvent` relies on this order. The placement names the side
// of the anchor the tip stands on, so the arrow sits on the opposite edge of the body: a tip above
// its anchor has the arrow at its bottom.
QPolygon QtBalloon::GetArrowShapePts(
    const QRect& body, unsigned char placement, unsigned char align, unsigned char showType)
{
    QPolygon triangle(3);  // three times (0, 0)
    QPoint edgeStart;
    QPoint edgeEnd;
    switch (placement) {
    case Balloon::Above:
        triangle.setPoint(1, 20, 0);
        triangle.setPoint(2, 10, 12);
        edgeStart = body.bottomLeft();
        edgeEnd = body.bottomRight();
        break;
    case Balloon::Right:
        triangle.setPoint(1, 0, 20);
        triangle.setPoint(2, -12, 10);
        edgeStart = body.topLeft();
        edgeEnd = body.bottomLeft();
        break;
    case Balloon::Below:
        triangle.setPoint(1, 20, 0);
        // A plain tip gets a symmetric arrow; otherwise the tip point stands straight above the
        // left end of the base.
        triangle.setPoint(2, showType == Balloon::Plain ? 10 : 0, -12);
        edgeStart = body.topLeft();
        edgeEnd = body.topRight();
        break;
    case Balloon::Left:
        triangle.setPoint(1, 0, 20);
        triangle.setPoint(2, 12, 10);
        edgeStart = body.topRight();
        edgeEnd = body.bottomRight();
        break;
    default:
        TOVI_WARN("不应该运行到这里");
        break;
    }

    QPoint offset;
    switch (align) {
    case Balloon::Centre:
        offset = QPoint(qRound((edgeStart.x() + edgeEnd.x()) * 0.5), qRound((edgeStart.y() + edgeEnd.y()) * 0.5));
        break;
    case Balloon::Start:
        // Starts the base 12 pixels from the corner, clear of the rounding: with a left edge at 30
        // it runs from 42 to 62.
        offset = isHorizontalEdge(placement) ? QPoint(edgeStart.x() + 12, edgeStart.y())
                                             : QPoint(edgeStart.x(), edgeStart.y() + 12);
        break;
    case Balloon::End:
        // 32 is the base of 20 plus the same gap of 12: with a right edge at 130 the base runs
        // from 98 to 118.
        offset = isHorizontalEdge(placement) ? QPoint(edgeEnd.x() - 32, edgeEnd.y())
                                             : QPoint(edgeEnd.x(), edgeEnd.y() - 32);
        break;
    default:
        break;
    }
    triangle.translate(offset);
    return triangle;
}

void QtBalloon::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The same body and arrow as in the mask, so that without a compositor the painting matches
    // the window's shape.
    const QRect body = bodyOf(size());
    const QPolygon arrow = GetArrowShapePts(body, m_balloon.placement(), m_balloon.align(), m_balloon.showType());

    if (m_balloon.showType() == Balloon::Tip) {
        painter.setPen(QPen(toQColor(Color::fromCode(ColorCode::Line01)), 1));
        painter.setBrush(kTipBrush);
        painter.drawRoundedRect(body, kCornerRadius, kCornerRadius);
        if (m_balloon.wantArrow() && arrow.point(0) != QPoint(0, 0)) {
            painter.drawPolygon(arrow);
            // Covers the body's border where the arrow joins it.
            painter.setPen(QPen(kTipBrush, 2));
            painter.drawLine(arrow.point(0), QPoint(arrow.point(1).x() - 2, arrow.point(1).y()));
        }
        return;
    }

    painter.setPen(Qt::NoPen);
    painter.setBrush(kPlainBrush);
    painter.drawRoundedRect(body, kCornerRadius, kCornerRadius);
    // Without an arrow a plain tip is just its filled body; the outline and the shadow below are
    // left out.
    if (!m_balloon.wantArrow())
        return;
    painter.drawPolygon(arrow);

    QPainterPath outline;
    outline.addRoundedRect(body, kCornerRadius, kCornerRadius);
    // Runs from one end of the base over the tip to the other and is not closed, so the arrow adds
    // no line of its own along the base.
    outline.moveTo(arrow.point(0));
    outline.lineTo(arrow.point(2));
    outline.lineTo(arrow.point(1));
    painter.setPen(QPen(kPlainOutline, 1));
    painter.drawPath(outline);

    painter.setPen(QPen(kShadow, 2));
    // The shadow lies 2 pixels outside the body, in the free band, and is shortened by 4 at both
    // ends to match the corner radius.
    painter.drawLine(body.left() + 4, body.bottom() + 2, body.right() - 4, body.bottom() + 2);
    painter.drawLine(body.right() + 2, body.top() + 4, body.right() + 2, body.bottom() - 4);
}

}  // namespace tovi
