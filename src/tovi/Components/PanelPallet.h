#pragma once

#include <tovi/Export.h>

class QWidget;

namespace tovi {

class ArrangementArea;
class ArrangementAreaEvent;
class Pallet;

/// What the panels that show their toolbar in a docked pallet (the assistant panel, the dynamic
/// panels, and a host's own content that docks a `Pallet`) do alike, from their content's hooks.
namespace panelPallet {

/// The panel's window takes the opacity of its area; call it from `onPostOpacityChanged`, with
/// the pallet's widget. Nothing without either.
TOVI_EXPORT void followOpacity(QWidget* widget, const ArrangementArea* area);
/// A saved preference that changed the theme restyles the pallet; call it from `onEvent`. Answers
/// whether the panel passes the event on: not a preferences event that carries no preferences
/// (it warns).
TOVI_EXPORT bool refreshOnThemeChange(ArrangementAreaEvent* event, Pallet* pallet);

}  // namespace panelPallet
}  // namespace tovi
