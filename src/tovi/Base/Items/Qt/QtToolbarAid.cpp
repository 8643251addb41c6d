/*
 * Fills a toolbar with the views of its items and paints the separators and borders around them.
 * On construction it picks the layout, a new one on the belt if there is a belt and the toolbar's
 * own otherwise, makes the views in content order and sets the background. This happens once: an
 * item added later gets no view here. Toolbar and belt both ask for separators when they are
 * painted, and only the one that holds the blocks gets them. The positions of the lines are worked
 * out apart from the painting, from plain rectangles and spacings.
 */
#include <tovi/Base/Items/Qt/QtToolbarAid.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Qt/QtBlock.h>
#include <tovi/Base/Items/Qt/QtScrollArea.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Qt/ViewMaker.h>
#include <tovi/Util/Utility/Utility.h>

#include <plix/Journal.h>

#include <QBoxLayout>
#include <QPainter>

namespace tovi {

namespace {

using Style = AppearanceSetting::EStyle;

constexpr int kPanelPairsBeltMargin = 10;
// More blocks than this only cause a warning; they are still placed.
constexpr int kTitleBarBlocks = 3;

/// Where a view of each kind stands on a toolbar. Kinds that are not listed are not supported on
/// a toolbar; buttons of other kinds are passed over silently.
struct ToolbarPlacement {
    EItemType kind;
    // An empty alignment lets the view fill the cell that the layout gives it.
    Qt::Alignment alignment;
    // Handed to the view's maker through `ViewPlace`.
    std::uint8_t buttonDirection;
};

// Blocks are not listed because their alignment depends on the toolbar's style and on the blocks
// before them; see `placeBlock`.
const ToolbarPlacement kPlacements[] = {
    {EItemType::WorkspaceTabBar, Qt::AlignLeft | Qt::AlignBottom, 0},
    {EItemType::TabBar, Qt::AlignLeft, 0},
    {EItemType::TreeBoard, {}, 0},
    {EItemType::NameValuePairs, Qt::AlignTop, 0},
    {EItemType::FamilyTypes, {}, 0},
    {EItemType::SearchBox, {}, 0},
    {EItemType::DropDownBoard, {}, 0},
    {EItemType::FamilyTypeButton, {}, 0},
    {EItemType::List, {}, 0},
    {EItemType::PushButton, {}, 0},
    {EItemType::DropDownButton, {}, 1},
    {EItemType::Text, {}, 0},
    {EItemType::FamilyPanel, {}, 0},
};

// Null for a kind without an entry, which `dumpContents` answers with a warning and no view.
const ToolbarPlacement* placementFor(EItemType kind)
{
    for (const ToolbarPlacement& placement : kPlacements)
        if (placement.kind == kind)
            return &placement;
    return nullptr;
}

bool isSilentButtonRow(EItemType kind)
{
    switch (kind) {
    case EItemType::ButtonEx:
    case EItemType::CheckButton:
    case EItemType::ComboBoxButton:
    case EItemType::CheckListButton:
        return true;
    default:
        return false;
    }
}

// The kinds whose maker is given the toolbar's button setting; for the others `buttonSetting`
// stays null.
bool needsAppearance(EItemType kind)
{
    return kind == EItemType::PushButton || kind == EItemType::DropDownButton || kind == EItemType::FamilyTypeButton;
}

/// Adds the stretches that spread the blocks of a title bar and answers the blocks' alignment.
Qt::Alignment placeBlock(QBoxLayout* layout, Style style, int placedBlocks, const Block& block)
{
    switch (style) {
    case Style::MainTitleBar:
    case Style::WindowTitleBar:
        if (placedBlocks >= kTitleBarBlocks)
            TOVI_WARN("MainTitlebar should not have more than 3 blocks!");
        // Three blocks in an empty layout give block, stretch, block, stretch, block: the outer
        // two go to the ends and the middle one floats between them. The count also covers
        // something placed before the first block, such as a breadcrumb, which then gets a stretch
        // after it.
        if (placedBlocks > 0 || layout->count() > 0)
            layout->addStretch();
        return style == Style::MainTitleBar ? Qt::AlignHCenter | Qt::AlignVCenter | Qt::AlignBottom : Qt::AlignCenter;
    case Style::MainToolbar:
        return Qt::AlignCenter;
    case Style::BottomToolbar:
        // Only a block with a fixed width is pushed away from its predecessor; the first block
        // never is.
        if (placedBlocks > 0 && block.fixedWidth(false) > 0)
            layout->addStretch();
        return {};
    case Style::Panel:
    case Style::PreferenceSetting:
        return Qt::AlignLeft | Qt::AlignTop;
    default:
        return {};
    }
}

}  // namespace

// Gives at most one line for each pair of neighbours, placed at the far edge of the first one; of
// the second only the spacing matters. Fewer than two blocks give no line. With `horizontal` false
// the lines stand upright between blocks in a row, otherwise they lie between blocks in a column.
std::vector<QLine> separatorLines(
    const std::vector<SeparatedBlock>& blocks, int lineWidth, int length, bool horizontal, int targetWidth)
{
    std::vector<QLine> lines;
    // A width of 4 gives 2 and a width of 5 also gives 2. A width of 1 stays 1 instead of becoming
    // 0, so that the line falls on the last pixel inside the block.
    const int half = lineWidth > 1 ? static_cast<int>(lineWidth * 0.5) : lineWidth;
    for (std::size_t index = 1; index < blocks.size(); ++index) {
        const SeparatedBlock& a = blocks[index - 1];
        const SeparatedBlock& b = blocks[index];
        const QRect& g = a.geometry;
        if (!horizontal) {
            // Both neighbours must leave room for half the line. At width 4, spacings of 1 and 5
            // give no line, though their sum would be enough.
            if (a.rightSpacing < half || b.leftSpacing < half)
                continue;
            // A block at x 10 that is 100 wide, with a line width of 2, gets its line at x 109. If
            // it is 50 high from y 0 and the length is 20, the line runs from 15 to 35; with
            // length 0 it takes the full height.
            const int x = g.x() + g.width() - half;
            if (length > 0) {
                const int top = g.y() + (g.height() - length) / 2;
                lines.emplace_back(x, top, x, top + length);
            } else {
                lines.emplace_back(x, g.y(), x, g.y() + g.height());
            }
        } else {
            if (a.bottomSpacing < half || b.topSpacing < half)
                continue;
            const int y = g.y() + g.height() - half;
            if (length > 0) {
                // Centred on the painted widget, not on the block: a length of 120 in a width of
                // 200 runs from 40 to 160.
                const int left = (targetWidth - length) / 2;
                lines.emplace_back(left, y, left + length, y);
            } else {
                lines.emplace_back(0, y, targetWidth, y);
            }
        }
    }
    return lines;
}

QtToolbarAid::QtToolbarAid(QtToolbar* toolbar) : m_toolbar(toolbar)
{
    // The toolbar must have its layout, and its belt if it is to have one, before the aid is made.
    QBoxLayout* layout = qobject_cast<QBoxLayout*>(toolbar->layout());
    if (QtToolbarBelt* belt = toolbar->qtToolbarBelt())
        layout = buildBeltLayout(belt);
    dumpContents(layout);
    refreshBackground();
}

QtToolbarAid::~QtToolbarAid()
{
    m_views.clear();
}

QBoxLayout* QtToolbarAid::buildBeltLayout(QtToolbarBelt* belt)
{
    QBoxLayout* layout = nullptr;
    if (m_toolbar->direction() == Direction::Vertical)
        layout = new QVBoxLayout;
    else
        layout = new QHBoxLayout;
    // Keeps the belt at least as large as its contents need, so that contents too long for the
    // area can be scrolled instead of being squeezed.
    layout->setSizeConstraint(QLayout::SetMinimumSize);
    belt->setLayout(layout);
    // The spacing from the appearance setting applies only to the toolbar's outer layout; on the
    // belt, blocks adjoin without a gap.
    layout->setSpacing(0);
    const Toolbar* toolbar = m_toolbar->item();
    const bool pairsPanel = toolbar && toolbar->appearanceSetting()
        && toolbar->appearanceSetting()->style() == Style::PanelNameValuePairs;
    const int margin = pairsPanel ? kPanelPairsBeltMargin : 0;
    layout->setContentsMargins(margin, 0, margin, 0);
    return layout;
}

void QtToolbarAid::dumpContents(QBoxLayout* layout)
{
    Toolbar* toolbar = m_toolbar->item();
    if (!layout || !toolbar || !toolbar->appearanceSetting())
        return;
    AppearanceSetting* appearance = toolbar->appearanceSetting().get();
    const Style style = appearance->style();
    // The belt or the toolbar. The layout must already be installed on its widget, or the views
    // would be made without a parent.
    QWidget* parent = layout->parentWidget();
    // Together with the stretch after the loop this centres the contents.
    if (style == Style::MainToolbar)
        layout->addStretch();
    int placedBlocks = 0;
    for (Item* content : toolbar->rawContents()) {
        const ViewRow* row = viewRowFor(content);
        const EItemType kind = row ? row->kind : content->type();
        if (row && row->kind == EItemType::Block) {
            Block& block = *itemCast<Block>(content);
            QtItem* view = row->make(content, ViewPlace {parent, appearance, nullptr, 0});
            QWidget* widget = view->castQWidget();
            widget->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
            // The count is passed as it was before this block, so the first block sees 0.
            const Qt::Alignment alignment = placeBlock(layout, style, placedBlocks++, block);
            layout->addWidget(widget, 0, alignment);
            m_views.push_back(view);
            continue;
        }
        // Must come before the lookup below, which would warn about these kinds.
        if (row && isSilentButtonRow(kind))
            continue;
        // A row without a maker counts as unsupported, just like a kind with no row or no
        // placement.
        const ToolbarPlacement* placement = row && row->make ? placementFor(kind) : nullptr;
        if (!placement) {
            TOVI_WARN("Do not support adding this kind of item on the toolbar!");
            continue;
        }
        ViewPlace place {parent, appearance, nullptr, placement->buttonDirection};
        if (needsAppearance(kind))
            place.buttonSetting = appearance->buttonAppearanceSetting();
        QtItem* view = row->make(content, place);
        // A maker may answer null; the item is then left out without a warning.
        if (!view)
            continue;
        Qt::Alignment alignment = placement->alignment;
        // Overrides the table so that a text lines up at the top left with the blocks of that
        // style.
        if (kind == EItemType::Text && style == Style::PreferenceSetting)
            alignment = Qt::AlignLeft | Qt::AlignTop;
        layout->addWidget(view->castQWidget(), 0, alignment);
        if (kind == EItemType::WorkspaceTabBar)
            layout->addSpacing(appearance->workSpacetabBarAppearanceSetting().sideWidth);
        m_views.push_back(view);
    }
    if (style == Style::MainToolbar)
        layout->addStretch();
}

void QtToolbarAid::refreshBackground()
{
    Toolbar* toolbar = m_toolbar->item();
    if (!toolbar || !toolbar->appearanceSetting())
        return;
    const Color* background = toolbar->appearanceSetting()->toolbarAppearanceSetting().backgroundColor.get();
    // Without a colour the widgets keep the background they had.
    if (!background)
        return;
    Utility::setBackground(m_toolbar, *background);
    // Belt and scroll area cover the toolbar, so they need the colour too. The toolbar makes the
    // two together, so the area exists whenever the belt does.
    if (QtToolbarBelt* belt = m_toolbar->qtToolbarBelt()) {
        Utility::setBackground(belt, *background);
        Utility::setBackground(m_toolbar->qtScrollArea(), *background);
    }
}

// The parent of the block views, and so the widget in whose coordinates their geometry is given.
// Lines painted on another widget would be out of place.
QWidget* QtToolbarAid::separatorTarget() const
{
    if (QtToolbarBelt* belt = m_toolbar->qtToolbarBelt())
        return belt;
    return m_toolbar;
}

void QtToolbarAid::drawSeparators(QWidget* painted)
{
    Toolbar* toolbar = m_toolbar->item();
    if (plix::JournalUtils::IsInReplay() || !toolbar || !toolbar->appearanceSetting() || painted != separatorTarget())
        return;
    const Separator* separator = toolbar->appearanceSetting()->toolbarAppearanceSetting().separator.get();
    if (!separator)
        return;
    // A hidden block is left out before pairs are formed: with A, hidden B and C, A and C become
    // neighbours and share one line.
    std::vector<SeparatedBlock> blocks;
    for (Item* content : toolbar->rawContents()) {
        Block* block = itemCast<Block>(content);
        // A block added after the view was built has no widget and takes no part.
        if (!block || !block->visible() || !block->qtItem())
            continue;
        const Block::BlockAppearanceSetting& spacing = block->blockAppearanceSetting();
        blocks.push_back({block->qtItem()->geometry(), spacing.leftSpacing, spacing.topSpacing, spacing.rightSpacing,
            spacing.bottomSpacing});
    }
    const std::vector<QLine> lines
        = separatorLines(blocks, separator->width, separator->length, separator->horizontal, painted->width());
    // No painter is opened when there is nothing to draw.
    if (lines.empty())
        return;
    QPainter painter(painted);
    const Color& color = separator->color;
    painter.setPen(QPen(QColor(color.red(), color.green(), color.blue(), color.alpha()), separator->width));
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
}

void QtToolbarAid::drawBorder(QWidget* painted)
{
    Toolbar* toolbar = m_toolbar->item();
    if (!toolbar || !toolbar->appearanceSetting())
        return;
    const ToolbarAppearanceSetting& setting = toolbar->appearanceSetting()->toolbarAppearanceSetting();
    const Color* color = setting.borderColor.get();
    TOVI_CHECK(color, "borderColor为空", return );
    QPainter painter(painted);
    painter.setPen(QPen(QColor(color->red(), color->green(), color->blue(), color->alpha()), 1));
    // Lines run along the outermost pixels: at a width of 200 the right border is at x 199, since
    // x 200 would be outside the widget.
    const int w = painted->width();
    const int h = painted->height();
    if (setting.hasLeftBorder)
        painter.drawLine(0, h - 1, 0, 0);
    if (setting.hasTopBorder)
        painter.drawLine(0, 0, w - 1, 0);
    if (setting.hasRightBorder)
        painter.drawLine(w - 1, 0, w - 1, h - 1);
    if (setting.hasBottomBorder)
        painter.drawLine(w - 1, h - 1, 0, h - 1);
}

}  // namespace tovi
