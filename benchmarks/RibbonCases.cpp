// The ribbon: building, showing and painting it, what that costs in memory, a theme switch and
// switches between workspaces, for the library's main toolbar and for a styled plain-Qt ribbon.

#include "Harness.h"
#include "Ribbon.h"
#include "StyledRibbon.h"

namespace bench {
namespace {

template<class Ribbon> Results measure(Ribbon& ribbon, const std::function<void(bool dark)>& switchTheme)
{
    Results results;
    Application::get()->settle(Application::get()->now());
    const double before = residentKiB();
    results["build"] = timeUntilPainted("build", [&] { ribbon.build(); });
    results["memory"] = residentKiB() - before;
    results["first-visit"] = timeUntilPainted("first-visit", [&] { ribbon.selectPage(1); });
    results["seen-visit"] = timeUntilPainted("seen-visit", [&] { ribbon.selectPage(0); });
    results["theme"] = timeUntilPainted("theme", [&] { switchTheme(true); });
    return results;
}

Register ribbon("ribbon", [](bool ours, int buttons) {
    if (ours) {
        OurRibbon ribbon(buttons, "Button");
        return measure(ribbon, [&](bool dark) { ribbon.switchTheme(dark ? tovi::ETheme::Dark : tovi::ETheme::Light); });
    }
    StyledRibbon ribbon(buttons);
    return measure(ribbon, [&](bool dark) { ribbon.switchTheme(dark); });
});

}  // namespace
}  // namespace bench
