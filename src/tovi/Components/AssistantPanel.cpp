/*
 * Runs the vertical tool panel. Connecting to an area wraps the component's Qt widget in a pallet,
 * and disconnecting hides and destroys that pallet. A block's buttons are replaced through a
 * renovator, which empties the block when made, collects buttons and builds their widgets in its
 * destructor.
 */
#include <tovi/Components/AssistantPanel.h>

#include <tovi/Components/PanelPallet.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Components/CommandButtons.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Util/Utility/Utility.h>

#include <plix/Translator.h>
#include <plix/UniqueString.h>

#include <QWidget>

namespace tovi {

namespace {

constexpr const wchar_t* kContentKey = L"AssistantPanel";

}  // namespace

// Block renovator.

BlockRenovator::BlockRenovator(Block* block, const IToolbarWatcher* watcher) : m_block(block), m_watcher(watcher)
{
    if (block)
        block->clearContents();
}

BlockRenovator::~BlockRenovator()
{
    Block* block = commandButtons::liveBlock(m_block);
    TOVI_CHECK(block, "m_block为空", return );
    // The widgets are built before the click, so the command that the click runs meets a finished
    // block.
    block->dumpContents();
    if (ButtonEx* button = m_buttonToClick.get())
        button->click();
}

void BlockRenovator::addButton(const std::wstring& key, bool click, bool selected, plix::OwnerPtr<Info> info)
{
    ButtonEx* button = commandButtons::add(commandButtons::liveBlock(m_block), m_watcher, key, info);
    if (!button)
        return;
    // `click` wins over `selected`: with both set, the button is only remembered for the click. If
    // A and then B are added with `click`, only B is clicked.
    if (click)
        m_buttonToClick = button;
    else if (selected)
        button->setSelected(true);
}

// Assistant panel.

AssistantPanel::AssistantPanel()
    : Component(kContentKey, plix::UniqueString::Find("AssistantPanel", true), L"AssistantPanel.xml")
{
}

AssistantPanel::~AssistantPanel()
{
    // Disconnects while the object is still an AssistantPanel; from a base destructor, virtual
    // calls would no longer reach the overrides of this class.
    if (ArrangementArea* area = arrangementArea())
        area->disconnectFromArrangementAreaContent();
    m_pallet = nullptr;
}

AssistantPanel* AssistantPanel::get()
{
    return dynamic_cast<AssistantPanel*>(ArrangementAreaContentManager::get()->contentBy(kContentKey));
}

plix::OwnerPtr<BlockRenovator> AssistantPanel::renovateBlockAt(int index)
{
    Block* block = blockAt(index);
    if (!block)
        return nullptr;
    return plix::makeOwner<BlockRenovator>(block, static_cast<const IToolbarWatcher*>(this));
}

Block* AssistantPanel::blockAt(int index) const
{
    Toolbar* toolbar = rawToolbar();
    // A cheap early exit, as there can't be more blocks than items; the loop decides. With the
    // contents block, button, block, index 1 gives the third item, while index 2 passes this test
    // and still ends in null.
    if (!toolbar || index < 0 || static_cast<std::size_t>(index) >= toolbar->contents().size())
        return nullptr;
    int count = 0;
    for (Item* one : toolbar->rawContents()) {
        TOVI_CHECK(one, "one为空", continue);
        auto* block = itemCast<Block>(one);
        if (!block)
            continue;
        if (count == index)
            return block;
        ++count;
    }
    return nullptr;
}

QWidget* AssistantPanel::qtWidget() const
{
    // The panel's outer widget is the pallet's, not the toolbar's, and is null while no pallet
    // exists.
    return m_pallet ? m_pallet->qtWidget() : nullptr;
}

void AssistantPanel::onPostOpacityChanged()
{
    panelPallet::followOpacity(qtWidget(), arrangementArea());
}

void AssistantPanel::onEvent(ArrangementAreaEvent* event)
{
    // The helper's answer decides whether the base class sees the event at all.
    if (panelPallet::refreshOnThemeChange(event, m_pallet.get()))
        Component::onEvent(event);
}

void AssistantPanel::onPostConnectedWithArrangementArea()
{
    Component::onPostConnectedWithArrangementArea();
    m_pallet = plix::makeOwner<Pallet>(arrangementArea(), false);
    PalletHeader& header = m_pallet->rHeader();
    header.caption = plix::TranslatorManager::Get()->Translate("ZantheraFramework", L"通用工具");
    header.draggable = false;
    m_pallet->setWantBorder(true);
    // The qualified call is essential: the override in this class returns the pallet's own widget,
    // so an unqualified call would offer the pallet to itself as content.
    m_pallet->setQtContent(Component::qtWidget(), true);
    m_pallet->show();
    Utility::setQtWidgetParent(this);
}

void AssistantPanel::onPreDisconnectedFromArrangementArea()
{
    Component::onPreDisconnectedFromArrangementArea();
    if (m_pallet) {
        // Hidden first, while the pallet still exists; resetting the owner then destroys it, and
        // `qtWidget` answers null from here on.
        m_pallet->hide(true);
        m_pallet = nullptr;
    }
}

void AssistantPanel::onHovered(Item* item, bool hovered, void* context)
{
    showBalloon(item, hovered, context);
}

void AssistantPanel::initialize(Toolbar* toolbar)
{
    toolbar->setEventHandler(static_cast<IItemEventHandler*>(this));
    auto setting = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::Panel);
    toolbar->setAppearanceSetting(setting);
}

plix::OwnerPtr<QtToolbar> AssistantPanel::createQtToolBar(Toolbar* toolbar)
{
    return plix::makeOwner<QtToolbar>(toolbar, Direction::Vertical);
}

}  // namespace tovi
