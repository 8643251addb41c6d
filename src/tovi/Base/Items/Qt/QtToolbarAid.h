#pragma once

#include <QLine>
#include <QObject>
#include <QRect>
#include <tovi/Export.h>

#include <vector>

class QBoxLayout;
class QWidget;

namespace tovi {

class QtItem;
class QtToolbar;
class QtToolbarBelt;

/// A block as the separator lines see it: its widget's geometry and its raw spacings.
struct SeparatedBlock {
    QRect geometry;
    int leftSpacing = 0;
    int topSpacing = 0;
    int rightSpacing = 0;
    int bottomSpacing = 0;
};

/// The separator lines between neighbouring visible blocks, in the painted widget's coordinates.
/// A line stands where both neighbours leave at least half the line's width of spacing; a
/// `length` of 0 or less runs it along the whole block (row) or target (column).
TOVI_EXPORT std::vector<QLine> separatorLines(
    const std::vector<SeparatedBlock>& blocks, int lineWidth, int length, bool horizontal, int targetWidth);

/// The companion of a `QtToolbar` that makes its child widgets by item kind, places them with the
/// alignments and stretches of the toolbar's style, paints the separators between blocks and the
/// border, and applies the background. Owned by the view; the widgets belong to Qt's tree.
class TOVI_EXPORT QtToolbarAid : public QObject {
public:
    /// Builds every child widget of the toolbar and applies the background.
    explicit QtToolbarAid(QtToolbar* toolbar);
    ~QtToolbarAid() override;

    /// Makes a view for each content item and adds it to `layout`.
    void dumpContents(QBoxLayout* layout);
    void refreshBackground();
    /// Paints the separator lines; only `painted`, the widget whose paint event runs, is painted
    /// on, and only when it is the widget the lines belong to.
    void drawSeparators(QWidget* painted);
    void drawBorder(QWidget* painted);

    const std::vector<QtItem*>& views() const { return m_views; }

private:
    QBoxLayout* buildBeltLayout(QtToolbarBelt* belt);
    QWidget* separatorTarget() const;

    QtToolbar* m_toolbar;
    std::vector<QtItem*> m_views;
};

}  // namespace tovi
