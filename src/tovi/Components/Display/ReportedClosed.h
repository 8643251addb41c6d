#pragma once

#include <tovi/Export.h>

namespace tovi {

class IAssetDisplay;

/// Whether the host has reported `view` closed (an `AssetDisplayEventArgs` of type `Closed`) and
/// not opened again since (type `Opened`). The host's lists may still name such a view for a
/// while, as while it sends the news of the close: the view tab bars and the canvases give it no
/// tab and no place again. The library holds these views weakly; a view that goes is forgotten.
TOVI_EXPORT bool isReportedClosed(const IAssetDisplay* view);

}  // namespace tovi
