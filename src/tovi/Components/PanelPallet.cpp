/*
 * Serves the hooks of a panel's content, keeping its window in step with the area's opacity and
 * its pallet with the theme.
 */
#include <tovi/Components/PanelPallet.h>

#include <tovi/Base/Check.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Components/Pallet.h>

#include <QWidget>

namespace tovi::panelPallet {

void followOpacity(QWidget* widget, const ArrangementArea* area)
{
    if (widget && area)
        widget->setWindowOpacity(static_cast<double>(area->opacity()));
}

bool refreshOnThemeChange(ArrangementAreaEvent* event, Pallet* pallet)
{
    // Null and unrelated events pass on untouched; beyond this test the type makes the downcast
    // below valid.
    if (!event || event->type() != ArrangementAreaEvent::EType::PreferencesChanged)
        return true;
    const Preferences* preferences = static_cast<PreferencesChangedAreaEvent*>(event)->preferences();
    TOVI_CHECK(preferences, "preferences is nullptr", return false);
    if (preferences->changedEntryBy(PreferenceEntry::Theme) && pallet)
        pallet->refresh();
    // Passed on whether or not the theme changed.
    return true;
}

}  // namespace tovi::panelPallet
