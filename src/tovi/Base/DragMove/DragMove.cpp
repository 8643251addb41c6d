/*
 * Runs one drag of an item at a time and works out which arrangement-area content takes it. `make`
 * creates the instance and its constructor enters it in a slot; `run` then blocks in Qt's drag
 * loop, during which widgets forward their events to the static hooks. The hooks turn event
 * positions into screen coordinates and pass them to `moveTo`, which remembers a content, and
 * `drop` later uses what was remembered. A content may disappear in between, so the remembered
 * pointer is looked up in the content manager's set before it is used.
 */
#include <tovi/Base/DragMove/DragMove.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Item.h>
#include <tovi/Base/Items/Qt/QtItem.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaContent.h>

#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QMimeData>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace tovi {

namespace {

// Returned by reference, so that the constructor and the destructor can assign the slot. The slot
// does not own the instance.
DragMove*& currentSlot()
{
    static DragMove* current = nullptr;
    return current;
}

const QColor kFrameColor(QStringLiteral("#D9DDE4"));
constexpr int kCursorSide = 16;

/// The picture of a widget on the screen, or its own rendering where the screen gives nothing (no
/// compositor, an offscreen platform). A widget without a window of its own is grabbed from its
/// window's: asking for its id would give it one, and make its ancestors native too.
QPixmap grabOf(QWidget* widget)
{
    QPixmap grab;
    QScreen* screen = QGuiApplication::primaryScreen();
    const QWidget* window = widget->window();
    if (screen && widget->internalWinId()) {
        grab = screen->grabWindow(widget->internalWinId());
    } else if (screen && window->internalWinId()) {
        // `grabWindow` counts from the corner of the window whose id it gets, so the widget's
        // corner is expressed in that window's coordinates.
        const QPoint at = widget->mapTo(window, QPoint(0, 0));
        grab = screen->grabWindow(window->internalWinId(), at.x(), at.y(), widget->width(), widget->height());
    }
    // A capture that came out all black counts as gray too, which is how an empty one is noticed.
    // A widget that really shows only grays also ends up here and is merely rendered again.
    if (grab.isNull() || grab.toImage().allGray())
        grab = widget->grab();
    return grab;
}

/// `content` while it is still registered: a content may go during Qt's drag loop or while
/// another one is asked.
ArrangementAreaContent* registered(ArrangementAreaContent* content)
{
    // The pointer serves only as a search key and is not dereferenced, so it may belong to a
    // content that is already gone.
    return content && ArrangementAreaContentManager::get()->contents().count(content) ? content : nullptr;
}

long areaOf(const ArrangementArea* area)
{
    return static_cast<long>(area->width()) * area->height();
}

}  // namespace

plix::OwnerPtr<DragMove> DragMove::make(Item* item, unsigned char dropTarget)
{
    TOVI_CHECK(!currentSlot() && item, "Failed to create a drag-move object instance!", return {});
    QtItem* binding = item->getQtItem();
    QWidget* widget = binding ? binding->castQWidget() : nullptr;
    // Qt runs no drag without a source: an item that is no widget, such as a tree's row, drags
    // from the nearest widget above it, without that widget's picture.
    QWidget* source = widget;
    for (const Item* above = item->parent(); !source && above; above = above->parent()) {
        QtItem* view = above->getQtItem();
        source = view ? view->castQWidget() : nullptr;
    }
    return plix::OwnerPtr<DragMove>(new DragMove(item, widget, source, dropTarget));
}

DragMove* DragMove::current()
{
    return currentSlot();
}

DragMove::DragMove(Item* item, QWidget* widget, QWidget* source, unsigned char dropTarget)
    : m_dragSource(item), m_dropTarget(dropTarget), m_drag(new QDrag(source))
{
    // From here on `make` refuses a second instance, until the destructor clears the slot.
    currentSlot() = this;
    if (widget)
        m_drag->setPixmap(widget->grab());
    // Qt starts no drag without mime data, so an empty object is set. The dragged item itself is
    // reached through `current` and `dragSource`.
    m_drag->setMimeData(new QMimeData);
    m_drag->setHotSpot(QPoint(0, 0));
}

DragMove::~DragMove()
{
    currentSlot() = nullptr;
    // The pointer is null if Qt has deleted the drag already, and deleting null does nothing.
    delete m_drag.data();
}

void DragMove::run()
{
    if (m_drag)
        m_drag->exec(Qt::MoveAction);
}

ArrangementAreaContent* DragMove::drappableContent() const
{
    return registered(m_drappableContent);
}

void DragMove::moveTo(int x, int y)
{
    // Without the `Content` flag no content is ever remembered, so `drop` goes straight to the
    // callback.
    if (!(m_dropTarget & Content))
        return;
    ArrangementAreaContent* current = drappableContent();
    if (current && current->arrangementArea() && current->arrangementArea()->contains(x, y, 0))
        return;
    // Forgotten before the search, so that code called from `onDoesAcceptDrop` does not see the
    // previous content as the current target.
    m_drappableContent = nullptr;
    ArrangementAreaContent* best = nullptr;
    // A copy: a content asked for its opinion may come or go.
    const std::set<ArrangementAreaContent*> contents = ArrangementAreaContentManager::get()->contents();
    for (ArrangementAreaContent* content : contents) {
        // The copied set may still list a content that went while an earlier one was asked.
        if (!registered(content))
            continue;
        const ArrangementArea* area = content->arrangementArea();
        if (!area || !area->contains(x, y, 0))
            continue;
        // The best one so far may have gone as well, while a later content was asked and refused.
        best = registered(best);
        // Only a strictly smaller area is worth asking. With a best of 100 x 50 (5000), a content
        // of 200 x 100 (20000) is skipped unasked, while one of 40 x 40 (1600) is asked and
        // replaces the best only if it accepts.
        if (best && best->arrangementArea() && areaOf(best->arrangementArea()) <= areaOf(area))
            continue;
        m_pendingContent = content;
        if (content->onDoesAcceptDrop(this))
            best = content;
        m_pendingContent = nullptr;
    }
    m_drappableContent = registered(best);
}

// Goes by the content that the last `moveTo` found; the position of the drop itself is not looked
// at.
void DragMove::drop()
{
    if (ArrangementAreaContent* content = drappableContent()) {
        content->onDrop(this);
        return;
    }
    // A copy runs: the callback may clear or replace itself, or end this drag-move, as it runs.
    if (const DropCallback onDrop = m_onDrop)
        onDrop(this);
}

void DragMove::appendRepretationWidget(QWidget* widget)
{
    if (!widget || !m_drag)
        return;
    const QPixmap top = m_drag->pixmap();
    const QPixmap bottom = grabOf(widget);
    const int w1 = top.width();
    const int h1 = top.height();
    const int w2 = bottom.width();
    const int h2 = bottom.height();
    // A 40 x 20 drag picture above a 100 x 60 grab gives 100 x 80. What the grab does not cover
    // beside the upper picture stays transparent.
    QImage picture(w2, h1 + h2, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.drawPixmap(0, 0, top);
    painter.drawPixmap(0, h1, bottom);
    painter.setPen(kFrameColor);
    // The frame follows the stepped outline. With the sizes above it runs along the top to x = 39,
    // down at x = 40, right along y = 20, down at x = 99, along the bottom at y = 79 and up the
    // whole left side.
    painter.drawLine(0, 0, w1 - 1, 0);
    painter.drawLine(w1, 0, w1, h1 - 1);
    painter.drawLine(w1, h1, w2, h1);
    painter.drawLine(w2 - 1, h1, w2 - 1, h1 + h2 - 1);
    painter.drawLine(0, h1 + h2 - 1, w2 - 1, h1 + h2 - 1);
    painter.drawLine(0, 0, 0, h1 + h2 - 1);
    painter.end();
    m_drag->setPixmap(QPixmap::fromImage(picture));
}

void DragMove::overrideRepretationPixmap(const std::wstring& path)
{
    // An empty path keeps the present picture.
    if (!path.empty() && m_drag)
        m_drag->setPixmap(QPixmap(QString::fromStdWString(path)));
}

void DragMove::setDragCursor(const std::wstring& path)
{
    if (path.empty() || !m_drag)
        return;
    // The longer side becomes 16 and the proportions stay: a 32 x 16 image ends as 16 x 8.
    const QPixmap cursor = QPixmap(QString::fromStdWString(path))
                               .scaled(kCursorSide, kCursorSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // The cursor is tied to the move action, the only one that `run` offers.
    m_drag->setDragCursor(cursor, Qt::MoveAction);
}

void DragMove::setHotSpot(const QPoint& point, bool global)
{
    if (!m_drag)
        return;
    QPoint spot = point;
    // Qt measures the hot spot from the picture's top left corner, hence the mapping into the
    // source widget: with that widget at (300, 200) on the screen, the global point (310, 205)
    // becomes (10, 5).
    if (global) {
        if (auto* source = qobject_cast<QWidget*>(m_drag->source()))
            spot = source->mapFromGlobal(point);
    }
    m_drag->setHotSpot(spot);
}

namespace {

// When this is false the hooks return false and leave both the event and the drag-move untouched.
bool canHandle(QWidget* widget, QEvent* event)
{
    return DragMove::current() && widget && event && widget->acceptDrops();
}

}  // namespace

bool DragMove::onQtDragEnterEvent(QWidget* widget, QDragEnterEvent* event)
{
    if (!canHandle(widget, event))
        return false;
    // Accepted whatever lies under the cursor, because Qt sends move events only to a widget that
    // accepted the enter event. Whether a drop is possible is settled at each move.
    event->accept();
    const QPoint global = widget->mapToGlobal(event->pos());
    current()->moveTo(global.x(), global.y());
    return true;
}

bool DragMove::onQtDragMoveEvent(QWidget* widget, QDragMoveEvent* event)
{
    if (!canHandle(widget, event))
        return false;
    const QPoint global = widget->mapToGlobal(event->pos());
    DragMove* drag = current();
    drag->moveTo(global.x(), global.y());
    // With `Content` alone (2) a point without an accepting content is refused; with `Anywhere`
    // set (1 or 3) it is accepted regardless.
    if (!drag->drappableContent() && !(drag->m_dropTarget & Anywhere))
        event->ignore();
    else
        event->accept();
    return true;
}

bool DragMove::onQtDropEvent(QWidget* widget, QDropEvent* event)
{
    if (!canHandle(widget, event))
        return false;
    // The drop callback may delete the drag-move, so nothing after this call touches it.
    current()->drop();
    return true;
}

}  // namespace tovi
