#include <plix/CommandManager.h>

namespace plix {
namespace {
ICommandManager* g_manager = nullptr;
}

ICommandManager* ICommandManager::Get()
{
    return g_manager;
}

void ICommandManager::Set(ICommandManager* manager)
{
    g_manager = manager;
}

}  // namespace plix
