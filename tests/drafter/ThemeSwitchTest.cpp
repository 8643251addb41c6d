#include "DrafterRun.h"

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/Preferences/PreferenceEntry.h>
#include <tovi/Base/Preferences/Preferences.h>

#include <QLabel>

namespace drafter::test {
namespace {

/// Saves a change of the theme, as the appearance pallet's OK does.
void chooseTheme(tovi::WorkBench& workBench, tovi::ETheme theme)
{
    auto* preferences = const_cast<tovi::Preferences*>(workBench.preferences());
    preferences->makeSnapshots();
    static_cast<tovi::ThemePreferenceEntry*>(preferences->rEntryBy(tovi::PreferenceEntry::Theme))->setTheme(theme);
    preferences->save();
}

/// The lightness of the welcome page's title as it is drawn, 0 to 255; -1 when it is not shown.
int titleLightness(QWidget* window)
{
    for (QLabel* label : window->findChildren<QLabel*>(QStringLiteral("title")))
        if (label->isVisible()) {
            label->ensurePolished();
            return label->palette().color(label->foregroundRole()).lightness();
        }
    return -1;
}

TEST_F(DrafterRun, TheWelcomePageFollowsAThemeChosenWhileItWasAway)
{
    TOVI_WAIT_OR_STOP(titleLightness(window) >= 0);
    const tovi::ETheme started = tovi::BaseUtil::currentTheme();
    for (const tovi::ETheme theme : {tovi::ETheme::Dark, tovi::ETheme::Light, tovi::ETheme::Dark, started}) {
        run(L"DrafterNewPlan");
        chooseTheme(drafter->workBench(), theme);
        ASSERT_EQ(tovi::BaseUtil::currentTheme(), theme);
        run(L"DrafterHome");
        const bool dark = theme == tovi::ETheme::Dark;
        TOVI_WAIT_FOR(
            dark ? titleLightness(window) > 160 : (titleLightness(window) >= 0 && titleLightness(window) < 100))
            << "dark " << dark << ", lightness " << titleLightness(window);
    }
}

}  // namespace
}  // namespace drafter::test
