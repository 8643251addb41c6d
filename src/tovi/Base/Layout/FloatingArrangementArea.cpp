#include <tovi/Base/Layout/FloatingArrangementArea.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/Qt/QtFloatingArrangementAreaContent.h>
#include <tovi/Base/TrashBin/QtDeferredDelete.h>

#include <plix/GuidUtils.h>

#include <algorithm>

namespace tovi {

FloatingArrangementAreaContent::FloatingArrangementAreaContent()
    : ArrangementAreaContent(plix::GuidUtils::ToString(plix::GuidUtils::Generate(), false, true))
{
}

FloatingArrangementAreaContent::~FloatingArrangementAreaContent()
{
    deleteWindow();
}

void FloatingArrangementAreaContent::deleteWindow()
{
    // Retired later: docking may start in one of the window's own events (a grip's drag, a
    // pallet's release or double click), which must not return into a deleted widget.
    if (QWidget* window = m_window.data()) {
        window->hide();
        deleteQtObjectLater(window);
    }
    m_window.clear();
}

QWidget* FloatingArrangementAreaContent::qtWidget() const
{
    return m_window.data();
}

void FloatingArrangementAreaContent::onPostGeometryChanged()
{
    const ArrangementArea* area = arrangementArea();
    TOVI_CHECK(area, "area为空", return );
    if (!m_window)
        return;
    m_window->move(area->x(), area->y());
    m_window->resize(area->width(), area->height());
}

void FloatingArrangementAreaContent::onPostVisibilityChanged()
{
    if (m_window && arrangementArea())
        m_window->setVisible(arrangementArea()->visible());
}

void FloatingArrangementAreaContent::onPostOpacityChanged()
{
    if (m_window && arrangementArea())
        m_window->setWindowOpacity(arrangementArea()->opacity());
}

void FloatingArrangementAreaContent::onPostConnectedWithArrangementArea()
{
    deleteWindow();
    m_window = new QtFloatingArrangementAreaContent(this);
}

void FloatingArrangementAreaContent::onPreDisconnectedFromArrangementArea()
{
    deleteWindow();
}

FloatingArrangementArea::FloatingArrangementArea(DesktopArrangementArea* desktop, ArrangementArea* puppet)
    : StandaloneArrangementArea(Floating, desktop, ELayoutPattern::Fill), m_content(new FloatingArrangementAreaContent)
{
    TOVI_CHECK(puppet, "puppet为空!", return );
    m_originParent = puppet->parent();
    m_originIndex = puppet->parent() ? puppet->index() : -1;
    m_originWidth = puppet->width();
    m_originHeight = puppet->height();

    const Point global = puppet->mapToGlobal(puppet->pos());
    if (puppet->width() > kMaximumPuppetWidth)
        puppet->setWidth(kMaximumPuppetWidth);
    setWidth(puppet->width() + 2);
    if (puppet->height() > kMaximumPuppetHeight)
        puppet->setHeight(kMaximumPuppetHeight);
    setHeight(puppet->height() + 2);
    // The window's grip cannot shrink the puppet below what it can be shown in, nor below the
    // frame's own least size.
    setMinimumWidth(std::max(kMinimumSide, std::min(puppet->minimumWidth(), puppet->width()) + 2));
    setMinimumHeight(std::max(kMinimumSide, std::min(puppet->minimumHeight(), puppet->height()) + 2));
    // Centred horizontally over the place the puppet had.
    setX(global.x - static_cast<int>((m_originWidth - width()) * -0.5));
    setY(global.y);
    puppet->setX(1);
    puppet->setY(1);
    setArrangementAreaContent(m_content.get());
    moveArrangementArea(puppet, this, -1);
}

FloatingArrangementArea::~FloatingArrangementArea()
{
    if (ArrangementArea* target = m_dockTarget.get()) {
        if (ArrangementArea* area = puppet()) {
            area->setExpectedWidth(m_dockWidth);
            area->setExpectedHeight(m_dockHeight);
            moveArrangementArea(area, target, m_dockIndex);
        } else {
            TOVI_WARN("puppet为空");
        }
    }
    erase();
    disconnectFromArrangementAreaContent();
    m_content.reset();
}

void FloatingArrangementArea::offset(int dx, int dy)
{
    setX(x() + dx);
    setY(y() + dy);
    submit(false);
}

void FloatingArrangementArea::resizeIncrementally(int dw, int dh)
{
    // A drag that overshoots the minimum still takes the window down to it: the pointer moves
    // in steps, and a step past the minimum must not leave the window as it was.
    dw = std::max(dw, std::min(0, minimumWidth() - width()));
    dh = std::max(dh, std::min(0, minimumHeight() - height()));
    ArrangementArea* area = puppet();
    TOVI_CHECK(area, "puppet为空!", return );
    bool changed = false;
    if (area->stretchable().horizontal && dw != 0) {
        setWidth(width() + dw);
        area->setWidth(area->width() + dw);
        changed = true;
    }
    if (area->stretchable().vertical && dh != 0) {
        setHeight(height() + dh);
        area->setHeight(area->height() + dh);
        changed = true;
    }
    if (changed)
        submit(false);
}

void FloatingArrangementArea::setDockTarget(ArrangementArea* parent, int index, int width, int height)
{
    m_dockTarget = parent;
    m_dockIndex = index;
    m_dockWidth = width;
    m_dockHeight = height;
}

void FloatingArrangementArea::resetDockTarget()
{
    m_dockTarget = m_originParent.get();
    m_dockIndex = m_originIndex;
    m_dockWidth = m_originWidth;
    m_dockHeight = m_originHeight;
}

}  // namespace tovi
