#include <tovi/Base/Layout/Qt/QtResizeGrip.h>

#include <QEvent>
#include <QMouseEvent>
#include <QResizeEvent>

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

}  // namespace tovi
