#pragma once

#include <tovi/Export.h>

namespace tovi {

class ArrangementArea;
class IsolatedArrangementArea;

/// What tiling the isolated windows needs to know from the work bench: where the main graphics
/// canvas lies and which isolated window shows the view the user works in. Without one installed
/// there is no canvas to tile over and no window counts as active.
class TOVI_EXPORT IIsolatedWindowTiling {
public:
    virtual ~IIsolatedWindowTiling() = default;

    /// Whether the window shows the view the user works in.
    virtual bool isActiveIsolatedWindow(IsolatedArrangementArea* area) const = 0;
    /// The area of the main graphics canvas; null, after a warning naming what is missing, when
    /// there is none.
    virtual ArrangementArea* mainCanvasArea() const = 0;

    /// Installs the answerer (not owned); null removes it.
    static void install(IIsolatedWindowTiling* tiling);
    static IIsolatedWindowTiling* get();
};

}  // namespace tovi
