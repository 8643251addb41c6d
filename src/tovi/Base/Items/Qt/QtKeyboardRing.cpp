/*
 * Draws a rounded outline over one widget inside the ring's parent. ringAround fits, raises and
 * shows it, and each paint reads the accent colour and the theme anew, so a repaint is enough to
 * follow a change in either.
 */
#include "QtKeyboardRing.h"

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/ColorCode.h>
#include <tovi/Base/BaseUtil/ETheme.h>

#include <QPainter>

namespace tovi {

namespace {

/// How far the ring stands out around the place it marks, and how wide its line is.
constexpr int kRingMargin = 2;
constexpr int kRingWidth = 2;

}  // namespace

QtKeyboardRing::QtKeyboardRing(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void QtKeyboardRing::ringAround(const QWidget& place)
{
    QWidget* holder = parentWidget();
    if (!holder)
        return;
    const QRect marked(place.mapTo(holder, QPoint()), place.size());
    // A place at (10,10) of 50x20 gives a ring at (8,8) of 54x24; the part past the holder's edge
    // is cut off.
    const QRect wanted = marked.adjusted(-kRingMargin, -kRingMargin, kRingMargin, kRingMargin) & holder->rect();
    if (geometry() != wanted)
        setGeometry(wanted);
    raise();
    show();
    update();
}

void QtKeyboardRing::paintEvent(QPaintEvent*)
{
    const Color& accent = Color::fromCode(ColorCode::B01);
    QColor colour(accent.red(), accent.green(), accent.blue());
    if (BaseUtil::currentTheme() == ETheme::Dark)
        colour = colour.lighter(150);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, kRingWidth));
    // The pen is centred on its path, so half its width, 1 pixel, is taken off each side to keep
    // the stroke inside the widget.
    const qreal inset = kRingWidth / 2.0;
    painter.drawRoundedRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset), 4, 4);
}

}  // namespace tovi
