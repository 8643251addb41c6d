/*
 * Builds and owns a group of controls and passes changes between them, the view and the parent.
 * The add methods create items through append, and dumpContents later has the view build widgets
 * for them. Height reports from children travel up to the parent, while visibility and appearance
 * changes go to the view when there is one. Before the controls are discarded, the view is cleared
 * or disconnected.
 */
#include <tovi/Base/Items/Block.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Button/CheckListButton.h>
#include <tovi/Base/Items/Check.h>
#include <tovi/Base/Items/List.h>
#include <tovi/Base/Items/NameValuePair.h>
#include <tovi/Base/Items/ProgressBar.h>
#include <tovi/Base/Items/Qt/QtBlock.h>
#include <tovi/Base/Items/Qt/ViewVisibility.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Util/Utility/Utility.h>

namespace tovi {

Block::Block(Toolbar* parent) : ItemWith("tovi::Block::Block", Type, parent) { }

Block::Block(NameValuePair* parent) : ItemWith("tovi::Block::Block", Type, parent) { }

Block::~Block()
{
    disconnectFromQtItem();
    m_workspace.clear();
    discardContents(m_contents);
}

// The raw pointer is read before the move, which leaves owner empty. A null owner comes back as
// null and is not stored, so rawContents needs no null check.
template<class T> T* Block::append(plix::OwnerPtr<T> owner)
{
    T* raw = owner.get();
    if (raw)
        m_contents.push_back(std::move(owner));
    return raw;
}

ButtonEx* Block::addButton(EItemType kind)
{
    return append(ButtonEx::make(kind, this));
}

Check* Block::addCheck()
{
    return append(plix::makeOwner<Check>(this));
}

CheckListButton* Block::addCheckList()
{
    return append(plix::makeOwner<CheckListButton>(this));
}

Item* Block::addNameValuePair(plix::OwnerPtr<Info> info, EItemType valueKind, bool isTagNameType)
{
    NameValuePair* row = append(plix::makeOwner<NameValuePair>(this, info, valueKind, isTagNameType));
    return row->value();
}

List* Block::addList()
{
    return append(plix::makeOwner<List>(this));
}

ProgressBar* Block::addProgressBar()
{
    return append(plix::makeOwner<ProgressBar>(this));
}

Text* Block::addText()
{
    return append(plix::makeOwner<Text>(this));
}

// The pointers are borrowed: clearContents can leave them dangling.
std::vector<Item*> Block::rawContents()
{
    std::vector<Item*> items;
    items.reserve(m_contents.size());
    for (const auto& content : m_contents)
        items.push_back(content.get());
    return items;
}

void Block::clearContents()
{
    if (qtItem())
        qtItem()->clearContents();
    discardContents(m_contents);
}

void Block::dumpContents()
{
    if (hasContents() && qtItem() && !qtItem()->hasChildViews())
        qtItem()->dumpContents();
    // Sent even when nothing was built, as for an empty block or one without a view.
    if (parent())
        parent()->onChildHeightChanged(this, kBlockHeight);
}

int Block::index() const
{
    const Toolbar* toolbar = itemCast<Toolbar>(static_cast<const Item*>(parent()));
    return toolbar ? toolbar->indexOf(this) : -1;
}

bool Block::isCompactStyle() const
{
    const auto& setting = appearanceSetting();
    return setting && setting->style() == AppearanceSetting::EStyle::MainToolbarSmallIcons;
}

int Block::leftSpacing() const
{
    // With a shrink of 4, a compact spacing of 6 becomes 2, while one of 4 stays 4.
    return shrunkSpacing(m_setting.leftSpacing, m_setting.spacingShrink, isCompactStyle());
}

int Block::topSpacing() const
{
    return shrunkSpacing(m_setting.topSpacing, m_setting.spacingShrink, isCompactStyle());
}

int Block::rightSpacing() const
{
    return shrunkSpacing(m_setting.rightSpacing, m_setting.spacingShrink, isCompactStyle());
}

int Block::bottomSpacing() const
{
    // Unlike the others, the bottom spacing shrinks whatever its size.
    return isCompactStyle() ? m_setting.bottomSpacing - m_setting.spacingShrink : m_setting.bottomSpacing;
}

int Block::spacingBetweenControls() const
{
    return shrunkSpacing(m_setting.spacingBetweenControls, m_setting.spacingShrink, isCompactStyle());
}

int Block::fixedWidth(bool forControls) const
{
    // The full spacings are subtracted even in the compact style: a width of 200 with spacings 6
    // and 4 leaves 190. A width of 0 or less is passed through unchanged.
    if (forControls && m_setting.fixedWidth > 0)
        return m_setting.fixedWidth - m_setting.leftSpacing - m_setting.rightSpacing;
    return m_setting.fixedWidth;
}

void Block::setWorkspace(const std::wstring& names)
{
    if (names.empty())
        return;
    std::vector<std::wstring> pieces;
    Utility::splitWString(names, L',', pieces);
    // Being a set, it keeps a repeated name once.
    m_workspace.insert(pieces.begin(), pieces.end());
}

void Block::setExpectedVisible(bool visible)
{
    // Compares with the last request, not with the actual visibility, so repeating a request
    // changes nothing even after a direct setVisible.
    if (visible == m_expectedVisible)
        return;
    m_expectedVisible = visible;
    setVisible(visible);
}

void Block::onChildHeightChanged(Item*, int height)
{
    // The parent hears of this block, not of the child inside it.
    if (parent())
        parent()->onChildHeightChanged(this, height);
}

void Block::onPostVisibilityChanged()
{
    if (qtItem())
        followItemVisibility(*qtItem(), visible());
}

void Block::onPostAppearanceSettingChanged()
{
    if (qtItem())
        qtItem()->refresh(QtItem::eAppearanceSetting);
}

void Block::onDisconnectFromMyQtItem()
{
    // The view's own disconnect has to clear qtItem, as the assertion checks.
    if (qtItem())
        qtItem()->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

}  // namespace tovi
