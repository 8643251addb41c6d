#pragma once

#include <tovi/Base/Items/Qt/Direction.h>
#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <QWidget>

namespace tovi {

class QtScrollArea;
class QtText;
class QtToolbar;
class QtToolbarAid;

/// The content widget of a scrolling toolbar, inside its scroll area. Paints the separator lines
/// between blocks and turns the wheel into scroll steps.
class QtToolbarBelt : public QWidget {
public:
    QtToolbarBelt(QtToolbar* toolbar, Direction direction);

    Direction direction() const { return m_direction; }

protected:
    void wheelEvent(QWheelEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QtToolbar* m_toolbar;
    Direction m_direction;
    int m_pendingWheelDelta = 0;
};

/// The widget of a `Toolbar`, the one that components place. Lays its content out in one row or
/// one column; the scrolling styles put it on a belt inside a `QtScrollArea`, with arrows for the
/// main toolbars. Its child widgets are made by its aid, once, when it is constructed; mouse
/// presses, double clicks and drags on its empty parts go to the toolbar's handler.
///
/// Owned by its component; the child widgets belong to it through Qt's parent tree.
class TOVI_EXPORT QtToolbar : public QtItemWith<QWidget, Toolbar> {
    Q_OBJECT
public:
    /// Binds itself to the toolbar and builds every child widget. The toolbar's tree, appearance
    /// setting and event handler must be in place.
    QtToolbar(Toolbar* toolbar, Direction direction);
    ~QtToolbar() override;

    void disconnectFromItem() override;
    /// 4 (appearance setting) restyles the scroll area and the background; others do nothing.
    void refresh(QtItem::EWhatDirty what) override;

    Direction direction() const { return m_direction; }
    QtScrollArea* qtScrollArea() const { return m_scrollArea; }
    QtToolbarBelt* qtToolbarBelt() const { return m_belt; }
    QtToolbarAid* qtToolbarAid() { return m_aid.get(); }
    QtText* breadcrumbView() const { return m_breadcrumb; }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void adjustBlockWidth(int width);

    QtText* m_breadcrumb = nullptr;
    QtScrollArea* m_scrollArea = nullptr;
    QtToolbarBelt* m_belt = nullptr;
    plix::OwnerPtr<QtToolbarAid> m_aid;
    Direction m_direction;
    QPoint m_lastGlobalPosition;
    bool m_pressed = false;
};

}  // namespace tovi
