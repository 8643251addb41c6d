/*
 * Keeps a button's faces, flags and selection, and asks its view to catch up when they change.
 * State is stored before the refresh is requested, and refreshView does nothing without a view, so
 * a button can be set up before it has one. A click goes through the view if there is one, and
 * onClicked reports it to the board that holds the button as a row. Selection climbs from a row to
 * the button that owns its board.
 */
#include "ButtonEx.h"

#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Button/ColorButton.h>
#include <tovi/Base/Items/Button/ComboBoxButton.h>
#include <tovi/Base/Items/Button/DropDownButton.h>
#include <tovi/Base/Items/Button/PushButton.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>

#include <plix/WeakPtr.h>

#include <utility>

namespace tovi {

namespace {

bool isSupportedButtonKind(EItemType kind)
{
    // The range test relies on the order of the enumerators: a kind placed between PushButton and
    // CheckListButton counts as supported.
    return (kind >= EItemType::PushButton && kind <= EItemType::CheckListButton)
        || kind == EItemType::TableRowHeaderButton;
}

}  // namespace

const EItemType ButtonEx::Type = EItemType::ButtonEx;

plix::OwnerPtr<ButtonEx> ButtonEx::make(EItemType kind, Item* parent)
{
    switch (kind) {
    case EItemType::PushButton:
        return plix::makeOwner<PushButton>(parent);
    case EItemType::CheckButton:
        return plix::makeOwner<CheckButton>(parent);
    case EItemType::ColorButton:
        return plix::makeOwner<ColorButton>(parent);
    case EItemType::DropDownButton:
        return plix::makeOwner<DropDownButton>(parent);
    case EItemType::ComboBoxButton:
        return plix::makeOwner<ComboBoxButton>(parent);
    // CheckListButton lands here although the constructor accepts it: Block::addCheckList makes
    // that one directly.
    default:
        TOVI_WARN("Don't support this kind of button!");
        return {};
    }
}

ButtonEx::ButtonEx(Item* parent, EItemType kind, const char* constructorName)
    : ItemWith<QtButtonEx, Item>(constructorName, kind, parent)
{
    // An unsupported kind is only warned about; the button is still constructed.
    if (!isSupportedButtonKind(kind))
        TOVI_WARN("Don't support this kind of button!");
}

ButtonEx::~ButtonEx()
{
    disconnectFromQtItem();
}

void ButtonEx::replaceInfo(plix::OwnerPtr<Info>&& info)
{
    // The new copy is made before the old one goes, so the item never points at freed memory.
    plix::OwnerPtr<Info> old = std::move(m_info);
    m_info = std::move(info);
    setInfo(m_info.get());
}

void ButtonEx::assignInfo(const Info& info)
{
    // The copy is complete before replaceInfo runs, so info may be the very Info being replaced.
    replaceInfo(plix::makeOwner<Info>(info.caption(), info.tooltip(), info.iconDir()));
}

void ButtonEx::assignInfo(const Info& info, const Info& toggledInfo)
{
    // Either may be this button's own face (a swap of the two): both copies are made first.
    auto face = plix::makeOwner<Info>(info.caption(), info.tooltip(), info.iconDir());
    m_toggledInfo = plix::makeOwner<Info>(toggledInfo.caption(), toggledInfo.tooltip(), toggledInfo.iconDir());
    replaceInfo(std::move(face));
}

void ButtonEx::assignInfo(const Info& info, const std::wstring& pixmapStream)
{
    // The stream may be this button's own, handed back.
    std::wstring stream = pixmapStream;
    m_pixmapStream.clear();
    // An empty stream removes an earlier picture and takes the icon folder from info again.
    if (stream.empty()) {
        assignInfo(info);
        return;
    }
    m_pixmapStream = std::move(stream);
    replaceInfo(plix::makeOwner<Info>(info.caption(), info.tooltip()));
}

void ButtonEx::assignToggledInfo(const Info& toggledInfo)
{
    m_toggledInfo = plix::makeOwner<Info>(toggledInfo.caption(), toggledInfo.tooltip(), toggledInfo.iconDir());
    // The button's own Info is unchanged, so the refresh is asked for here, whether or not the
    // button is toggled.
    onPostInfoChanged();
}

void ButtonEx::assignCustomizeAppearanceSetting(plix::OwnerPtr<ButtonAppearanceSetting>&& setting)
{
    m_customizeAppearanceSetting = std::move(setting);
    onPostAppearanceSettingChanged();
}

void ButtonEx::setCustomizeAppearanceSetting(plix::OwnerPtr<ButtonAppearanceSetting>& setting)
{
    // Here an empty owner leaves the present setting alone, while assignCustomizeAppearanceSetting
    // removes it.
    if (!setting)
        return;
    m_customizeAppearanceSetting = std::move(setting);
    onPostAppearanceSettingChanged();
}

void ButtonEx::toggle()
{
    if (!m_toggledInfo)
        return;
    // kToggled is 0, so the state must be compared with the constants and not tested as a boolean.
    m_toggleState = m_toggleState == kToggled ? kUntoggled : kToggled;
    refreshView(QtItem::eInfo);
}

void ButtonEx::showIcon(bool visible)
{
    if (visible == m_iconVisible)
        return;
    m_iconVisible = visible;
    onPostInfoChanged();
}

void ButtonEx::showText(bool visible)
{
    if (visible == m_textVisible)
        return;
    m_textVisible = visible;
    onPostInfoChanged();
}

void ButtonEx::showTooltip(bool visible)
{
    if (visible == m_tooltipVisible)
        return;
    m_tooltipVisible = visible;
    onPostInfoChanged();
}

void ButtonEx::click()
{
    // A board clicks the row it is told to select: selecting this row from the answer to its own
    // click would report the click again, without end.
    if (m_reportingClick)
        return;
    if (QtButtonEx* view = qtItem()) {
        view->click();
        return;
    }
    onClicked();
}

void ButtonEx::onChildItemClicked(Item*) { }

void ButtonEx::onClicked()
{
    auto* board = itemCast<DropDownBoard>(parent());
    if (!board)
        return;
    // The host's answer may delete this row.
    plix::WeakPtr<Item> self(this);
    // The former value is kept for nesting: if onClicked runs again during the report, the inner
    // call finds true and puts true back, so the guard in click holds until the outer call ends.
    const bool reporting = std::exchange(m_reportingClick, true);
    board->onCurrentItemClick(this);
    // A deleted row has no member left to restore, hence the test of the weak pointer.
    if (self)
        m_reportingClick = reporting;
}

void ButtonEx::onSelectionChanged(bool selected)
{
    if (selected == m_selected)
        return;
    // Stored before it is passed on; the climb ends at the first owner that already has this
    // value. Selecting a row also selects the button that owns its board, and if that button is
    // itself a row, the owner of the next board too.
    m_selected = selected;
    refreshView(QtItem::eSelection);
    if (auto* board = itemCast<DropDownBoard>(parent())) {
        if (auto* owner = itemCast<ButtonEx>(board->parent()))
            owner->onSelectionChanged(selected);
    } else if (auto* owner = itemCast<ButtonEx>(parent())) {
        owner->onSelectionChanged(selected);
    }
}

QtItem* ButtonEx::getQtItem() const
{
    return qtItem();
}

void ButtonEx::onPostInfoChanged()
{
    refreshView(QtItem::eInfo);
}

void ButtonEx::onPostVisibilityChanged()
{
    refreshView(QtItem::eVisibility);
}

void ButtonEx::onPostAbilityChanged()
{
    refreshView(QtItem::eAbility);
    // The board is told even when the row has no view.
    if (auto* board = itemCast<DropDownBoard>(parent()))
        board->onChildrenAbilityChanged();
}

void ButtonEx::onPostAppearanceSettingChanged()
{
    refreshView(QtItem::eAppearanceSetting);
}

void ButtonEx::onPostBadgeVisibilityChanged()
{
    refreshView(QtItem::eBadgeVisibility);
}

void ButtonEx::onDisconnectFromMyQtItem()
{
    if (QtButtonEx* view = qtItem())
        view->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

void ButtonEx::onCollectLocation(std::set<const plix::UniqueString*>& locations) const
{
    // The location is the root's key, not the button's own; without a root nothing is added.
    if (const Item* top = root())
        locations.insert(top->uniqueKey());
}

void ButtonEx::refreshView(QtItem::EWhatDirty whatDirty) const
{
    if (QtButtonEx* view = qtItem())
        view->refresh(whatDirty);
}

}  // namespace tovi
