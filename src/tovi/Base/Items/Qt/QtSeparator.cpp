/*
 * Draws a horizontal or vertical line whose two colours are composed into one style sheet at once
 * but put on the widget through m_look, which can hold them back until the line is shown.
 */
#include <tovi/Base/Items/Qt/QtSeparator.h>

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/Check.h>

namespace tovi {

QtSeparator::QtSeparator(Direction direction, int lineWidth, QWidget* parent) : QFrame(parent)
{
    switch (direction) {
    case Direction::Horizontal:
        setFrameShape(QFrame::HLine);
        break;
    case Direction::Vertical:
        setFrameShape(QFrame::VLine);
        break;
    default:
        TOVI_FAIL();
    }
    setLineWidth(lineWidth);
    setFrameShadow(QFrame::Sunken);
}

void QtSeparator::setSeparatorColor(const Color& first, const Color& second)
{
    static const QString sheet = QStringLiteral("QFrame{border: 1px solid %1;}QFrame{background-color: %2;}");
    m_sheet = sheet.arg(QString::fromStdString(first.hex(true)), QString::fromStdString(second.hex(true)));
    // m_sheet is stored before the request because applyColors reads it whenever it runs; after
    // several changes on a hidden line only the last is applied.
    m_look.request(*this, [this] { applyColors(); });
}

void QtSeparator::applyColors()
{
    if (styleSheet() != m_sheet)
        setStyleSheet(m_sheet);
}

bool QtSeparator::event(QEvent* event)
{
    m_look.onEvent(*this, event, [this] { applyColors(); });
    return QFrame::event(event);
}

}  // namespace tovi
