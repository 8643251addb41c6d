#pragma once

#include <plix/Export.h>

namespace plix {

/// Whether the desktop composes windows, so that a window's see-through parts show what lies
/// beneath. On an X11 display it asks whether a compositing manager runs; elsewhere, and when the
/// platform was built without X11, it answers true. A host may install its own answer.
PLIX_EXPORT bool IsCompositionEnabled();

/// Replaces the answer of `IsCompositionEnabled` (null restores the built-in one).
PLIX_EXPORT void SetCompositionQuery(bool (*query)());

}  // namespace plix
