#pragma once

#include <tovi/Export.h>

class QWidget;

namespace tovi {

class ArrangementArea;
class ArrangementAreaContent;

/// The widget of the nearest practical ancestor of `area` (its parent first), or null.
TOVI_EXPORT QWidget* latestQtWidget(const ArrangementArea* area);
/// Where `area`'s content sits inside the nearest practical ancestor's widget; false when none.
TOVI_EXPORT bool posAtLatestQtWidget(const ArrangementArea* area, int& x, int& y);
/// Moves and resizes the content's widget to its area, inside the nearest practical ancestor.
TOVI_EXPORT void refreshQtWidgetGeometry(const ArrangementAreaContent* content);
/// Hangs the content's widget under the nearest practical ancestor's widget.
TOVI_EXPORT void setQtWidgetParent(const ArrangementAreaContent* content);

}  // namespace tovi
