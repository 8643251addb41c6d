/*
 * Computes a popup's corner one axis at a time: the first switch sets x, the second y. The axis of
 * the asked side may flip and record the new direction in the context, while the other is only
 * clamped. Because a flip stays in the context, a later call on the same context starts from the
 * flipped side.
 */
#include "ItemPositionCalculator.h"

#include <QGuiApplication>
#include <QRect>
#include <QScreen>

namespace tovi {

void ItemPositionCalculator::calculate(int& x, int& y)
{
    const QPoint corner(m_context.x, m_context.y);
    QScreen* screen = QGuiApplication::screenAt(corner);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    calculate(screen ? screen->geometry() : QRect(), x, y);
}

void ItemPositionCalculator::calculate(const QRect& screen, int& x, int& y)
{
    using Direction = ItemPositionContext::Direction;
    // The outputs may be the context's own x and y: every flip reads the anchor as it was given.
    const ItemPositionContext c = m_context;
    int& direction = m_context.direction;
    // One past the last pixel, so a popup may touch the edge: on a screen from 0 to 1920, x 1720
    // with width 200 ends at 1920 and stays.
    const int screenRight = screen.x() + screen.width();
    const int screenBottom = screen.y() + screen.height();
    const int asked = c.direction;

    switch (asked) {
    case Direction::Above:
    case Direction::Below:
        x = c.x;
        if (x + c.popupWidth > screenRight)
            x = screenRight - c.popupWidth;
        break;
    case Direction::Right:
        x = c.x + c.width;
        // With that screen, anchor x 1700, anchor width 50 and popup width 200, the popup would
        // end at 1950, so x becomes 1500 on the left.
        if (x + c.popupWidth > screenRight) {
            x = c.x - c.popupWidth;
            direction = Direction::Left;
        }
        break;
    case Direction::Left:
        x = c.x - c.popupWidth;
        if (x < screen.x()) {
            x = c.x + c.width;
            direction = Direction::Right;
        }
        break;
    default:
        return;
    }

    switch (asked) {
    case Direction::Above:
        y = c.y - c.popupHeight;
        if (y < screen.y()) {
            y = c.y + c.height;
            direction = Direction::Below;
        }
        break;
    case Direction::Below:
        y = c.y + c.height;
        if (y + c.popupHeight > screenBottom) {
            y = c.y - c.popupHeight;
            direction = Direction::Above;
        }
        break;
    default:  // right or left
        y = c.y;
        if (y + c.popupHeight > screenBottom)
            y = screenBottom - c.popupHeight;
        break;
    }
}

}  // namespace tovi
