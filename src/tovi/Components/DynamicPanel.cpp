/*
 * Takes a host-built panel through its showings: connecting to an area wraps the component's
 * widget in a docked pallet, and disconnecting empties the grid and drops the pallet. `initialize`
 * gives the toolbar a single item of the panel's kind, and the filling, status and block height
 * code reaches that item through `getItem`, which yields null while the panel is not shown. Height
 * reports from the toolbar become the area's expected height, plus an extra that depends on the
 * kind. `BlockBuilder` finishes its block in its destructor, and the request at the end carries
 * panels from the host to the zone.
 */
#include <tovi/Components/DynamicPanel.h>

#include <tovi/Components/PanelPallet.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/NameValuePairs.h>
#include <tovi/Base/Items/Qt/QtItem.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Base/ValueInput/ValueInputGroup.h>
#include <tovi/Components/AssistantPanel.h>
#include <tovi/Components/CommandButtons.h>
#include <tovi/Components/NameValuePairsBuilder.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Util/Utility/Utility.h>

#include <QWidget>

#include <algorithm>

namespace tovi {

namespace {

constexpr int kMinimumAreaHeight = 84;
constexpr int kGridRowMinimumHeight = 32;
constexpr int kGridGroupSpacing = 8;

}  // namespace

// Block builder.

BlockBuilder::BlockBuilder(Block* block, const IToolbarWatcher* watcher) : m_block(block), m_watcher(watcher)
{
    if (block)
        block->clearContents();
}

BlockBuilder::~BlockBuilder()
{
    // Looked up again here because the panel may have been cleared while the builder was alive;
    // then neither the dump nor the click happens.
    Block* block = commandButtons::liveBlock(m_block);
    TOVI_CHECK(block, "m_block为空", return );
    block->dumpContents();
    // Read only after the dump, so the click meets a finished block, and a button that has gone by
    // then is not clicked.
    if (ButtonEx* button = m_buttonToClick.get()) {
        if (ItemEventDispatcher* dispatcher = button->eventDispatcher())
            dispatcher->onClicked(button);
    }
}

void BlockBuilder::addButton(const std::wstring& key, bool clickWhenBuilt, bool selected, plix::OwnerPtr<Info> info)
{
    ButtonEx* button = commandButtons::add(commandButtons::liveBlock(m_block), m_watcher, key, info);
    if (!button)
        return;
    // When both flags are set, the click wins and the button is not marked selected here.
    if (clickWhenBuilt)
        m_buttonToClick = button;
    else if (selected)
        button->setSelected(true);
}

// Dynamic panel.

DynamicPanel::DynamicPanel(
    const std::wstring& key, const plix::UniqueString* uniqueKey, const std::wstring& caption, EItemType kind)
    : Component(key, uniqueKey, L""), m_caption(caption), m_kind(kind)
{
}

DynamicPanel::~DynamicPanel()
{
    // Done in this destructor and not left to a base class: a virtual hook called from here still
    // reaches this class's overrides, and the members they use are still alive.
    if (ArrangementArea* area = arrangementArea())
        area->disconnectFromArrangementAreaContent();
    m_userData = plix::Any();
    m_caption.clear();
    m_pallet = nullptr;
}

void DynamicPanel::setCaption(const std::wstring& caption)
{
    if (caption == m_caption)
        return;
    m_caption = caption;
    if (m_pallet) {
        // The pallet's header has its own caption field, so the text must be set there too.
        // Without a pallet the stored caption waits for the next connect.
        m_pallet->rHeader().caption = m_caption;
        m_pallet->refresh();
    }
}

QWidget* DynamicPanel::qtWidget() const
{
    // While shown, the panel's outer widget is the pallet; the component's own widget sits inside
    // it as content.
    return m_pallet ? m_pallet->qtWidget() : nullptr;
}

void DynamicPanel::onPostGeometryChanged()
{
    Utility::refreshQtWidgetGeometry(this);
}

void DynamicPanel::onPostOpacityChanged()
{
    panelPallet::followOpacity(qtWidget(), arrangementArea());
}

void DynamicPanel::onEvent(ArrangementAreaEvent* event)
{
    if (panelPallet::refreshOnThemeChange(event, m_pallet.get()))
        Component::onEvent(event);
}

void DynamicPanel::onPostConnectedWithArrangementArea()
{
    // The base class goes first, as the pallet built below takes the base's widget as its content.
    Component::onPostConnectedWithArrangementArea();
    m_pallet = plix::makeOwner<Pallet>(arrangementArea(), false);
    PalletHeader& header = m_pallet->rHeader();
    header.caption = m_caption;
    header.hasBackground = true;
    header.draggable = false;
    m_pallet->setWantBorder(true);
    // The qualified call matters: the virtual `qtWidget()` answers with the pallet's widget by
    // now, so the pallet would be given itself as content.
    m_pallet->setQtContent(Component::qtWidget(), true);
    m_pallet->show();
    Utility::setQtWidgetParent(this);
}

void DynamicPanel::onPreDisconnectedFromArrangementArea()
{
    // Rows give back the host widgets they do not own before the toolbar goes.
    if (auto* grid = itemCast<NameValuePairs>(getItem(EItemType::NameValuePairs)))
        grid->clearContents();
    Component::onPreDisconnectedFromArrangementArea();
    // The pallet is dropped after the base call, so `qtWidget()` can still answer with it while
    // the base class takes its part down.
    if (m_pallet) {
        m_pallet->hide(true);
        m_pallet = nullptr;
    }
}

void DynamicPanel::onHovered(Item* item, bool hovered, void* context)
{
    showBalloon(item, hovered, context);
}

void DynamicPanel::onHeightChanged(Toolbar*, int height)
{
    ArrangementArea* area = arrangementArea();
    if (!area)
        return;
    const int extra = getStretchHeight(area, m_kind);
    // The minimum is the same for both kinds and does not follow the content; only the expected
    // height does.
    area->setMinimumHeight(kMinimumAreaHeight);
    area->setExpectedHeight(height + extra);
    area->submit(false);
}

void DynamicPanel::initialize(Toolbar* toolbar)
{
    toolbar->setEventHandler(static_cast<IItemEventHandler*>(this));
    if (m_kind == EItemType::NameValuePairs) {
        auto setting = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::PanelNameValuePairs);
        toolbar->setAppearanceSetting(setting);
        // The grid's row and group values are changed through the toolbar once it has the setting,
        // and before the grid is added.
        toolbar->changeAppearanceSetting([](AppearanceSetting* setting) {
            TOVI_CHECK(setting, "setting为空!", return );
            setting->nameValuePairsAppearanceSetting().setRowMinimumHeight(kGridRowMinimumHeight);
            setting->nameValuePairsAppearanceSetting().setGroupSpacing(kGridGroupSpacing);
        });
        toolbar->addNameValuePairs();
        return;
    }
    if (m_kind == EItemType::Block) {
        auto setting = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::Panel);
        toolbar->setAppearanceSetting(setting);
        // Added before the assistant panel is consulted, so a failed check below still leaves the
        // panel with the one item that `getItem` requires.
        Block* block = toolbar->addBlock();
        TOVI_CHECK(block, "block为空", return );
        AssistantPanel* assistant = AssistantPanel::get();
        TOVI_CHECK(assistant, "pAssistantPanel为空!", return );
        Toolbar* assistantToolbar = assistant->rawToolbar();
        TOVI_CHECK(assistantToolbar, "toolbar为空!", return );
        // The spacing is taken from the first block found in the assistant panel's toolbar. Other
        // items are passed over, and without any block there the new one keeps the spacing it was
        // created with.
        for (Item* one : assistantToolbar->rawContents()) {
            TOVI_CHECK(one, "one为空!", continue);
            const Block* model = itemCast<Block>(one);
            if (!model)
                continue;
            const Block::BlockAppearanceSetting& from = model->blockAppearanceSetting();
            Block::BlockAppearanceSetting& to = block->rBlockAppearanceSetting();
            to.leftSpacing = from.leftSpacing;
            // The top spacing is reduced by one gap between controls: 12 with a gap of 4 becomes
            // 8.
            to.topSpacing = from.topSpacing - from.spacingBetweenControls;
            to.rightSpacing = from.rightSpacing;
            to.bottomSpacing = from.bottomSpacing;
            to.spacingBetweenControls = from.spacingBetweenControls;
            return;
        }
        return;
    }
    // Reached for any kind other than the two above; no item is added, so `getItem` finds nothing
    // later.
    TOVI_WARN("Don't support this type of item!");
}

plix::OwnerPtr<QtToolbar> DynamicPanel::createQtToolBar(Toolbar* toolbar)
{
    return plix::makeOwner<QtToolbar>(toolbar, Direction::Vertical);
}

Item* DynamicPanel::getItem(EItemType kind) const
{
    Toolbar* toolbar = rawToolbar();
    // A question about the other kind also gets null, which lets callers probe: the disconnect
    // hook asks every panel for a grid and simply skips a button panel.
    if (kind != m_kind || !toolbar || !toolbar->qtItem() || toolbar->contents().size() != 1)
        return nullptr;
    Item* item = toolbar->rawContents().front();
    return item && item->type() == kind ? item : nullptr;
}

plix::OwnerPtr<BlockBuilder> DynamicPanel::blockBuilder()
{
    auto* block = itemCast<Block>(getItem(EItemType::Block));
    TOVI_CHECK(block, "Failed to get the item!", return nullptr);
    // A block can be handed out for filling only while empty, so a second round of buttons needs
    // the panel to be shown anew first.
    TOVI_CHECK(!block->hasContents(), "The name-value pairs are not empty!", return nullptr);
    return plix::makeOwner<BlockBuilder>(block, static_cast<const IToolbarWatcher*>(this));
}

void DynamicPanel::setValueInputSet(ValueInputSet* set) const
{
    TOVI_CHECK(set, "set为空", return );
    auto* grid = itemCast<NameValuePairs>(getItem(EItemType::NameValuePairs));
    TOVI_CHECK(grid, "Failed to get the item!", return );
    // The same rule as for blocks: one filling per showing. The rows are built first and dumped
    // together afterwards.
    TOVI_CHECK(grid->contents().empty(), "The name-value pairs are not empty!", return );
    NameValuePairsBuilder(grid).build(set->rawContents(), nullptr);
    grid->dumpContents();
}

void DynamicPanel::onRefreshStatus()
{
    auto* block = itemCast<Block>(getItem(EItemType::Block));
    // A grid panel, or a button panel that is not shown, keeps its visibility as it is. Otherwise
    // one visible button is enough, and an empty block hides the panel.
    if (!block)
        return;
    for (Item* one : block->rawContents()) {
        TOVI_CHECK(one, "one为空", continue);
        if (one->visible()) {
            setVisible(true);
            return;
        }
    }
    setVisible(false);
}

int DynamicPanel::getStretchHeight(const ArrangementArea* area, EItemType kind) const
{
    if (kind == EItemType::NameValuePairs)
        return getNameValuePairsStretch(area);
    if (kind == EItemType::Block)
        return getBlockStretch(area);
    return 0;
}

int DynamicPanel::getNameValuePairsStretch(const ArrangementArea* area) const
{
    if (!area)
        return 0;
    const int header = m_pallet ? m_pallet->headerHeight() : 0;
    // With a header of 24 and paddings of 2 and 2 this gives 24 + 2 + 2 + 2 = 30, so a reported
    // height of 200 becomes an expected 230. The header counts as 0 while there is no pallet.
    return header + area->padding().top + area->padding().bottom + 2;
}

// Estimates the height of the rows that wrapping adds beyond the first, by laying all items out as
// one long row and dividing it by the parent area's width.
int DynamicPanel::getBlockStretch(const ArrangementArea* area) const
{
    if (!area || !area->parent())
        return 0;
    auto* block = itemCast<Block>(getItem(EItemType::Block));
    if (!block)
        return 0;
    const std::vector<Item*> items = block->rawContents();
    if (items.empty())
        return 0;
    int widths = 0;
    int tallest = 0;
    for (Item* item : items) {
        QtItem* view = item ? item->getQtItem() : nullptr;
        QWidget* widget = view ? view->castQWidget() : nullptr;
        if (!widget)
            continue;
        widths += widget->width();
        tallest = std::max(tallest, widget->height());
    }
    const Block::BlockAppearanceSetting& spacing = block->blockAppearanceSetting();
    // Ten items 40 wide and 32 tall, with gaps of 4 and side spacings of 6, need 9 * 4 + 12 + 400
    // = 448. A parent 200 wide gives 448 / 200 = 2 with a remainder, so 3 rows, and an extra of (4
    // + 32) * 2 = 72.
    const int needed = (static_cast<int>(items.size()) - 1) * spacing.spacingBetweenControls + spacing.rightSpacing
        + spacing.leftSpacing + widths;
    const int available = area->parent()->width();
    // A parent without width cannot wrap anything: one row.
    int rows = available > 0 ? needed / available + (needed % available ? 1 : 0) : 1;
    // A needed width of 0 would give no rows and so a negative extra.
    rows = std::max(rows, 1);
    const int extra = (spacing.spacingBetweenControls + tallest) * (rows - 1);
    return extra < 1 ? 0 : extra;
}

// Request for panels.

TOVI_CLASS_TYPE_DEFINE(GetDynamicPanelEventArgs, INotificationCenterEventArgs)

GetDynamicPanelEventArgs::~GetDynamicPanelEventArgs() = default;

void GetDynamicPanelEventArgs::add(plix::OwnerPtr<DynamicPanel>& panel)
{
    m_panels.push_back(std::move(panel));
}

void GetDynamicPanelEventArgs::take(std::list<plix::OwnerPtr<DynamicPanel>>& out)
{
    // The panels `out` held go once it holds the new ones: one may ask about the list as it goes.
    std::list<plix::OwnerPtr<DynamicPanel>> replaced;
    replaced.swap(out);
    // Splicing moves the entries and leaves the request's own list empty, so a second call would
    // hand over nothing and just empty `out`.
    out.splice(out.end(), m_panels);
}

}  // namespace tovi
