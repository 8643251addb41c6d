#pragma once

#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Export.h>

#include <QWidget>

#include <list>

namespace tovi {

/// How many children a panel block puts into one row of its grid: as many as the available
/// width takes after the margins, each child as wide as the last one, at least one.
TOVI_EXPORT int gridColumnCount(int availableWidth, int leftSpacing, int rightSpacing, int spacing, int childWidth);

/// The widget of a `Block`: one child view per control, built by kind, in a grid for the panel
/// style and in a row otherwise. The block drives it through `clearContents` and `dumpContents`.
class TOVI_EXPORT QtBlock : public QtItemWith<QWidget, Block> {
    Q_OBJECT
public:
    /// Binds itself to the block and builds the child views at once.
    explicit QtBlock(Block* block);
    ~QtBlock() override;

    /// Builds a child view for every control, clearing earlier ones first.
    void dumpContents();
    /// Retires every child view; rebuilt children are named afresh.
    void clearContents();
    bool hasChildViews() const { return !m_views.empty(); }
    const std::list<QtItem*>& childViews() const { return m_views; }

    /// Puts a child widget into the box or grid layout.
    void addWidget(QWidget* widget, Qt::Alignment alignment, int stretch, int row, int column);
    /// Reflows the grid of a panel block for the available width. The block keeps the width, so
    /// that children rebuilt later by `dumpContents` are reflowed for it at once.
    void adjustWidth(int width);

    /// A new look (the toolbar switched between big and small icons, say) takes the block's
    /// spacings anew, since the compact style shrinks them; nothing else is refreshed.
    void refresh(QtItem::EWhatDirty whatDirty) override;
    /// A block about to show has its buttons apply their stale looks first: laid out before
    /// them, it would measure each button twice, without its look and again with it.
    void setVisible(bool visible) override;

private:
    void applySpacings();

    std::list<QtItem*> m_views;
    int m_gridColumns = 0;  // of the last reflow; 0 until the grid is reflowed
    int m_availableWidth = -1;  // of the last reflow; -1 until the panel was first laid out
};

}  // namespace tovi
