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
    m_measuredWidth = -1;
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
    int width = qCeil(fullTextWidth()) + 1;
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

qreal QtButtonLabel::fullTextWidth() const
{
    // Shaping a caption costs more than the rest of a layout pass; sizes and resizes ask often.
    if (m_measuredWidth < 0 || m_measuredFont != font() || m_measuredDpi != logicalDpiY()) {
        m_measuredFont = font();
        m_measuredDpi = logicalDpiY();
        m_measuredWidth = QFontMetricsF(m_measuredFont).horizontalAdvance(m_fullText);
    }
    return m_measuredWidth;
}

void QtButtonLabel::elide(int width)
{
    width = qMax(width, 0);
    // A caption that fits shows whole, which is what eliding answers then, without shaping it
    // again. A text of several variants (separated by U+009C) is left to the eliding.
    const bool fits = fullTextWidth() <= width && !m_fullText.contains(QChar(0x9c));
    const QString shown = fits ? m_fullText : fontMetrics().elidedText(m_fullText, Qt::ElideRight, width);
    if (shown != QLabel::text())
        QLabel::setText(shown);
}

}  // namespace tovi
