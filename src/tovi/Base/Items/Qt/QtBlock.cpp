/*
 * Turns a block's controls into child views and arranges them, in a grid for the panel style and
 * in a single row otherwise. `dumpContents` makes the views in control order and records them in
 * `m_views`; `clearContents` takes them out of the layout and destroys them. `adjustWidth` spreads
 * a grid over as many columns as fit and remembers the width, which `dumpContents` applies again
 * after a refill. The layout is created in the constructor and must exist before any view is
 * placed.
 */
#include <tovi/Base/Items/Qt/QtBlock.h>
#include <tovi/Base/Items/Qt/QtNameValuePair.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/ViewMaker.h>

#include <QBoxLayout>
#include <QGridLayout>

namespace tovi {

namespace {

using Style = AppearanceSetting::EStyle;

bool isGridStyle(Style style)
{
    return style == Style::Panel;
}

/// Buttons stand with their caption below the icon on the big-icon toolbar, and drop-down buttons
/// also on panels.
std::uint8_t buttonDirectionFor(Style style, EItemType kind)
{
    // The whole condition before the question mark decides: 1 for any control on the big-icon
    // toolbar and for a drop-down button on a panel, 0 otherwise.
    return style == Style::MainToolbar || (style == Style::Panel && kind == EItemType::DropDownButton) ? 1 : 0;
}

// These kinds need an appearance setting and take a column each in `dumpContents`; a kind left out
// is handled there as a plain view.
bool placedAsButton(EItemType rowKind)
{
    switch (rowKind) {
    case EItemType::ButtonEx:
    case EItemType::PushButton:
    case EItemType::DropDownButton:
    case EItemType::ComboBoxButton:
    case EItemType::CheckButton:
    case EItemType::CheckListButton:
        return true;
    default:
        return false;
    }
}

// A kind that is not accepted here gets no view: `dumpContents` reports it and goes on with the
// next control.
bool shownInBlock(EItemType rowKind)
{
    switch (rowKind) {
    case EItemType::ProgressBar:
    case EItemType::Text:
    case EItemType::List:
    case EItemType::Check:
    case EItemType::NameValuePair:
        return true;
    default:
        return placedAsButton(rowKind);
    }
}

}  // namespace

int gridColumnCount(int availableWidth, int leftSpacing, int rightSpacing, int spacing, int childWidth)
{
    const int taken = leftSpacing + rightSpacing + childWidth;
    const int step = spacing + childWidth;
    // The first child is counted in `taken`, and each further one costs a `step`. With width 200,
    // margins of 5, spacing 10 and children 50 wide, `taken` and `step` are both 60, so 140 / 60 +
    // 1 gives 3 columns. The test on `step` also keeps the division from dividing by zero.
    if (taken < availableWidth && step > 0)
        return (availableWidth - taken) / step + 1;
    return 1;
}

void QtBlock::setVisible(bool visible)
{
    // True only when this call will bring the block on screen: under a hidden parent the buttons'
    // looks can stay stale.
    const bool showing = visible && isHidden() && parentWidget() && parentWidget()->isVisible();
    if (showing) {
        for (QtItem* view : m_views) {
            if (auto* button = dynamic_cast<QtButtonEx*>(view))
                button->prepareToShow();
        }
    }
    // Must follow the loop, because showing the block lets the layout measure the buttons.
    QtItemWith::setVisible(visible);
}

QtBlock::QtBlock(Block* block) : QtItemWith("tovi::QtBlock::QtBlock", block)
{
    block->setQtItem(this);
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    // A block hidden before its view was made (a workspace not shown) starts hidden.
    if (!block->visible())
        setVisible(false);
    const auto& setting = block->appearanceSetting();
    // Without a setting the block gets no layout, and `dumpContents` would stop at its layout
    // check.
    if (!setting)
        return;
    const Style style = setting->style();
    QLayout* layout = nullptr;
    if (isGridStyle(style))
        layout = new QGridLayout;
    else
        layout = new QHBoxLayout;
    setLayout(layout);
    applySpacings();
    const bool growsFreely
        = style == Style::MainTitleBar || style == Style::MainToolbar || style == Style::MainToolbarSmallIcons;
    // The title bar and toolbars only get a minimum size from their content; other styles are also
    // held to the layout's maximum size.
    layout->setSizeConstraint(growsFreely ? QLayout::SetMinimumSize : QLayout::SetMinAndMaxSize);
    dumpContents();
}

void QtBlock::refresh(QtItem::EWhatDirty whatDirty)
{
    if (whatDirty == QtItem::eAppearanceSetting)
        applySpacings();
}

void QtBlock::applySpacings()
{
    const Block* block = item();
    QLayout* target = layout();
    if (!block || !target)
        return;
    const QMargins margins(block->leftSpacing(), block->topSpacing(), block->rightSpacing(), block->bottomSpacing());
    if (target->contentsMargins() != margins)
        target->setContentsMargins(margins);
    // Compared first because setting a spacing invalidates the layout even when the value is the
    // same.
    if (target->spacing() != block->spacingBetweenControls())
        target->setSpacing(block->spacingBetweenControls());
}

QtBlock::~QtBlock()
{
    disconnectFromItem();
    // Only the list is emptied. Widgets placed in the layout are children of this widget, and Qt
    // deletes them with it.
    m_views.clear();
}

void QtBlock::dumpContents()
{
    if (!m_views.empty())
        clearContents();
    // Forgets the last reflow. If 3 columns fitted before and fit again, `adjustWidth` would
    // otherwise return early and leave the new children unarranged.
    m_gridColumns = 0;
    TOVI_CHECK(layout(), "layout is nullptr", return );
    Block* block = item();
    if (!block)
        return;
    AppearanceSetting* appearance = block->appearanceSetting().get();
    const Style style = appearance ? appearance->style() : Style::MainTitleBar;
    int buttonColumn = 0;
    for (Item* control : block->rawContents()) {
        const ViewRow* row = viewRowFor(control);
        if (!row || !shownInBlock(row->kind)) {
            TOVI_FAIL(continue);
        }
        if (placedAsButton(row->kind)) {
            TOVI_CHECK(appearance, "appearanceSetting lost", continue);
            // Counted before the view is made, so a button control that yields no view still uses
            // up its column number.
            const int column = buttonColumn++;
            if (!row->make)
                continue;
            // Placement follows the row's kind, but the caption's direction follows the control's
            // own type.
            ViewPlace place {
                this, appearance, appearance->buttonAppearanceSetting(), buttonDirectionFor(style, control->type())};
            QtItem* view = row->make(control, place);
            if (!view)
                continue;
            m_views.push_back(view);
            addWidget(view->castQWidget(), Qt::AlignVCenter, 0, 0, column);
            continue;
        }
        // Views that are not buttons are made even without an appearance setting, so `appearance`
        // may be null here.
        QtItem* view = row->make ? row->make(control, ViewPlace {this, appearance, nullptr, 0}) : nullptr;
        if (!view)
            continue;
        m_views.push_back(view);
        if (row->kind == EItemType::NameValuePair) {
            view->refresh(QtItem::eInfo);
            addWidget(view->castQWidget(), Qt::AlignVCenter, 0, 0, 0);
        } else {
            // In a grid, cell 0, 0 is provisional: `adjustWidth` assigns cells by the order of
            // `m_views`.
            addWidget(view->castQWidget(), Qt::Alignment(), 0, 0, 0);
        }
        // Replaces the constraint chosen in the constructor, so that the layout stops imposing a
        // maximum size on a block with a progress bar.
        if (row->kind == EItemType::ProgressBar)
            layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    }
    // The new buttons were placed in one row; a panel that was laid out already does not
    // resize for a refill, so the grid follows its width now.
    if (m_availableWidth >= 0)
        adjustWidth(m_availableWidth);
}

void QtBlock::clearContents()
{
    if (m_views.empty())
        return;
    clearQtObjectNamesUnderMe();
    for (QtItem* view : m_views) {
        QWidget* widget = view->castQWidget();
        if (!widget) {
            TOVI_WARN("No Qt widget!");
            // A view without a widget has nothing in the layout, but it still has to be destroyed.
            view->destroy();
            continue;
        }
        // A property row lets go of its name and value views first.
        if (auto* row = dynamic_cast<QtNameValuePair*>(view))
            row->clearContents();
        if (layout())
            layout()->removeWidget(widget);
        view->destroy();
    }
    m_views.clear();
}

// A box layout uses `stretch` and appends in call order, ignoring `row` and `column`; a grid uses
// the cell and ignores `stretch`.
void QtBlock::addWidget(QWidget* widget, Qt::Alignment alignment, int stretch, int row, int column)
{
    QLayout* target = layout();
    TOVI_CHECK(target, "layout is nullptr", return );
    if (auto* box = qobject_cast<QBoxLayout*>(target)) {
        box->addWidget(widget, stretch, alignment);
        return;
    }
    if (auto* grid = qobject_cast<QGridLayout*>(target)) {
        grid->addWidget(widget, row, column, alignment);
        return;
    }
    TOVI_WARN("unknown layout");
}

void QtBlock::adjustWidth(int width)
{
    // A block laid out in a row leaves here before the width is stored, so its `m_availableWidth`
    // stays -1 and refills skip the reflow.
    auto* grid = qobject_cast<QGridLayout*>(layout());
    Block* block = item();
    if (!grid || !block)
        return;
    // Stored even while there are no views, so that a later refill knows the width.
    m_availableWidth = width;
    if (m_views.empty())
        return;
    int columns = 1;
    // The last child's current width stands for all of them; without a widget there, one column is
    // used.
    if (QWidget* last = m_views.back()->castQWidget())
        columns = gridColumnCount(
            width, block->leftSpacing(), block->rightSpacing(), block->spacingBetweenControls(), last->width());
    // Every resize of a panel asks; the grid is only rebuilt when its number of columns changes.
    if (columns == m_gridColumns)
        return;
    m_gridColumns = columns;
    // Views without a widget are left out first, so they leave no gaps in the grid.
    std::vector<QWidget*> widgets;
    for (QtItem* view : m_views)
        if (QWidget* widget = view->castQWidget())
            widgets.push_back(widget);
    for (QWidget* widget : widgets)
        grid->removeWidget(widget);
    // Fills row by row: with 3 columns, index 4 lands in row 1, column 1.
    for (std::size_t index = 0; index < widgets.size(); ++index)
        grid->addWidget(widgets[index], static_cast<int>(index) / columns, static_cast<int>(index) % columns,
            Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace tovi
