#pragma once

#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Base/Items/TabBar.h>
#include <tovi/Export.h>

#include <QPoint>
#include <QWidget>

class QHBoxLayout;

namespace tovi {

class QtTab;

/// The widget of a `TabBar`: a row of `QtTab`s. A press selects a tab after a short
/// click-or-drag delay; dragging sideways reorders the tabs (the neighbour slides into the freed
/// place); dragging a tab off the row and clicking a close button are reported to the root's
/// dispatcher, which decides. The journal never records the bar.
class TOVI_EXPORT QtTabBar : public QtItemWith<QWidget, TabBar> {
    Q_OBJECT
    Q_PROPERTY(bool ShouldIgnoreRecord READ shouldIgnoreRecord)
public:
    explicit QtTabBar(TabBar* item);

    /// Makes the tab's widget, when it has none, at the end of the row.
    void addTab(Tab* tab);
    /// Takes the tab's widget out of the row.
    void deactivateTab(const Tab* tab);
    /// Nothing to do: the tab's widget went with the tab. The pointer may be dangling.
    void removeTab(const Tab* tab);
    void setCurrentIndex(int index);
    void refresh(QtItem::EWhatDirty whatDirty) override;

    bool shouldIgnoreRecord() const;

public slots:
    void onCloseTab(Tab* tab);
    void onClickOrDrag();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void selectTab(int index);
    void moveTab(int from, int to);
    Tab* tabAt(int index) const;

    QHBoxLayout* m_mainLayout = nullptr;
    QPoint m_pressTabPos;
    QPoint m_lastMousePos;
    int m_grabOffset = 0;  // from the pressed tab's left edge to the press
    int m_currentIndex = -1;
    bool m_pressed = false;
    bool m_dragging = false;
};

}  // namespace tovi
