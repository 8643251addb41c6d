#pragma once

#include <tovi/Export.h>

class QObject;

namespace tovi {

/// Deletes a Qt object later, as `QObject::deleteLater` does, for the library's own widgets and
/// windows that a host's answer may retire while one of their events is still being handled.
///
/// Qt runs a deferred delete inside any event loop entered from a shallower nest of events than
/// the one that asked for it. A host that ends a panel deep inside an event and then shows a modal
/// board in the same answer would so delete a button or a handle whose own press or signal still
/// waits below the board. Outside every event loop (before the application runs, or in a test
/// driving events by hand) the object goes straight to `deleteLater`; otherwise it waits until the
/// outermost event loop is about to wait for input, where nothing of the library is on the stack,
/// and is deleted there. A widget without parent is hidden first: one taken out of a shown layout
/// before the layout showed it would otherwise come up as a window of its own meanwhile. Objects still waiting when the
/// application quits go with its last deferred deletes. An object deleted meanwhile by its parent is forgotten.
TOVI_EXPORT void deleteQtObjectLater(QObject* object);

}  // namespace tovi
