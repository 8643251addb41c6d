/*
 * Keeps one process-wide pointer to the host's manager, null until `Set` is called; replacing it
 * destroys nothing, since the pointer is not owned.
 */
#include <plix/UiDocumentViewManager.h>

namespace plix {
namespace {

IUiDocumentViewManager*& installed()
{
    static IUiDocumentViewManager* manager = nullptr;
    return manager;
}

}  // namespace

IUiDocumentViewManager* IUiDocumentViewManager::Get()
{
    return installed();
}

void IUiDocumentViewManager::Set(IUiDocumentViewManager* manager)
{
    installed() = manager;
}

}  // namespace plix
