/*
 * Builds the parts of the family browser inside a toolbar and carries the user's actions from the
 * panel's view to the host. The parts become children of the toolbar, and the panel keeps bare
 * pointers to them, so a check that fails during set-up leaves the later pointers null. Reports go
 * out through the event dispatcher and refreshes go to the bound Qt item. Either may be absent, so
 * both are tested before use.
 */
#include <tovi/Base/Items/FamilyPanel/FamilyPanel.h>

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/QtFamilyPanel/HistoryBoard.h>
#include <tovi/Base/Items/Qt/QtFamilyPanel/QtFamilyPanel.h>
#include <tovi/Base/Items/SearchBox.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Items/Tree/TreeBoard.h>

#include <plix/Translator.h>

#include <vop/VopClientUtil.h>

namespace tovi {

namespace {

std::wstring translated(const std::wstring& text)
{
    return plix::TranslatorManager::Get()->Translate("ZantheraFramework", text);
}

const wchar_t* const kSearchIcon = L":/images/Search";
const wchar_t* const kClearIcon = L":/images/TextClear";
const wchar_t* const kMoreIcon = L":/images/More";
const wchar_t* const kPrompt = L"<font style='color:#C7C7C7;'>无结果</font><br/>"
                               L"<font style='color:#C7C7C7;'>请尝试搜索云构件库</font>";

}  // namespace

namespace familyPanelTexts {

std::wstring cloudLibrary()
{
    return translated(L"云构件库...");
}

std::wstring searchCloud()
{
    return translated(L"搜索云构件...");
}

}  // namespace familyPanelTexts

FamilyPanel::FamilyPanel(Item* parent) : ItemWith("tovi::FamilyPanel::FamilyPanel", Type, parent)
{
    initialize();
}

FamilyPanel::~FamilyPanel()
{
    // Unbinding has to start here, while the object is still a `FamilyPanel`: once this body ends,
    // virtual calls no longer reach `onDisconnectFromMyQtItem` below.
    disconnectFromQtItem();
}

void FamilyPanel::initialize()
{
    // The type is tested before the cast because `static_cast` checks nothing at run time; a null
    // parent or another kind of parent yields null.
    Toolbar* toolbar = parent() && parent()->type() == EItemType::Toolbar ? static_cast<Toolbar*>(parent()) : nullptr;
    TOVI_CHECK(toolbar, "toolBar is nullptr", return );

    m_searchBox = toolbar->addContent<SearchBox>();
    TOVI_CHECK(m_searchBox, "m_searchBox is nullptr", return );
    m_searchBox->setPlaceholder(L"搜索族...");
    m_searchBox->setBorderStyle(SearchBox::eBottomLine);
    m_searchBox->setIcon(kSearchIcon);
    m_searchBox->setHasDeleteAction(true);
    m_searchBox->setDeleteIcon(kClearIcon);
    m_searchBox->setSearchIcon(L"");

    m_cloudButton = toolbar->addButton();
    TOVI_CHECK(m_cloudButton, "m_cloudButton is nullptr", return );
    m_cloudButton->assignInfo(Info(familyPanelTexts::cloudLibrary(), L"", L""));

    m_contextButton = toolbar->addButton();
    TOVI_CHECK(m_contextButton, "m_contextButton is nullptr", return );
    m_contextButton->assignInfo(Info(L"", translated(L"更多..."), kMoreIcon));

    m_familyTree = toolbar->addTreeBoard();
    TOVI_CHECK(m_familyTree, "m_familyTree is nullptr", return );

    m_prompt = toolbar->addContent<Text>();
    TOVI_CHECK(m_prompt, "m_prompt is nullptr", return );
    m_prompt->setReadonly(true);
    m_prompt->setText(translated(kPrompt), false);
}

void FamilyPanel::search(const std::wstring& term)
{
    // An empty term is reported as well; it is not filtered here.
    if (ItemEventDispatcher* dispatcher = eventDispatcher())
        dispatcher->onSearchFinished(term);
}

void FamilyPanel::onCloudButtonClicked(const std::wstring& term)
{
    ItemEventDispatcher* dispatcher = eventDispatcher();
    if (m_cloudButton && dispatcher) {
        // `onClicked` carries just the item, so the term travels as the button's user datum and
        // must be stored before the call.
        m_cloudButton->setUserData(plix::Any(term));
        // The host may rebuild the toolbar here: nothing of this panel is used afterwards.
        dispatcher->onClicked(m_cloudButton);
    }
    // The usage event is recorded even when there was no button or dispatcher to report the click.
    vop::VopClientUtil::InsertAnotherActionAndLog(
        L"droxLogEventTrackingSearchCloudComponentLibrary", L"noGroup", true, {}, {});
}

void FamilyPanel::onDragMove()
{
    if (m_qtItem)
        if (HistoryBoard* history = m_qtItem->historyBoard())
            history->lostFocus();
}

void FamilyPanel::onPostAbilityChanged()
{
    if (m_qtItem)
        m_qtItem->refresh(QtItem::eAbility);
}

void FamilyPanel::onDisconnectFromMyQtItem()
{
    if (m_qtItem)
        m_qtItem->disconnectFromItem();
    // The view is expected to clear the link in both directions within `disconnectFromItem`.
    TOVI_ASSERT(nullptr == qtItem());
}

}  // namespace tovi
