/*
 * Turns mouse drags on a corner grip and on edge strips into signals that carry pixel steps; the
 * receiver does the resizing. Each widget feeds global pointer positions to a ResizeDrag of its
 * own: a press sets the reference point, a move asks for the step, a release ends the drag. Each
 * also filters its parent's events, to stay at the parent's border and above its other children.
 */
#include <tovi/Base/Layout/Qt/QtResizeGrip.h>

#include <QEvent>
#include <QMouseEvent>
#include <QResizeEvent>

#include <algorithm>

namespace tovi {

namespace {
// Compared with |dx| + |dy|: a step of (1, 1) is held back, (2, 1) is reported.
constexpr int kDragThreshold = 2;
const QString kGripPicture = QStringLiteral(":/images/Resize/32x32.png");
}  // namespace

QtResizeGrip::QtResizeGrip(QWidget* parent) : QLabel(parent)
{
    // The parent must not be null. The grip gets its place from the parent's resize events alone,
    // so it lies at the top-left until the first one.
    parent->installEventFilter(this);
    setObjectName(QStringLiteral("tovi::QtResizeGrip"));
    setPixmap(QPixmap(kGripPicture).scaled(kSide, kSide, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    setFixedSize(kSide, kSide);
}

bool QtResizeGrip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        // A child added later would otherwise lie above the grip and take its mouse events.
        if (event->type() == QEvent::ChildAdded) {
            raise();
        } else if (event->type() == QEvent::Resize) {
            const QSize size = static_cast<QResizeEvent*>(event)->size();
            // In a parent of 300 x 200 the grip goes to (284, 184).
            move(size.width() - width(), size.height() - height());
            raise();
        }
    }
    return QLabel::eventFilter(watched, event);
}

// Positions are global because the widget itself moves while its parent is resized, which would
// distort local ones.
void ResizeDrag::press(const QPoint& globalPos)
{
    m_pressed = true;
    m_lastGlobalPos = globalPos;
}

QPoint ResizeDrag::moveTo(const QPoint& globalPos, const QPoint& keep)
{
    if (!m_pressed)
        return {};
    const QPoint moved = globalPos - m_lastGlobalPos;
    const QPoint delta(moved.x() * keep.x(), moved.y() * keep.y());
    if (delta.manhattanLength() <= kDragThreshold)
        return {};
    // The reference moves only when a step is reported: from x = 100, moves to 101 and 102 give
    // nothing, and 103 gives a step of 3.
    m_lastGlobalPos = globalPos;
    return delta;
}

void QtResizeGrip::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    m_drag.press(event->globalPos());
}

void QtResizeGrip::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    m_drag.release();
}

void QtResizeGrip::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    if (const QPoint delta = m_drag.moveTo(event->globalPos()); !delta.isNull())
        emit onDraggedAndMoved(delta.x(), delta.y());
}

void QtResizeGrip::enterEvent(QEvent* event)
{
    QLabel::enterEvent(event);
    setCursor(Qt::SizeFDiagCursor);
}

void QtResizeGrip::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    unsetCursor();
}

QtResizeEdge::QtResizeEdge(QWidget* parent, ESide side) : QWidget(parent), m_side(side)
{
    parent->installEventFilter(this);
    setObjectName(QStringLiteral("tovi::QtResizeEdge"));
    setCursor(side == ESide::Bottom ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    // Placed at once, without waiting for a resize of the parent.
    follow(parent->size());
}

bool QtResizeEdge::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        if (event->type() == QEvent::ChildAdded) {
            raise();
        } else if (event->type() == QEvent::Resize) {
            follow(static_cast<QResizeEvent*>(event)->size());
            raise();
        }
    }
    return QWidget::eventFilter(watched, event);
}

void QtResizeEdge::follow(const QSize& size)
{
    // In a parent of 300 x 200 the side strips are 184 high and the bottom strip is 284 wide. A
    // parent shorter than the grip gives a negative length, which is cut to 0 below.
    const int along = (m_side == ESide::Bottom ? size.width() : size.height()) - QtResizeGrip::kSide;
    switch (m_side) {
    case ESide::Left:
        setGeometry(0, 0, kThickness, std::max(0, along));
        break;
    case ESide::Right:
        setGeometry(size.width() - kThickness, 0, kThickness, std::max(0, along));
        break;
    case ESide::Bottom:
        setGeometry(0, size.height() - kThickness, std::max(0, along), kThickness);
        break;
    }
}

void QtResizeEdge::mousePressEvent(QMouseEvent* event)
{
    m_drag.press(event->globalPos());
    // Accepted, so that the press does not travel on to the parent as well.
    event->accept();
}

void QtResizeEdge::mouseReleaseEvent(QMouseEvent* event)
{
    m_drag.release();
    event->accept();
}

void QtResizeEdge::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    const QPoint keep = m_side == ESide::Bottom ? QPoint(0, 1) : QPoint(1, 0);
    if (const QPoint delta = m_drag.moveTo(event->globalPos(), keep); !delta.isNull())
        emit onDraggedAndMoved(delta.x(), delta.y());
}

}  // namespace tovi
