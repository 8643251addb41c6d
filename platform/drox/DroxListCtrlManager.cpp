#include <drox/DroxListCtrlManager.h>

namespace drox {
namespace {

IDroxListCtrlManager*& installed()
{
    static IDroxListCtrlManager* manager = nullptr;
    return manager;
}

}  // namespace

IDroxListCtrlManager* IDroxListCtrlManager::Get()
{
    return installed();
}

void IDroxListCtrlManager::Set(IDroxListCtrlManager* manager)
{
    installed() = manager;
}

}  // namespace drox
