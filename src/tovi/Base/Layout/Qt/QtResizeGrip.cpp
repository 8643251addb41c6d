#include <tovi/Base/Layout/Qt/QtResizeGrip.h>

#include <QEvent>
#include <QMouseEvent>
#include <QResizeEvent>

#include <algorithm>

namespace tovi {

namespace {
constexpr int kDragThreshold = 2;
const QString kGripPicture = QStringLiteral(":/images/Resize/32x32.png");
}  // namespace

QtResizeGrip::QtResizeGrip(QWidget* parent) : QLabel(parent)
{
    parent->installEventFilter(this);
    setObjectName(QStringLiteral("tovi::QtResizeGrip"));
    setPixmap(QPixmap(kGripPicture).scaled(kSide, kSide, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    setFixedSize(kSide, kSide);
}

bool QtResizeGrip::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()) {
        if (event->type() == QEvent::ChildAdded) {
            raise();
        } else if (event->type() == QEvent::Resize) {
            const QSize size = static_cast<QResizeEvent*>(event)->size();
            move(size.width() - width(), size.height() - height());
            raise();
        }
    }
    return QLabel::eventFilter(watched, event);
}

void QtResizeGrip::mousePressEvent(QMouseEvent* event)
{
    QLabel::mousePressEvent(event);
    m_pressed = true;
    m_lastGlobalPos = event->globalPos();
}

void QtResizeGrip::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    m_pressed = false;
}

void QtResizeGrip::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    if (!m_pressed)
        return;
    const QPoint delta = event->globalPos() - m_lastGlobalPos;
    if (delta.manhattanLength() <= kDragThreshold)
        return;
    m_lastGlobalPos = event->globalPos();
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
    m_pressed = true;
    m_lastGlobalPos = event->globalPos();
    event->accept();
}

void QtResizeEdge::mouseReleaseEvent(QMouseEvent* event)
{
    m_pressed = false;
    event->accept();
}

void QtResizeEdge::mouseMoveEvent(QMouseEvent* event)
{
    event->accept();
    if (!m_pressed)
        return;
    QPoint delta = event->globalPos() - m_lastGlobalPos;
    if (m_side == ESide::Bottom)
        delta.setX(0);
    else
        delta.setY(0);
    if (delta.manhattanLength() <= kDragThreshold)
        return;
    m_lastGlobalPos = event->globalPos();
    emit onDraggedAndMoved(delta.x(), delta.y());
}

}  // namespace tovi
