#include "ToolButton.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/DropDownBoard.h>

namespace tovi {

ToolButton::ToolButton(Item* parent, EItemType kind, const char* constructorName)
    : ButtonEx(parent, kind, constructorName)
{
    if (kind != EItemType::DropDownButton && kind != EItemType::ComboBoxButton && kind != EItemType::CheckListButton)
        TOVI_WARN("Don't support this kind of tool button!");
    m_dropDownBoard = plix::makeOwner<DropDownBoard>(this);
}

ToolButton::~ToolButton()
{
    disconnectFromQtItem();
}

void ToolButton::assignCustomizeArrowInfo(const Info& info)
{
    if (m_customizeArrowInfo && *m_customizeArrowInfo == info)
        return;
    m_customizeArrowInfo = plix::makeOwner<Info>(info.caption(), info.tooltip(), info.iconDir());
    onPostInfoChanged();
}

}  // namespace tovi
