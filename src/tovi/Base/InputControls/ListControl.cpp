/*
 * Lets several items show one list: the constructor takes over the entries, and each chosen index
 * goes out through notifyChange to the handler and the other items, without being stored here.
 */
#include "ListControl.h"

#include <tovi/Base/BaseUtil/Info.h>

namespace tovi {

const EItemType ListControl::Type = EItemType::List;

ListControlAdpatation::ListControlAdpatation() : InputControlAdaptation(ListControl::Type) { }

ListControl::ListControl(
    IListControlHandler* handler, bool flag, std::vector<plix::OwnerPtr<Info>>& itemInfos, plix::OwnerPtr<Info>& info)
    : InputControl(Type, handler), m_flag(flag), m_info(std::move(info))
{
    m_itemInfos.reserve(itemInfos.size());
    for (plix::OwnerPtr<Info>& itemInfo : itemInfos)
        m_itemInfos.push_back(std::move(itemInfo));
}

ListControl::~ListControl() = default;

void ListControl::setCurrentIndex(int index, const ListControlAdpatation* source)
{
    // The downcast holds because the constructor accepts nothing but an IListControlHandler.
    notifyChange<ListControlAdpatation>(
        kValueChannel, source,
        [&] { static_cast<IListControlHandler*>(inputControlHandler())->onCurrentIndexChanged(index); },
        [index](ListControlAdpatation& list) { list.onCurrentIndexChanged(index); });
}

}  // namespace tovi
