#include <tovi/Base/Items/NameValuePair.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Button/CheckListButton.h>
#include <tovi/Base/Items/Check.h>
#include <tovi/Base/Items/CheckGroup.h>
#include <tovi/Base/Items/ColorControl.h>
#include <tovi/Base/Items/List.h>
#include <tovi/Base/Items/Qt/QtNameValuePair.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/WidgetAgent.h>
#include <tovi/Base/TrashBin/Trash.h>

namespace tovi {

namespace {

bool canHoldRows(const Item* parent)
{
    if (!parent)
        return false;
    const EItemType kind = parent->type();
    return kind == EItemType::Block || kind == EItemType::NameValuePairBlock || kind == EItemType::NameValuePairs;
}

}  // namespace

NameValuePair::NameValuePair(Item* parent, plix::OwnerPtr<Info>& name, EItemType valueKind, bool isTagNameType)
    : ItemWith<QtNameValuePair, Item>("tovi::NameValuePair::NameValuePair", Type, parent),
      m_nameInfo(std::move(name)),
      m_isTagNameType(isTagNameType)
{
    if (!canHoldRows(parent))
        TOVI_WARN("Should not add a name-value into this parent item!");
    setInfo(m_nameInfo.get());
    makeName(isTagNameType);
    makeValue(valueKind);
}

NameValuePair::~NameValuePair()
{
    disconnectFromQtItem();
    if (m_value && m_value->isOnEvent())
        Trash::deleteLater(m_value);
    m_value.reset();
    m_name.reset();
    setInfo(nullptr);
    m_nameInfo.reset();
}

void NameValuePair::makeName(bool isTagNameType)
{
    m_name = plix::makeOwner<Text>(this);
    m_name->setReadonly(true);
    const std::wstring caption = m_nameInfo ? m_nameInfo->caption() : std::wstring();
    m_name->setText(caption, false);
    m_name->setQtObjectName(caption);
    m_name->setStyle(isTagNameType ? eTagText : eFramelessText);
}

void NameValuePair::makeValue(EItemType kind)
{
    switch (kind) {
    case EItemType::PushButton:
        m_value = ButtonEx::make(EItemType::PushButton, this);
        break;
    case EItemType::CheckListButton:
        m_value = plix::makeOwner<CheckListButton>(this);
        break;
    case EItemType::Check:
        m_value = plix::makeOwner<Check>(this);
        break;
    case EItemType::List:
        m_value = plix::makeOwner<List>(this);
        break;
    case EItemType::CheckGroup:
        m_value = plix::makeOwner<CheckGroup>(this);
        break;
    case EItemType::WidgetAgent:
        m_value = plix::makeOwner<WidgetAgent>(this);
        break;
    case EItemType::Text:
        m_value = plix::makeOwner<Text>(this);
        break;
    case EItemType::ColorControl:
        m_value = plix::makeOwner<ColorControl>(this);
        break;
    case EItemType::Block: {
        auto block = plix::makeOwner<Block>(this);
        TOVI_CHECK(block, "block为空", return );
        const auto& setting = appearanceSetting();
        if (setting)
            block->rBlockAppearanceSetting().spacingBetweenControls
                = setting->nameValuePairsAppearanceSetting().spacingBetweenControlsInBlock();
        m_value = std::move(block);
        break;
    }
    default:
        TOVI_WARN("Failed to make this value!");
        break;
    }
}

void NameValuePair::onDisconnectFromMyQtItem()
{
    if (qtItem())
        qtItem()->disconnectFromItem();
    TOVI_ASSERT(nullptr == qtItem());
}

}  // namespace tovi
