#include "Balloon.h"

#include <tovi/Base/Balloon/QtBalloon.h>

#include <QWidget>

namespace tovi {

Balloon* Balloon::get()
{
    static Balloon balloon;
    return &balloon;
}

void Balloon::setPlanet(const QWidget& widget)
{
    const QPoint topLeft = widget.mapToGlobal(QPoint(0, 0));
    setPlanet(topLeft.x(), topLeft.y(), widget.width(), widget.height());
}

Balloon& Balloon::operator=(const Balloon& other)
{
    m_settings = other.m_settings;
    return *this;
}

// The process-wide balloon goes at unload, when the application and its widgets may be gone:
// it leaves its tip alone.
Balloon::~Balloon() = default;

void Balloon::show()
{
    const Planet& planet = m_settings.planet;
    if (planet.width < 1 || planet.height < 1 || m_settings.caption.empty())
        return;
    retireQtBalloon();
    m_qtBalloon = new QtBalloon(*this);
    m_qtBalloon->start();
}

void Balloon::hide()
{
    m_settings = Settings();
    retireQtBalloon();
}

bool Balloon::visible() const
{
    return m_qtBalloon && m_qtBalloon->isVisible();
}

bool Balloon::speaksFor(const QWidget& widget) const
{
    const QPoint corner = widget.mapToGlobal(QPoint(0, 0));
    const Planet& anchor = m_settings.planet;
    const bool mine = anchor.x == corner.x() && anchor.y == corner.y() && anchor.width == widget.width()
        && anchor.height == widget.height() && !m_settings.caption.empty();
    return visible() || mine;
}

QtBalloon* Balloon::qtBalloon() const
{
    return m_qtBalloon;
}

void Balloon::retireQtBalloon()
{
    if (!m_qtBalloon)
        return;
    m_qtBalloon->retire();
    m_qtBalloon = nullptr;
}

}  // namespace tovi
