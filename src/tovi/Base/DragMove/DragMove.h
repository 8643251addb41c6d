#pragma once

#include <tovi/Export.h>

#include <plix/OwnerPtr.h>
#include <plix/WeakPtr.h>

#include <QPointer>

#include <functional>
#include <map>
#include <string>

class QDrag;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QPoint;
class QWidget;

namespace tovi {

class ArrangementAreaContent;
class Item;

/// Drags an item out of its widget onto an arrangement-area content that accepts it, or
/// anywhere, where the source's own drop callback decides. At most one exists at a time
/// (`current`). The widgets that receive Qt's drag events forward them to the three hooks.
class TOVI_EXPORT DragMove {
public:
    /// Where a drop may land; combine as flags.
    enum EDropTarget : unsigned char {
        Anywhere = 1,  ///< accepted everywhere; a drop on no content goes to the drop callback
        Content = 2,  ///< looks for an accepting content under the cursor
    };

    using DropCallback = std::function<void(DragMove*)>;
    using JournalCallback = std::function<void(std::wstring&, std::map<std::wstring, std::wstring>&)>;

    /// The only way to make one; empty, with a warning, while another is current or without item.
    static plix::OwnerPtr<DragMove> make(Item* item, unsigned char dropTarget);
    static DragMove* current();

    ~DragMove();
    DragMove(const DragMove&) = delete;
    DragMove& operator=(const DragMove&) = delete;

    /// Runs Qt's drag loop for a move; returns once the user dropped or cancelled. Nothing is
    /// assumed alive afterwards but the drag-move itself.
    void run();
    /// Finds the accepting content under a screen point; the smallest of overlapping ones wins.
    /// While the point stays in the area of the content found, that content stays, unasked.
    void moveTo(int x, int y);
    /// Hands the drop to the content under the cursor, else to the drop callback.
    void drop();

    /// Stacks a grab of the widget's window, at its full size, below the drag picture, framed:
    /// the picture becomes as wide as the grab and as high as both.
    void appendRepretationWidget(QWidget* widget);
    void overrideRepretationPixmap(const std::wstring& path);
    void setDragCursor(const std::wstring& path);
    void setHotSpot(const QPoint& point, bool global);

    static bool onQtDragEnterEvent(QWidget* widget, QDragEnterEvent* event);
    static bool onQtDragMoveEvent(QWidget* widget, QDragMoveEvent* event);
    static bool onQtDropEvent(QWidget* widget, QDropEvent* event);

    /// The dragged item; null once it has gone during the drag.
    Item* dragSource() const { return m_dragSource.get(); }
    unsigned char dropTarget() const { return m_dropTarget; }
    const DropCallback& onDrop() const { return m_onDrop; }
    /// Told of a drop that no content takes. Each callback runs as a copy, so it may clear or
    /// replace itself, or delete the drag-move, while it runs; the journal's callback too.
    void setOnDrop(DropCallback callback) { m_onDrop = std::move(callback); }
    const JournalCallback& onRecordJournal() const { return m_onRecordJournal; }
    void setOnRecordJournal(JournalCallback callback) { m_onRecordJournal = std::move(callback); }
    bool ownerless() const { return m_ownerless; }
    /// The source let go of its owner; the desktop widget deletes the drag-move at the next release.
    void setOwnerless() { m_ownerless = true; }
    /// The accepting content under the cursor; null once it has gone during the drag.
    ArrangementAreaContent* drappableContent() const;
    /// The content being asked whether it accepts the drop, while it is asked.
    ArrangementAreaContent* pendingContent() const { return m_pendingContent; }

private:
    /// `widget` is the item's own, whose picture the drag shows; `source` the one it drags from.
    DragMove(Item* item, QWidget* widget, QWidget* source, unsigned char dropTarget);

    plix::WeakPtr<Item> m_dragSource;
    unsigned char m_dropTarget;
    DropCallback m_onDrop;
    JournalCallback m_onRecordJournal;
    bool m_ownerless = false;
    // Qt deletes a drag after its loop and with its parent widget; only a live one is deleted here.
    QPointer<QDrag> m_drag;
    ArrangementAreaContent* m_drappableContent = nullptr;
    ArrangementAreaContent* m_pendingContent = nullptr;
};

}  // namespace tovi
