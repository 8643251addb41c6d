/*
 * Implements a menu whose rows are items held by an entry list that is itself a second base of the
 * menu. An entry finds its index and the marking mode by casting its parent back to the menu,
 * while the list reaches the menu through `hostItem()`. A pick is stored in the list first and
 * then reported through the menu's event dispatcher; popping up is left to the Qt view made in the
 * constructor.
 */
#include <tovi/Base/Items/ContextMenu.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/QtMenu.h>

#include <plix/OwnedRange.h>

namespace tovi {

namespace {
const wchar_t* const kMarkIcon = L":/images/Check";
}

DropdownMenuEntry::DropdownMenuEntry(ContextMenu* menu)
    : ItemWith("tovi::DropdownMenuEntry::DropdownMenuEntry", Type, menu)
{
}

DropdownMenuEntry::~DropdownMenuEntry() = default;

int DropdownMenuEntry::index() const
{
    const auto* menu = itemCast<ContextMenu>(parent());
    return menu ? menu->indexOf(this) : -1;
}

bool DropdownMenuEntry::wantToMarkTheSelected() const
{
    const auto* menu = itemCast<ContextMenu>(parent());
    return menu && menu->wantToMarkTheSelected();
}

void DropdownMenuEntry::onPostVisibilityChanged()
{
    if (m_qtItem)
        m_qtItem->refresh(QtItem::eVisibility);
}

void DropdownMenuEntry::onPostAbilityChanged()
{
    if (m_qtItem)
        m_qtItem->refresh(QtItem::eAbility);
}

void DropdownMenuEntry::onDisconnectFromMyQtItem()
{
    if (m_qtItem)
        m_qtItem->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

DropdownMenuEntryList::DropdownMenuEntryList() : m_markInfo(new Info(L"", L"", kMarkIcon)) { }

DropdownMenuEntryList::~DropdownMenuEntryList()
{
    // The entries have the menu as parent. As the later base of `ContextMenu`, this list is
    // destroyed before the item base, so the entries go while their parent item still exists.
    m_entries.clear();
}

DropdownMenuEntry* DropdownMenuEntryList::addEntry()
{
    auto* menu = itemCast<ContextMenu>(hostItem());
    if (!menu)
        TOVI_FAIL(return nullptr);
    m_entries.emplace_back(new DropdownMenuEntry(menu));
    // The cast holds because this method alone adds to `m_entries`, and it adds nothing but
    // `DropdownMenuEntry` objects.
    return static_cast<DropdownMenuEntry*>(m_entries.back().get());
}

void DropdownMenuEntryList::addSeparator()
{
    if (DropdownMenuEntry* entry = addEntry())
        entry->setAsSeparator(true);
}

const DropdownMenuEntry* DropdownMenuEntryList::at(int index) const
{
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return nullptr;
    return itemCast<DropdownMenuEntry>(std::next(m_entries.begin(), index)->get());
}

void DropdownMenuEntryList::setCurrentIndex(int index, bool notify)
{
    if (index < 0 || index >= static_cast<int>(m_entries.size()))
        return;
    // Stored before the report, so that `currentEntry()` already gives the new pick inside the
    // handler. As -1 is rejected above, a pick can be replaced but not cleared here.
    m_currentIndex = index;
    if (!notify)
        return;
    auto* menu = itemCast<ContextMenu>(hostItem());
    if (ItemEventDispatcher* dispatcher = menu ? menu->eventDispatcher() : nullptr)
        dispatcher->onCurrentIndexChanged(menu);
}

int DropdownMenuEntryList::indexOf(const DropdownMenuEntry* entry) const
{
    // An entry of another menu is turned away by its parent, without a walk through the list.
    if (!entry || entry->parent() != hostItem())
        return -1;
    int position = 0;
    for (const plix::OwnerPtr<Item>& candidate : m_entries) {
        if (candidate.get() == entry)
            return position;
        ++position;
    }
    return -1;
}

std::vector<Item*> DropdownMenuEntryList::rawContents()
{
    return plix::pointersOf(m_entries);
}

ContextMenu::ContextMenu(const plix::UniqueString* key) : ItemWith("tovi::ContextMenu::ContextMenu", Type, nullptr)
{
    // Without a look of its own a menu would show no rows; a host may replace this one.
    plix::OwnerPtr<AppearanceSetting> setting(new AppearanceSetting(AppearanceSetting::EStyle::ContextMenu));
    setAppearanceSetting(setting);
    setUniqueKey(key);
    // Made last, when the look and the key are already in place for it to read. The pointer is not
    // kept here; the destructor finds the view again through `qtItem()`.
    new QtContextMenu(this);
}

ContextMenu::~ContextMenu()
{
    // A host may delete the menu from the handler of its pick, while the view is still delivering
    // it: the view is retired to be deleted later, not at once.
    QtContextMenu* view = qtItem();
    // The pointer had to be read before this call, which leaves `qtItem()` null.
    disconnectFromQtItem();
    if (view)
        view->destroy();
}

void ContextMenu::popup(int x, int y)
{
    if (m_qtItem)
        m_qtItem->popup(x, y);
}

void ContextMenu::onDisconnectFromMyQtItem()
{
    if (m_qtItem)
        m_qtItem->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

}  // namespace tovi
