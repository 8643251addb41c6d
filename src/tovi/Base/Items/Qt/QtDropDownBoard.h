#pragma once

#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Base/Items/Qt/TreeOwned.h>
#include <tovi/Export.h>

#include <QPointer>
#include <QWidget>

#include <vector>

class QButtonGroup;
class QAbstractButton;
class QKeyEvent;
class QVBoxLayout;

namespace tovi {

class ButtonAppearanceSetting;
class ButtonEx;
class DropDownBoardAppearanceSetting;
class QtScrollArea;
class QtKeyboardRing;
class QtSeparator;
class QtText;

/// The widget of a drop-down board: a frameless popup with one column of rows, a line between
/// groups, an optional caption on top and an optional inner scroll area. Placed in a toolbar or
/// nested in another board it is an embedded panel instead of a window.
///
/// While a top-level board is shown it watches the application and closes when the user works
/// elsewhere: a press or a wheel outside it and its open nested boards, Tab or Alt, another window
/// changing its state, Escape (which then goes nowhere else), the application losing focus, the owner window moving or
/// hiding. The keys typed meanwhile are the board's, not the widget's behind it, unless a field of the board has the
/// keyboard: Up and Down move a ring along its enabled button rows, Return or Space press the ringed row as a click
/// does, and any other key but a modifier goes nowhere. Whenever an open board hides or dies
/// the desktop's resize sticks are allowed again, and the board item is told that it closed.
class TOVI_EXPORT QtDropDownBoard : public QtItemWith<QWidget, DropDownBoard, QWidget*> {
    Q_OBJECT

public:
    /// `setting` must not be null; the view does not own it.
    QtDropDownBoard(DropDownBoard* item, const DropDownBoardAppearanceSetting* setting, QWidget* parent);
    /// A host's widget in a row goes back to its item, not down with the board.
    ~QtDropDownBoard() override;

    /// Builds and appends the row of `item`, the board's last row.
    bool addMenuItem(Item* item);
    /// Builds the row of `item` and places it where the item now stands on the board.
    bool insertMenuItem(Item* item);
    /// Appends a line.
    void addSeparator();
    void addMenuGroup() { addSeparator(); }
    /// Takes out the row of `item`.
    void removeMenuItem(Item* item);
    /// Takes out the row of `item`, the last of its group, together with that group's line.
    void removeMenuItemWithSeparator(Item* item);
    /// Takes out every row and line; the caption stays.
    void removeAllRows();

    /// Rows and lines, without the caption.
    int menuItemCount() const { return static_cast<int>(m_entries.size()); }
    /// The layout index of a menu position: one more while a caption row exists.
    int getRealIndex(int position) const { return position + (m_caption ? 1 : 0); }
    /// The view of the row at a menu position; null for lines and rows without a view.
    QtItem* qtItemAt(int position) const;
    /// The group of the item whose view is `row`; -1 when none.
    int groupIndexFromItem(QtItem* row) const;
    /// The board that a row of this board closes: the outermost board window around it.
    QtDropDownBoard* topLevelBoard();

    /// Gives the board its final size before it is placed: its layout has not run while hidden.
    void prepareToPopup();
    QSize sizeHint() const override;

    void refresh(EWhatDirty whatDirty) override;
    void disconnectFromItem() override;

    const DropDownBoardAppearanceSetting* appearanceSetting() const { return m_appearance.get(); }
    QtScrollArea* scrollArea() const { return m_scrollArea; }

public slots:
    /// Shows the board with its top-left corner at the global (x, y); a board window that would
    /// cross an edge of that point's screen is moved back over that edge.
    void popup(int x, int y);
    void closeBoard();
    /// Closes the board from an event filter. The event filtered is still on its way to its
    /// receiver, which a host that hears of the closing may delete: the item hears that the board
    /// closed once that event has been delivered.
    void closeBoardWhileFiltering();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    struct Entry {
        Item* item;  // null for a line
        QPointer<QWidget> widget;
        QtItem* view;  // null for a line and for rows that are no item view
    };

    void buildContents();
    void reselectCurrentRow();
    void buildScrollArea();
    QtItem* buildItem(Item* item);
    QtItem* buildButtonRow(ButtonEx* button);
    bool placeRow(std::size_t position, Item* item, QtItem* row);
    void addToButtonGroup(QAbstractButton* button);
    void takeEntry(std::size_t position);
    void takeRow(Item* row, bool withSeparator);
    void ensureCaptionRow();
    void setStyle();
    void applyLook();
    void colourLine(QtSeparator* line) const;
    const ButtonAppearanceSetting* rowSetting() const;
    QVBoxLayout* rowLayout() const;
    bool containsGlobal(const QPoint& global) const;
    void watchApplication(bool watch);
    /// Answers a key typed while the board is open, as the class says; false leaves it to go on.
    bool takeKey(const QKeyEvent& key);
    /// Rings the button row `step` rows on from the ringed one, round at either end.
    void moveKeyRow(int step);
    /// The next entry index at which a row of `item` belongs.
    std::size_t positionFor(Item* item) const;

    QtScrollArea* m_scrollArea = nullptr;
    QWidget* m_contentWidget = nullptr;
    TreeOwned<const DropDownBoardAppearanceSetting> m_appearance;
    QtText* m_caption = nullptr;
    QButtonGroup* m_buttonGroup = nullptr;
    std::vector<Entry> m_entries;
    QPointer<QWidget> m_ownerWindow;
    QtKeyboardRing* m_ring = nullptr;  // a Qt child, made at the first key
    QPointer<QWidget> m_keyRow;
    bool m_open = false;
    /// Set while the constructor lays out the rows the board already has.
    bool m_building = false;
    bool m_watching = false;
    // An event filter is closing the board.
    bool m_filtering = false;
    bool m_lookStale = true;
};

}  // namespace tovi
