// `Utility::refreshToolbarAppearance` is declared with the other utilities but works on an item
// tree, so it lives with the items.

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Util/Utility/Utility.h>

namespace tovi {

void Utility::refreshToolbarAppearance(Toolbar* toolbar)
{
    if (!toolbar)
        return;
    const AppearanceSetting* current = toolbar->appearanceSetting().get();
    TOVI_CHECK(current, "setting为空", return );
    const AppearanceSetting::EStyle style = current->style();
    toolbar->changeAppearanceSetting([style](AppearanceSetting* setting) {
        TOVI_CHECK(setting, "setting为空", return );
        setting->setStyle(style);
    });
}

}  // namespace tovi
