/*
 * Keeps one process-wide pointer to the installed answerer, which is not owned and starts as null.
 */
#include <tovi/Base/Layout/IsolatedWindowTiling.h>

namespace tovi {

namespace {
IIsolatedWindowTiling* s_tiling = nullptr;
}

void IIsolatedWindowTiling::install(IIsolatedWindowTiling* tiling)
{
    s_tiling = tiling;
}

IIsolatedWindowTiling* IIsolatedWindowTiling::get()
{
    return s_tiling;
}

}  // namespace tovi
