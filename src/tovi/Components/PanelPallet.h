#pragma once

class QWidget;

namespace tovi {

class ArrangementArea;
class ArrangementAreaEvent;
class Pallet;

/// What the panels that show their toolbar in a docked pallet (the assistant panel and the
/// dynamic panels) do alike.
namespace panelPallet {

/// The panel's window takes the opacity of its area.
void followOpacity(QWidget* widget, const ArrangementArea* area);
/// A saved preference that changed the theme restyles the pallet. Answers whether the panel
/// passes the event on: not a preferences event that carries no preferences (it warns).
bool refreshOnThemeChange(ArrangementAreaEvent* event, Pallet* pallet);

}  // namespace panelPallet
}  // namespace tovi
