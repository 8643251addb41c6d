#include "QtButtonLabel.h"

#include <QFontMetricsF>
#include <QResizeEvent>
#include <QtMath>

namespace tovi {

QtButtonLabel::QtButtonLabel()
{
    setTextFormat(Qt::PlainText);
}

void QtButtonLabel::setText(const QString& text)
{
    if (text == m_fullText && QLabel::text() == text)
        return;
    m_fullText = text;
    QLabel::setText(text);
    updateGeometry();
}

void QtButtonLabel::setMaxTextWidth(int width)
{
    m_maxTextWidth = width;
    adjustSize();
}

QSize QtButtonLabel::sizeHint() const
{
    const QMargins margins = contentsMargins();
    // Eliding measures in fractions of a pixel: a width rounded down would cut the last letters.
    int width = qCeil(QFontMetricsF(font()).horizontalAdvance(m_fullText)) + 1;
    if (m_maxTextWidth >= 0)
        width = qMin(width, m_maxTextWidth);
    const int extra = margins.left() + margins.right() + 2 * qMax(indent(), 0);
    return QSize(width + extra, QLabel::sizeHint().height());
}

QSize QtButtonLabel::minimumSizeHint() const
{
    return QSize(0, QLabel::minimumSizeHint().height());
}

void QtButtonLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    const int room = event->size().width() - qMax(indent(), 0);
    elide(m_maxTextWidth >= 0 ? qMin(m_maxTextWidth, room) : room);
}

void QtButtonLabel::elide(int width)
{
    const QString shown = fontMetrics().elidedText(m_fullText, Qt::ElideRight, qMax(width, 0));
    if (shown != QLabel::text())
        QLabel::setText(shown);
}

}  // namespace tovi
