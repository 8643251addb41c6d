#pragma once

#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Base/Items/TabBar.h>
#include <tovi/Export.h>

#include <plix/WeakPtr.h>

#include <QList>
#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <optional>

class QHBoxLayout;

namespace tovi {

class QtTab;

/// The widget of a `TabBar`: a row of `QtTab`s. A press selects a tab after a short
/// click-or-drag delay; dragging sideways reorders the tabs (the neighbour slides into the freed
/// place); dragging a tab off the row and clicking a close button are reported to the root's
/// dispatcher, which decides. The journal never records the bar.
///
/// With a room (`TabBar::setRoom`) the row holds the first tabs that fit it (`shownTabs`); the
/// others are hidden children of the bar (`hiddenTabs`), out of the layout, until the room grows,
/// tabs before them go, or one of them becomes current and takes the last place of the row, where
/// it stays until another one is brought in. Only the row shows it there: the item's order and
/// indexes stay the host's, and a shown position maps to an item position through `shownTabs`.
class TOVI_EXPORT QtTabBar : public QtItemWith<QWidget, TabBar> {
    Q_OBJECT
    Q_PROPERTY(bool ShouldIgnoreRecord READ shouldIgnoreRecord)
public:
    explicit QtTabBar(TabBar* item);

    /// Makes the tab's widget, when it has none, at the end of the row.
    void addTab(Tab* tab);
    /// With a room the row asks for no more width than its first tab: it leaves out what does
    /// not fit, and a row that asked for all it shows would keep its window from shrinking.
    QSize minimumSizeHint() const override;
    /// Takes the tab's widget out of the row.
    void deactivateTab(const Tab* tab);
    /// Nothing to do: the tab's widget went with the tab. The pointer may be dangling.
    void removeTab(const Tab* tab);
    void setCurrentIndex(int index);
    void refresh(QtItem::EWhatDirty whatDirty) override;

    /// Fits the row to the item's room anew: the first tabs that fit are shown, the current one
    /// always; then tells the room. The room's width is asked once, before the tabs are walked,
    /// and its answer may close tabs, the bar or this view. Does nothing while a tab is held with
    /// the mouse.
    void fitTabs();
    /// The widgets in the row, in order, and those left out of it.
    const QList<QPointer<QtTab>>& shownTabs() const { return m_shownTabs; }
    const QList<QPointer<QtTab>>& hiddenTabs() const { return m_hiddenTabs; }

    bool shouldIgnoreRecord() const;
    /// The global position of the point where the latest pressed tab was grabbed; it moves with
    /// the tab as the tab slides along the row, so that a drag of it off the row starts there.
    QPoint pressPosition() const { return m_pressPosition; }

public slots:
    void onCloseTab(Tab* tab);
    void onClickOrDrag();

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void selectTab(int index);
    /// Exchanges the shown tabs at the row positions `from` and `to`, in the row and the item.
    void moveTab(int from, int to);
    Tab* tabAt(int index) const;
    /// `fitTabs` leaving out `leaving`, a tab on its way out of the active ones.
    void fitTabsWithout(const Tab* leaving);
    /// The shown position of the tab at `index`, which is exchanged into the row when it was left
    /// out; -1 for no such tab.
    int showTab(int index);
    /// Puts the tab into the row in the place of the last shown tab, and of as many more before
    /// it as it needs to fit. The item's tabs keep their order: only the row shows it elsewhere.
    void exchangeTab(Tab* tab);
    /// Gives the item's tabs the order of the row, shown tabs first, before the user reorders the
    /// row by dragging; the current tab keeps being current in its new place.
    void settleRow();
    /// Whether the tab fits after the shown ones in the room's width of the latest fitting.
    bool acceptTab(Tab* tab);
    /// Selects the tab at `shownIndex` in the row, and deselects the other shown ones.
    void refreshSelection(int shownIndex);
    /// Brings the layout and the widgets in line with the two lists.
    void placeRow();
    /// The width the layout gives the widget when the row has room for it.
    static int naturalWidth(const QtTab* view);
    /// Makes the tab's widget at the end of the row, without fitting the row.
    void placeTab(Tab* tab);
    int lastShownIndex() const;
    /// Lets go of the pressed tab without a release, as after a drag that took the release.
    void endPress();

    QList<QPointer<QtTab>> m_shownTabs;
    QList<QPointer<QtTab>> m_hiddenTabs;
    /// The tab last brought into the row from outside it; it keeps the last place.
    QPointer<QtTab> m_guest;

    QHBoxLayout* m_mainLayout = nullptr;
    QPoint m_pressTabPos;
    QPoint m_lastMousePos;
    QPoint m_pressPosition;
    int m_grabOffset = 0;  // from the pressed tab's left edge to the press
    /// The room's width as the latest fitting asked it; none without a room.
    std::optional<int> m_roomWidth;
    /// The tab of the latest press: the host may close or move tabs before the press is decided.
    plix::WeakPtr<Tab> m_pressedTab;
    int m_currentIndex = -1;
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_clickReported = false;  // the press's click went out: the other timer stays silent
    bool m_fitting = false;
};

}  // namespace tovi
