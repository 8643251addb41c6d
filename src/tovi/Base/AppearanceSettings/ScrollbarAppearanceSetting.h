#pragma once

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Export.h>

namespace tovi {

/// The look of the scroll bars of the scroll areas, which build a style sheet from it. Made with
/// the current palette's colours, so a palette has to be in use.
class TOVI_EXPORT ScrollbarAppearanceSetting {
public:
    ScrollbarAppearanceSetting();

    /// Groove of both bars.
    Color backgroundColor;
    /// Handle of both bars.
    Color handleColor;
    int handleMinHeight = 20;
    /// Width of the vertical bar; its handle is 2 narrower.
    int barWidth = 8;
    int handleMinWidth = 20;
    /// Height of the horizontal bar; its handle is 2 lower.
    int barHeight = 8;
};

}  // namespace tovi
