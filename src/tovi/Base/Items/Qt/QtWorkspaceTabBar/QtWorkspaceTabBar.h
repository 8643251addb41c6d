#pragma once

#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Base/Items/WorkspaceTabBar.h>
#include <tovi/Export.h>

#include <QList>
#include <QPushButton>
#include <QWidget>

class QAction;
class QMenu;

namespace tovi {

struct WorkspaceTabLook;

/// One painted, slanted workspace tab. Its position at construction decides its shape: the
/// first has a straight left edge, the 16th a straight right edge, the others slant both ways.
class TOVI_EXPORT QtWorkspaceTab : public QtItemWith<QWidget, WorkspaceTab, QWidget*> {
    Q_OBJECT
public:
    QtWorkspaceTab(WorkspaceTab* item, int index, QWidget* parent);

    void refresh(QtItem::EWhatDirty whatDirty) override;
    void setText(const QString& text);
    const QString& text() const { return m_text; }
    /// Stores and repaints only on a change.
    void setSelected(bool selected);
    bool isSelected() const { return m_selected; }
    void updateAppearance();

    /// Whether the bar shows this view in one of its places.
    void setPlaced(bool placed) { m_placed = placed; }

signals:
    void tabClicked(int index);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    WorkspaceTabLook look() const;
    bool barIsDisabled() const;

    QColor m_background;
    QColor m_selectedBackground;
    QColor m_textColor;
    QColor m_selectedTextColor;
    QColor m_hoveredTextColor;
    QColor m_disabledTextColor;
    QString m_text;
    bool m_hovered = false;
    bool m_selected;
    bool m_placed = true;
    int m_index;
};

/// The small triangle that opens the menu of the workspace tabs that do not fit.
class TOVI_EXPORT ShowDynamicPanelButton : public QPushButton {
    Q_OBJECT
public:
    explicit ShowDynamicPanelButton(QWidget* parent);
    void setMenuShown(bool shown);
    /// The colours at rest, under the mouse and while the menu is shown; invalid ones keep the
    /// plain black, slate and white.
    void setColors(const QColor& normal, const QColor& hovered, const QColor& menuShown);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_hovered = false;
    bool m_menuShown = false;
    QColor m_normal;
    QColor m_hoveredColor;
    QColor m_menuShownColor;
};

/// The widget of a `WorkspaceTabBar`: up to 16 slanted tabs that interlock, and from the 16th
/// tab on a "more" button whose menu lists the tabs from position 15 on; a tab chosen there takes
/// the last place. A click on a tab asks the dispatcher for approval before it switches.
class TOVI_EXPORT QtWorkspaceTabBar : public QtItemWith<QWidget, WorkspaceTabBar> {
    Q_OBJECT
public:
    /// The number of places for tabs.
    static constexpr int kPlaces = 16;

    explicit QtWorkspaceTabBar(WorkspaceTabBar* item);

    void setCurrentIndex(int index, bool notify);
    void refresh(QtItem::EWhatDirty whatDirty) override;
    void updateTabStates();

    const QList<QtWorkspaceTab*>& placedTabs() const { return m_tabs; }
    const QList<QtWorkspaceTab*>& hiddenTabs() const { return m_hiddenTabs; }
    ShowDynamicPanelButton* moreButton() const { return m_moreButton; }
    /// The menu of the last click on the more button while it is open.
    QMenu* moreMenu() const { return m_menu; }

public slots:
    void onTabIndexChanged(int index);
    void onDynamicPanelBtnClicked();
    void dropDownMenuActionChecked(QAction* action);
    void onDropdownMenuHide();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void placeTabs();
    /// Asks the handler whether the bar may switch to the tab at `index`; no handler approves.
    /// False also when the handler took the bar or its item down meanwhile.
    bool approvesSwitchingTo(int index);

    QList<QtWorkspaceTab*> m_tabs;
    QList<QtWorkspaceTab*> m_hiddenTabs;
    ShowDynamicPanelButton* m_moreButton = nullptr;
    QMenu* m_menu = nullptr;
    int m_currentIndex = -1;
};

}  // namespace tovi
