/*
 * Supplies the default search, which ignores its text and finds nothing.
 */
#include <tovi/Base/Items/Tree/SearchDataModel.h>

namespace tovi {

std::list<std::wstring> SearchDataModel::search(const std::wstring&)
{
    return {};
}

}  // namespace tovi
