#pragma once

#include <tovi/Base/Items/Item.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <list>

namespace tovi {

/// The owned content items of a container, in display order.
using Contents = std::list<plix::OwnerPtr<Item>>;

/// Empties `contents`, deleting the items front to back. An item that is handling an event, or
/// has one open below it, lets go of its widgets and goes to the trash bin instead, so that a
/// handler may rebuild the container that holds its own sender.
TOVI_EXPORT void discardContents(Contents& contents);

}  // namespace tovi
