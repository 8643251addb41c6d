/*
 * Builds the tool window of a floating area and turns drags on its grip and edges into changes of
 * that area. The drags arrive as signals with pixel steps; each handler looks the area up through
 * the owner and changes the area, not this widget. Painting adds the frame, and a background where
 * see-through does not work. On destruction the widgets placed inside are handed back first, which
 * leaves the grip and the edges for Qt to delete with the window.
 */
#include <tovi/Base/Layout/Qt/QtFloatingArrangementAreaContent.h>

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/HandBack.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Layout/FloatingArrangementArea.h>
#include <tovi/Base/Layout/Qt/QtResizeGrip.h>
#include <tovi/Util/Utility/Utility.h>

#include <plix/Composition.h>

#include <QGuiApplication>
#include <QPainter>
#include <QPalette>
#include <QPointer>

#include <vector>

namespace tovi {

namespace {
const QColor kFrameColor(189, 199, 213, 255);

/// Without a compositor the see-through parts of a window show black, not what lies beneath.
bool seesThrough()
{
    // Platforms other than xcb count as composited without asking. The answer is not cached, so a
    // compositor that starts or stops shows at the next paint.
    return QGuiApplication::platformName() != QLatin1String("xcb") || plix::IsCompositionEnabled();
}
}  // namespace

QtFloatingArrangementAreaContent::QtFloatingArrangementAreaContent(FloatingArrangementAreaContent* owner)
    : QWidget(nullptr), m_owner(owner)
{
    if (QWidget* desktopWidget = Utility::latestQtWidget(owner->arrangementArea()))
        setParent(desktopWidget);
    m_grip = new QtResizeGrip(this);
    connect(m_grip, &QtResizeGrip::onDraggedAndMoved, this, [this](int dx, int dy) {
        auto* area = static_cast<FloatingArrangementArea*>(m_owner->arrangementArea());
        TOVI_CHECK(area, "area为空", return );
        area->resizeIncrementally(dx, dy);
    });
    addEdges();
    // Has to follow setParent, which clears the window type: in the other order the window would
    // turn into a plain child, drawn inside the desktop widget.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TranslucentBackground);
    QPalette transparent = palette();
    transparent.setBrush(QPalette::All, QPalette::Window, QBrush(Qt::transparent));
    setPalette(transparent);
    // Marks the size as explicit, so that showing does not fit the window to its size hint, even
    // when there is no area to take a geometry from.
    setAttribute(Qt::WA_Resized);
    // Placed before it shows, so that it does not flash at the corner of the screen first.
    if (const ArrangementArea* area = owner->arrangementArea())
        setGeometry(area->x(), area->y(), area->width(), area->height());
    setVisible(true);
}

QtFloatingArrangementAreaContent::~QtFloatingArrangementAreaContent()
{
    // Collected before the first is handed back, since that changes the child list. It has to
    // happen in this destructor: the one of QWidget deletes every child that is still there.
    std::vector<QPointer<QWidget>> placed;
    for (QWidget* widget : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
        if (widget != m_grip && !qobject_cast<QtResizeEdge*>(widget))
            placed.emplace_back(widget);
    // Hiding tells the widget's own handlers, which may end the next one.
    for (const QPointer<QWidget>& widget : placed)
        if (widget)
            handBackWidget(*widget);
}

void QtFloatingArrangementAreaContent::addEdges()
{
    using ESide = QtResizeEdge::ESide;
    for (const ESide side : {ESide::Left, ESide::Right, ESide::Bottom}) {
        auto* edge = new QtResizeEdge(this, side);
        connect(edge, &QtResizeEdge::onDraggedAndMoved, this, [this, side](int dx, int dy) {
            auto* area = static_cast<FloatingArrangementArea*>(m_owner->arrangementArea());
            TOVI_CHECK(area, "area为空", return );
            // The right and bottom edges leave the top-left corner where it is, and the edge has
            // already zeroed the direction that does not count.
            if (side != ESide::Left) {
                area->resizeIncrementally(dx, dy);
                return;
            }
            // The left edge follows the pointer: the window grows leftwards by what it moves.
            const int before = area->width();
            // Dragging left by 10 gives dx = -10: a width of 300 grows to 310, and the area then
            // shifts by 300 - 310 = -10, which keeps its right side in place. The shift uses the
            // width really reached, so if the area stopped at 305 it would move by only -5.
            area->resizeIncrementally(-dx, 0);
            if (area->width() != before)
                area->offset(before - area->width(), 0);
        });
    }
}

void QtFloatingArrangementAreaContent::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    if (!seesThrough()) {
        if (const Color* color = BaseUtil::backgroundColorOf(BaseUtil::currentTheme()))
            painter.fillRect(rect(), QColor(color->red(), color->green(), color->blue()));
    }
    // The pen is centred on the outline, so half of it is clipped: at a width of 300 the right
    // line covers columns 299 and 300, and only 299 shows.
    painter.setPen(QPen(kFrameColor, kFrameWidth));
    painter.drawRect(0, 0, width(), height());
    painter.end();
    QWidget::paintEvent(event);
}

}  // namespace tovi
