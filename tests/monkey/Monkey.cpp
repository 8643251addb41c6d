// A seeded monkey inside the drafter: with TOVI_MONKEY_SEED set, it clicks, drags, types, switches
// the theme, runs the drafter's commands (which open and close plans, views and boards) and, at a
// moment its seed picks, closes the main window, which ends the program as a user's close does.
//     TOVI_MONKEY_SEED=7 TOVI_MONKEY_ACTIONS=2000 drafter_monkey
// Without the variable the program is the drafter as it stands.

#include "SeededUser.h"

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/InputControls/ButtonControl.h>
#include <tovi/Base/Preferences/Preferences.h>
#include <tovi/Components/WorkBench.h>
#include <tovi/ToolDefinitions/ButtonToolDefinition.h>
#include <tovi/ToolDefinitions/ToolDefinitionManager.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>

#include <iterator>

namespace {

const wchar_t* const kCommands[] = {L"DrafterNewPlan", L"DrafterNewView", L"DrafterHome", L"DrafterWall",
    L"DrafterDoor", L"DrafterTable", L"DrafterClear", L"DrafterExport", L"DrafterPreferences", L"DrafterWallColour"};

class Monkey : public SeededUser {
public:
    Monkey(unsigned seed, int actions) : SeededUser("monkey", seed, actions) { }

private:
    void command()
    {
        auto* definition = dynamic_cast<tovi::ButtonToolDefinition*>(
            tovi::ToolDefinitionManager::get()->toolDefinitionBy(kCommands[pick(int(std::size(kCommands)))]));
        if (definition && definition->buttonControl() && definition->buttonControl()->isEnabled())
            definition->buttonControl()->click(nullptr);
    }

    /// The drafter asks whether to close while it holds plans: the monkey answers yes.
    void dismissBeforeClosing(QWidget* modal) override
    {
        const QString close = QCoreApplication::translate("Drafter", "关闭");
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>()) {
            if (button->isVisible() && button->text() == close) {
                button->click();
                return;
            }
        }
        SeededUser::dismissBeforeClosing(modal);
    }

    void act() override
    {
        const int roll = pick(100);
        if (roll < 35)
            click();
        else if (roll < 50)
            drag();
        else if (roll < 62)
            hover();
        else if (roll < 82)
            key();
        else if (roll < 86)
            switchTheme();
        else
            command();
    }
};

void startMonkey()
{
    const QByteArray seed = qgetenv("TOVI_MONKEY_SEED");
    if (seed.isEmpty())
        return;
    const QByteArray actions = qgetenv("TOVI_MONKEY_ACTIONS");
    // Started once the drafter's event loop runs.
    QTimer::singleShot(
        0, [seed = seed.toUInt(), actions = actions.isEmpty() ? 500 : actions.toInt()] { new Monkey(seed, actions); });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startMonkey)
