#pragma once

#include <tovi/Base/Items/NameValuePairs.h>
#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Base/Items/Qt/TreeOwned.h>
#include <tovi/Export.h>

#include <QFrame>
#include <QWidget>

#include <list>
#include <utility>

class QLabel;
class QPushButton;

namespace tovi {

class NameValuePairsAppearanceSetting;
class QtNameValuePairBlock;
class QtText;

/// One line of a property grid as built: the name widget (null for a block) and the view of the
/// value, or of the block.
using QtNameValueRow = std::pair<QtText*, QtItem*>;
using QtNameValueRows = std::list<QtNameValueRow>;

/// The view of a `NameValuePairs` grid: its rows in two columns (name, value) and each block as
/// a `QtNameValuePairBlock` across both. Empty when made; the grid item asks it to build its
/// rows once and to remove them before a refill. Names are cut to a third of the width. Tab and
/// Shift+Tab walk the fields of the rows in order, a block's fields in their place.
class TOVI_EXPORT QtNameValuePairs : public QtItemWith<QWidget, NameValuePairs> {
    Q_OBJECT
public:
    explicit QtNameValuePairs(NameValuePairs* item);
    /// A host's widget in a row, a block's rows included, goes back to its item, not down with
    /// the grid.
    ~QtNameValuePairs() override;

    /// Builds the rows from the grid's contents, unless it has rows already.
    void dumpContents();
    /// Removes every row widget.
    void clearContents();
    void refresh(QtItem::EWhatDirty whatDirty) override;

    /// Fixes the grid's height to what the rows need now, as after a group folded or unfolded.
    /// Its parent is not told: the pallet keeps its size, and only the rows below the group move.
    void reflow();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QtNameValueRows m_rows;
};

/// The title of a block: a collapse arrow and the block's caption. A click on either folds or
/// unfolds the block.
class TOVI_EXPORT QtNameValuePairBlockTitle : public QWidget {
public:
    explicit QtNameValuePairBlockTitle(QtNameValuePairBlock* block);
    void SetStyle();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void toggle();

    QtNameValuePairBlock* m_block;
    QPushButton* m_arrow = nullptr;
    QLabel* m_caption = nullptr;
};

/// The rows of a block, in the grid's two columns.
class TOVI_EXPORT QtNameValuePairBlockPanel : public QWidget {
public:
    explicit QtNameValuePairBlockPanel(QtNameValuePairBlock* block);
    ~QtNameValuePairBlockPanel() override;
    void SetStyle();
    QtNameValueRows& rows() { return m_rows; }

private:
    QtNameValuePairBlock* m_block;
    QtNameValueRows m_rows;
};

/// The view of a `NameValuePairBlock`: a title bar with a collapse arrow above a panel of the
/// block's rows. Builds its rows when made and keeps them until it is destroyed. Starts expanded.
class TOVI_EXPORT QtNameValuePairBlock : public QtItemWith<QFrame, NameValuePairBlock> {
    Q_OBJECT
public:
    explicit QtNameValuePairBlock(NameValuePairBlock* item);

    /// Cuts the row names to `width` pixels again, from their full captions.
    void elideNames(int width);
    void destroy() override;
    void refresh(QtItem::EWhatDirty whatDirty) override;

    /// The grid's look; null once the item has gone, since its tree took the look along.
    const NameValuePairsAppearanceSetting* setting() const { return m_setting.get(); }
    QtNameValuePairBlockPanel* panel() const { return m_panel; }
    QtNameValuePairBlockTitle* title() const { return m_title; }
    /// The panel was shown or hidden: the grid around takes the new height (see `reflow`).
    void onPanelToggled();

private:
    QtNameValuePairBlockTitle* m_title = nullptr;
    QtNameValuePairBlockPanel* m_panel = nullptr;
    TreeOwned<const NameValuePairsAppearanceSetting> m_setting;
};

}  // namespace tovi
