// The drafter under a person's hands: built into the drafter, this walk types, clicks and presses
// Escape through the X server with xdotool, as a user at the keyboard and the mouse would, and
// checks after each gesture what the screen shows: the plan in the canvas, its one tab, the title,
// the counts of what was drawn. It quits with status 1 when anything is wrong, after saying what.
//     scripts/with-desktop build/sanitize/examples/drafter/drafter_usage

#include "PlanDocument.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/QtDropDownBoard.h>
#include <tovi/Base/Items/TabBar.h>
#include <tovi/Components/GraphicsCanvas.h>
#include <tovi/Components/Qt/QtPallet.h>
#include <tovi/Components/ViewTabBar.h>
#include <tovi/Components/WindowTitleBar.h>
#include <tovi/Components/WorkBench.h>

#include <QApplication>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

QString shown(const char* text)
{
    return QCoreApplication::translate("Drafter", text);
}

std::wstring planName(int number)
{
    return QCoreApplication::translate("Drafter", "平面图 %1").arg(number).toStdWString();
}

void xdotool(const QStringList& arguments)
{
    QProcess::execute(QStringLiteral("xdotool"), arguments);
}

void press(const char* key)
{
    xdotool({QStringLiteral("key"), QLatin1String(key)});
}

/// Types letters, then Space: a typed hotkey.
void typeHotkey(const char* letters)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QLatin1String(letters)});
    press("space");
}

void moveOnto(const QWidget& widget)
{
    const QPoint centre = widget.mapToGlobal(widget.rect().center());
    xdotool({QStringLiteral("mousemove"), QString::number(centre.x()), QString::number(centre.y())});
}

void clickOn(const QWidget& widget)
{
    moveOnto(widget);
    xdotool({QStringLiteral("click"), QStringLiteral("1")});
}

bool waitFor(const std::function<bool()>& condition, int milliseconds = 5000)
{
    return QTest::qWaitFor(condition, milliseconds);
}

/// A button shown on the screen with this caption, in any window; the first of them.
tovi::QtButtonEx* button(const std::wstring& caption)
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (!window->isVisible())
            continue;
        for (tovi::QtButtonEx* one : window->findChildren<tovi::QtButtonEx*>()) {
            const tovi::ButtonEx* item = one->item();
            if (one->isVisible() && item && item->info() && item->info()->caption() == caption)
                return one;
        }
    }
    return nullptr;
}

tovi::QtDropDownBoard* openBoard()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* board = qobject_cast<tovi::QtDropDownBoard*>(window); board && board->isVisible())
            return board;
    return nullptr;
}

tovi::QtPalletWithoutArrangementArea* freePallet()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* pallet = dynamic_cast<tovi::QtPalletWithoutArrangementArea*>(window); pallet && pallet->isVisible())
            return pallet;
    return nullptr;
}

std::wstring mainTitle()
{
    tovi::WindowTitleBar* bar = tovi::WorkBench::get()->windowTitleBar();
    return bar ? bar->windowTitle() : std::wstring();
}

tovi::EWorkStage stage()
{
    return tovi::WorkBench::get()->workStage();
}

class Walk : public QObject {
public:
    /// Starts once the welcome page is up; until then the drafter's start must not be held up.
    Walk() : QObject(qApp)
    {
        connect(&m_start, &QTimer::timeout, this, [this] {
            // The drafter's own loop, not a call that handles the events of its start.
            if (QThread::currentThread()->loopLevel() != 1 || !tovi::WorkBench::exists()
                || stage() != tovi::EWorkStage::WelcomePanel || !QApplication::activeWindow())
                return;
            m_start.stop();
            run();
        });
        m_start.start(200);
    }

private:
    void expect(bool good, const char* what)
    {
        std::fprintf(stderr, "usage: %s: %s\n", good ? "ok" : "WRONG", what);
        m_wrong += good ? 0 : 1;
    }

    std::vector<PlanProject*> projects() const
    {
        std::vector<PlanProject*> all;
        for (tovi::IProjectDisplay* one : m_plans ? m_plans->projectDisplayList() : std::list<tovi::IProjectDisplay*>())
            all.push_back(static_cast<PlanProject*>(one));
        return all;
    }

    PlanProject* plan(int number) const
    {
        const auto all = projects();
        return number >= 1 && number <= int(all.size()) ? all[std::size_t(number - 1)] : nullptr;
    }

    /// The project drop-down of the title bar: the button that shows the active view's caption.
    tovi::QtButtonEx* projectButton(PlanProject& shownPlan) const
    {
        const auto views = shownPlan.assetDisplayList();
        return views.empty() ? nullptr : button(views.back()->fullCaption());
    }

    /// Everything on screen shows this plan: the canvas shows one of its views and no other
    /// plan's, the tab bar holds its views' tabs alone, the title names its view.
    bool showsOnly(PlanProject& shownPlan) const
    {
        if (stage() != tovi::EWorkStage::Desktop || !shownPlan.isActive() || !shownPlan.shownView())
            return false;
        for (PlanProject* other : projects())
            if (other != &shownPlan && (other->isActive() || other->shownView()))
                return false;
        tovi::TabBar* tabs = tovi::ViewTabBar::get() ? tovi::ViewTabBar::get()->tabBar() : nullptr;
        if (!tabs || tabs->rawTabs().size() != shownPlan.assetDisplayCount() || !tabs->currentTab())
            return false;
        for (tovi::Tab* tab : tabs->rawTabs())
            if (tab->toolTip().rfind(shownPlan.caption(), 0) != 0)
                return false;
        return mainTitle() == tabs->currentTab()->toolTip();
    }

    /// Picks a plan's row in the title bar's project drop-down.
    void pick(int number, PlanProject& shownPlan)
    {
        tovi::QtButtonEx* dropDown = projectButton(shownPlan);
        if (!dropDown) {
            expect(false, "the title bar shows the project drop-down");
            return;
        }
        clickOn(*dropDown);
        if (!waitFor([] { return openBoard() != nullptr; })) {
            expect(false, "the project drop-down opens");
            return;
        }
        waitFor([&] { return button(planName(number)) != nullptr; });
        if (tovi::QtButtonEx* row = button(planName(number)))
            clickOn(*row);
        waitFor([] { return openBoard() == nullptr; });
    }

    void run()
    {
        QPushButton* start = nullptr;
        waitFor([&] {
            for (QWidget* window : QApplication::topLevelWidgets())
                if (auto* found = window->findChild<QPushButton*>(QStringLiteral("start")); found && found->isVisible())
                    start = found;
            return start != nullptr;
        });
        if (start)
            clickOn(*start);
        expect(waitFor([] { return stage() == tovi::EWorkStage::Desktop; }), "the welcome page's button starts a plan");
        waitFor([] { return tovi::GraphicsCanvas::get() && !tovi::GraphicsCanvas::get()->assetDisplayList().empty(); });
        if (tovi::GraphicsCanvas* canvas = tovi::GraphicsCanvas::get(); canvas && !canvas->assetDisplayList().empty())
            m_plans = canvas->assetDisplayList().front()->projectDisplay()->displayManager();
        if (!m_plans) {
            expect(false, "a plan is on the canvas");
            finish();
            return;
        }
        typing();
        switching();
        keysOfBoardsAndPallets();
        finish();
    }

    /// Typed hotkeys reach the plan wherever the pointer rests: after a new plan, and after a
    /// click on a ribbon button.
    void typing()
    {
        tovi::QtButtonEx* wall = button(shown("墙").toStdWString());
        tovi::QtButtonEx* door = button(shown("门").toStdWString());
        if (!wall || !door) {
            expect(false, "the ribbon shows Wall and Door");
            return;
        }
        moveOnto(*wall);
        typeHotkey("np");
        expect(waitFor([this] { return projects().size() == 2 && plan(2)->isActive(); }),
            "N, P and Space over the ribbon make a second plan");
        typeHotkey("np");
        expect(waitFor([this] { return projects().size() == 3; }), "typed again at once, they make a third");
        PlanProject& third = *projects().back();
        const std::size_t doors = third.plan().doors.size();
        const std::size_t tables = third.plan().furniture.size();
        clickOn(*door);
        expect(waitFor([&] { return third.plan().doors.size() == doors + 1; }), "a click on Door puts a door in");
        typeHotkey("tb");
        expect(waitFor([&] { return third.plan().furniture.size() == tables + 1; }),
            "T, B and Space right after the click put a table in");
    }

    /// The project drop-down switches plans, there and back, and from the welcome page.
    void switching()
    {
        PlanProject* first = plan(1);
        PlanProject* third = plan(3);
        if (!first || !third)
            return;
        pick(1, *third);
        expect(waitFor([&] { return showsOnly(*first); }), "picking Plan 1 shows Plan 1 alone");
        const std::size_t walls = first->plan().walls.size();
        const std::size_t otherWalls = third->plan().walls.size();
        typeHotkey("wa");
        expect(waitFor([&] { return first->plan().walls.size() == walls + 1; }), "a typed wall goes to Plan 1");
        expect(third->plan().walls.size() == otherWalls, "and not to the plan put away");

        pick(3, *first);
        expect(waitFor([&] { return showsOnly(*third); }), "picking Plan 3 again shows Plan 3 alone");

        if (tovi::QtButtonEx* home = button(shown("欢迎页").toStdWString()))
            clickOn(*home);
        expect(waitFor([] { return stage() == tovi::EWorkStage::WelcomePanel; }), "Welcome shows the welcome page");
        pick(3, *third);
        expect(waitFor([&] { return showsOnly(*third); }), "from there, picking the plan left shows it again");
        if (tovi::QtButtonEx* home = button(shown("欢迎页").toStdWString()))
            clickOn(*home);
        waitFor([] { return stage() == tovi::EWorkStage::WelcomePanel; });
        pick(1, *third);
        expect(waitFor([&] { return showsOnly(*first); }), "and picking another plan shows that one");
    }

    /// Escape closes what is up, and the keyboard comes back to the plan.
    void keysOfBoardsAndPallets()
    {
        PlanProject* first = plan(1);
        if (!first)
            return;
        if (tovi::QtButtonEx* dropDown = projectButton(*first))
            clickOn(*dropDown);
        expect(waitFor([] { return openBoard() != nullptr; }), "the project drop-down opens");
        press("Escape");
        expect(waitFor([] { return openBoard() == nullptr; }), "Escape closes it");

        if (tovi::QtButtonEx* appearance = button(shown("界面风格").toStdWString()))
            clickOn(*appearance);
        expect(waitFor([] { return freePallet() != nullptr && QApplication::activeWindow() == freePallet(); }),
            "Appearance opens its pallet, which has the keyboard");
        press("Escape");
        expect(waitFor([] { return freePallet() == nullptr; }), "Escape closes the pallet");
        const std::size_t doors = first->plan().doors.size();
        typeHotkey("dr");
        expect(waitFor([&] { return first->plan().doors.size() == doors + 1; }),
            "typed hotkeys reach the plan once the pallet is gone");

        // Tab moves the board's highlight to "Clear"; Escape must not answer it. The board runs a
        // loop of its own, so a timer acts on it once it has the keyboard.
        const std::size_t walls = first->plan().walls.size();
        bool answered = false;
        QTimer poll;
        connect(&poll, &QTimer::timeout, [&] {
            QWidget* board = QApplication::activeModalWidget();
            if (answered || !board || QApplication::activeWindow() != board)
                return;
            answered = true;
            press("Tab");
            press("Escape");
        });
        poll.start(100);
        if (tovi::QtButtonEx* clear = button(shown("清空").toStdWString()))
            clickOn(*clear);
        expect(waitFor([&] { return answered && !QApplication::activeModalWidget(); }, 10000), "Clear asks first");
        expect(first->plan().walls.size() == walls && walls > 0, "Tab and Escape on the Clear board keep the plan");
    }

    void finish()
    {
        std::fprintf(stderr, "usage: %d wrong\n", m_wrong);
        QCoreApplication::exit(m_wrong == 0 ? 0 : 1);
    }

    QTimer m_start;
    tovi::IDisplayManager* m_plans = nullptr;
    int m_wrong = 0;
};

void startWalk()
{
    new Walk;
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(startWalk)
