/*
 * Keeps the settings of the hover tip and swaps the widget that shows them. `show` checks the
 * settings, retires the old `QtBalloon` and starts a new one; `hide` retires it without a
 * successor. A separate process-wide list holds the windows that tips must not cover, and the tip
 * asks `heldBack` about it just before it appears.
 */
#include "Balloon.h"

#include <tovi/Base/Balloon/QtBalloon.h>
#include <tovi/Base/Check.h>

#include <QApplication>
#include <QRect>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace tovi {

namespace {

std::vector<QPointer<const QWidget>>& holders()
{
    static std::vector<QPointer<const QWidget>> windows;
    return windows;
}

}  // namespace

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
    // A module may ask for a tip while it loads, before there is an application for its window.
    TOVI_CHECK(qobject_cast<QApplication*>(QCoreApplication::instance()), "no QApplication: no tip is shown", return );
    // The old tip goes first, so that two are never up together.
    retireQtBalloon();
    m_qtBalloon = new QtBalloon(*this);
    m_qtBalloon->start();
}

void Balloon::hide()
{
    m_settings = Settings();
    retireQtBalloon();
}

void Balloon::holdBackWhileShown(const QWidget& window)
{
    std::vector<QPointer<const QWidget>>& windows = holders();
    // A `QPointer` turns null when its widget is destroyed; such entries are dropped here, which
    // keeps the list from growing, and a window already listed is not added twice.
    windows.erase(std::remove(windows.begin(), windows.end(), nullptr), windows.end());
    if (std::find(windows.begin(), windows.end(), &window) == windows.end())
        windows.emplace_back(&window);
}

bool Balloon::heldBack(const QRect& body, const QRect& anchor)
{
    const std::vector<QPointer<const QWidget>>& windows = holders();
    return std::any_of(windows.begin(), windows.end(), [&](const QPointer<const QWidget>& window) {
        if (!window || !window->isVisible())
            return false;
        const QRect area = window->frameGeometry();
        // The centre of the anchor decides. With a board at (0, 100) sized 200 x 300, a button
        // centred at (50, 80) lies outside, so its tip over the board is held back; a row centred
        // at (50, 150) lies inside and keeps its tip.
        return area.intersects(body) && !area.contains(anchor.center());
    });
}

bool Balloon::visible() const
{
    return m_qtBalloon && m_qtBalloon->isVisible();
}

bool Balloon::speaksFor(const QWidget& widget) const
{
    const QPoint corner = widget.mapToGlobal(QPoint(0, 0));
    const Planet& anchor = m_settings.planet;
    // Position and size must both match, since the balloon stores only a rectangle and not the
    // widget it came from.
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
    // The widget deletes itself later; clearing the pointer makes `visible()` false from here on.
    m_qtBalloon->retire();
    m_qtBalloon = nullptr;
}

}  // namespace tovi
