/*
 * Stores what a search field shows and routes its searches. Texts and icon folders are turned into
 * translated strings and `Info`s when set, while icon paths are worked out on request from the
 * tree's current search-box setting. A search goes through the attached model first, if there is
 * one, and then to the tree's dispatcher. The view is optional throughout, so the item works
 * before one exists and after it has gone.
 */
#include <tovi/Base/Items/SearchBox.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/QtSearchBox.h>
#include <tovi/Base/Items/Tree/SearchDataModel.h>

#include <plix/Translator.h>

namespace tovi {

namespace {

std::wstring translated(const std::wstring& text)
{
    return plix::TranslatorManager::Get()->Translate("ZantheraFramework", text);
}

plix::OwnerPtr<Info> iconInfo(const std::wstring& directory)
{
    return plix::makeOwner<Info>(L"", L"", directory);
}

}  // namespace

SearchBox::SearchBox(Item* parent)
    : ItemWith("tovi::SearchBox::SearchBox", Type, parent),
      m_placeholder(translated(L"搜索关键字")),
      m_searchIcon(iconInfo(L":/images/Search/")),
      m_deleteIcon(iconInfo(L":/images/Cancel/"))
{
}

SearchBox::~SearchBox()
{
    // During this destructor a virtual call still reaches this class's `onDisconnectFromMyQtItem`;
    // once the base destructor runs it no longer would.
    disconnectFromQtItem();
}

void SearchBox::setPlaceholder(const std::wstring& text)
{
    m_placeholder = translated(text);
}

void SearchBox::setIcon(const std::wstring& directory)
{
    m_icon = iconInfo(directory);
}

void SearchBox::setSearchIcon(const std::wstring& directory)
{
    m_searchIcon = iconInfo(directory);
}

void SearchBox::setDeleteIcon(const std::wstring& directory)
{
    m_deleteIcon = iconInfo(directory);
}

// The size is looked up at each call, so a path follows a changed setting. `m_icon` starts empty,
// so `iconPath` gives an empty string until `setIcon` is called, whereas the other two icons have
// default folders.
std::wstring SearchBox::pathOf(const Info* icon) const
{
    const AppearanceSetting* appearance = appearanceSetting().get();
    const SearchBoxAppearanceSetting* setting = appearance ? appearance->searchBoxAppearanceSetting() : nullptr;
    if (!icon || !setting)
        return {};
    return icon->icon().get(setting->iconSize(), EIconStatus::Normal, false);
}

std::wstring SearchBox::iconPath() const
{
    return pathOf(m_icon.get());
}

std::wstring SearchBox::searchIconPath() const
{
    return pathOf(m_searchIcon.get());
}

std::wstring SearchBox::deleteIconPath() const
{
    return pathOf(m_deleteIcon.get());
}

void SearchBox::setHasHistoryList(bool hasHistoryList, unsigned int limit)
{
    m_hasHistoryList = hasHistoryList;
    m_historyLimit = limit;
}

void SearchBox::search(const std::wstring& text)
{
    // The model filters whether or not anybody listens.
    if (m_modelData) {
        const std::list<std::wstring> results = m_modelData->search(text);
        if (ItemEventDispatcher* dispatcher = eventDispatcher())
            dispatcher->onSearchFinished(this, results);
        // Ends the model's case here, so that one search is not reported a second time through the
        // text-only overload below.
        return;
    }
    if (ItemEventDispatcher* dispatcher = eventDispatcher())
        dispatcher->onSearchFinished(text);
}

void SearchBox::clear()
{
    if (m_qtItem)
        m_qtItem->clear();
}

void SearchBox::onPostAppearanceSettingChanged()
{
    if (m_qtItem)
        m_qtItem->refresh(QtItem::eAppearanceSetting);
}

void SearchBox::onDisconnectFromMyQtItem()
{
    if (m_qtItem)
        m_qtItem->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

}  // namespace tovi
