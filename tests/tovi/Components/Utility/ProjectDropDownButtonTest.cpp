#include "support/Diagnostics.h"
#include "support/RecordingControls.h"

#include <tovi/Components/Display/IAssetDisplay.h>
#include <tovi/Components/Display/IDisplayManager.h>
#include <tovi/Components/Display/IProjectDisplay.h>
#include <tovi/Components/Utility/ProjectDropDownButton.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>
#include <tovi/ToolDefinitions/ToolDefinitionManager.h>

#include <gtest/gtest.h>

#include <functional>
#include <list>
#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace tovi;

namespace {

using Log = std::vector<std::string>;

class FakeProject;

/// A host's manager of projects: one project active at a time.
class FakeManager : public IDisplayManager {
public:
    explicit FakeManager(Log& log) : m_log(log) { }
    void setShowingAllProjects(bool showAll) override
    {
        m_log.push_back(showAll ? "show all" : "show one");
        showingAll = showAll;
        if (onSwitched)
            onSwitched(showAll);
        if (answer)
            answer();
    }
    bool isShowingAllProjects() override { return showingAll; }
    std::list<IProjectDisplay*> projectDisplayList() override { return {}; }

    bool showingAll = false;
    IProjectDisplay* active = nullptr;
    /// What the host does in answer to the show-all switch.
    std::function<void(bool)> onSwitched;
    std::function<void()> answer;  ///< what the host does besides, inside the call

private:
    Log& m_log;
};

/// A project as a host keeps it: active once asked, and answering every request to be shown with
/// the event that it is shown, as a host that does not remember what it already told may well do.
/// Past a depth no host reaches, it stops answering and says so, so that a loop fails a test
/// instead of the stack.
class FakeProject : public IProjectDisplay {
public:
    FakeProject(std::wstring name, FakeManager* manager, Log& log)
        : name(std::move(name)), m_manager(manager), m_log(log)
    {
    }
    IDisplayManager* displayManager() override { return m_manager; }
    bool isClosing() override { return false; }
    void setActive(bool active) override
    {
        m_log.push_back(plix::StringUtil::ToString(name) + (active ? " active" : " inactive"));
        if (!active)
            return;
        m_manager->active = this;
        if (onShown)
            onShown();
        if (!answers)
            return;
        static int depth = 0;
        if (depth == kDeepest) {
            m_log.push_back("asked again from inside its answer");
            return;
        }
        ++depth;
        ProjectDisplayEventArgs shown(ProjectDisplayEventArgs::EType::Activated, this);
        NotificationCenter::get()->send(ENotificationChannel::eInput, &shown);
        --depth;
    }
    bool isActive() override { return m_manager->active == this; }
    void setAssetDisplayOrder(const std::vector<std::string>&) override { }
    const std::vector<std::string>& assetDisplayOrder() override { return m_order; }
    std::size_t assetDisplayCount() override { return 0; }
    IAssetDisplay* assetDisplayById(const std::string&) override { return nullptr; }
    std::list<IAssetDisplay*> assetDisplayList() override { return {}; }
    const std::wstring& caption() override { return name; }

    std::wstring name;
    bool answers = true;
    /// What the host does once this project is shown, before it tells so.
    std::function<void()> onShown;

private:
    static constexpr int kDeepest = 8;
    FakeManager* m_manager;
    Log& m_log;
    std::vector<std::string> m_order;
};

/// A board of exclusive check rows as the real one behaves: a row selected by the command, like
/// a row the user clicks, is clicked, so that an unchecked row reports its check and then every
/// row reports the pick.
class ClickingBoard : public DropdownMenuControlAdpatation {
public:
    explicit ClickingBoard(DropdownMenuControl* control) : m_control(control) { control->subscribe(this); }

    void click(int row)
    {
        if (row != checked) {
            const int before = checked;
            checked = row;
            if (before >= 0)
                m_control->setCheckStatus(before, false, this);
            m_control->setCheckStatus(row, true, this);
        }
        m_control->setCurrentIndex(row, this);
    }

    int checked = -1;

    void onCollectLocation(std::set<const plix::UniqueString*>&) const override { }
    void selectMenuItem(int index) override { click(index); }
    void removeMenuItem(int index) override
    {
        if (index == checked)
            checked = -1;
        else if (index < checked)
            --checked;
    }
    void onCheckStatusChanged(int index, bool isChecked) override
    {
        if (isChecked)
            checked = index;
    }

private:
    DropdownMenuControl* m_control;
};

class FakeView : public IAssetDisplay {
public:
    explicit FakeView(std::wstring fullCaption, std::string id = {})
        : m_id(std::move(id)), m_fullCaption(std::move(fullCaption))
    {
    }
    IProjectDisplay* projectDisplay() override { return nullptr; }
    void close() override { }
    void activate() override { }
    bool isChecked() override { return false; }
    const std::string& id() const override { return m_id; }
    const std::wstring& caption() override { return m_fullCaption; }
    const std::wstring& fullCaption() override { return m_fullCaption; }
    QWidget* qtWidget() override { return nullptr; }

private:
    std::string m_id;
    std::wstring m_fullCaption;
};

/// Drives the library's own project button, as the host's events do, and closes every project
/// it opened so that the next test finds the menu empty.
struct ProjectDropDownButtonTest : ::testing::Test {
    using Kind = ProjectDisplayEventArgs::EType;

    // The other listeners of `eInput` (the view tab bar, the canvas) have no widgets here and say so.
    ProjectDropDownButtonTest() { tovi::test::tolerateDiagnostic("Failed to handleEvent!"); }

    void TearDown() override
    {
        manager.showingAll = false;
        for (auto& project : projects)
            send(Kind::Closed, project.get());
    }

    FakeProject* open(const wchar_t* name)
    {
        projects.push_back(std::make_unique<FakeProject>(name, &manager, hostLog));
        send(Kind::Opened, projects.back().get());
        return projects.back().get();
    }
    /// The host closes a project, telling so, and deletes it.
    void close(FakeProject* project)
    {
        send(Kind::Closed, project);
        deleteUntold(project);
    }
    void deleteUntold(FakeProject* project)
    {
        projects.remove_if([project](const std::unique_ptr<FakeProject>& held) { return held.get() == project; });
    }
    void send(Kind kind, IProjectDisplay* project)
    {
        ProjectDisplayEventArgs args(kind, project);
        NotificationCenter::get()->send(ENotificationChannel::eInput, &args);
    }
    void sendView(AssetDisplayEventArgs::EType kind, IAssetDisplay* view)
    {
        AssetDisplayEventArgs args(kind, view);
        NotificationCenter::get()->send(ENotificationChannel::eInput, &args);
    }
    void choose(int row, bool checked = true) { button->dropdownMenuControl()->setCheckStatus(row, checked, nullptr); }
    void click(int row) { clicks.click(row); }
    Log takeBoardLog() { return std::exchange(board.log, {}); }
    Log takeHostLog() { return std::exchange(hostLog, {}); }

    ProjectDropDownButton* button = static_cast<ProjectDropDownButton*>(
        ToolDefinitionManager::get()->toolDefinitionBy(ProjectDropDownButton::kKey));
    test::RecordingBoard board {button->dropdownMenuControl()};
    test::RecordingButton dropDown {button->dropdownButtonControl()};
    ClickingBoard clicks {button->dropdownMenuControl()};
    Log hostLog;
    FakeManager manager {hostLog};
    std::list<std::unique_ptr<FakeProject>> projects;
};

}  // namespace

TEST_F(ProjectDropDownButtonTest, TheShowAllRowComesWithTheSecondProjectAndStaysLast)
{
    open(L"A");
    EXPECT_EQ(takeBoardLog(), (Log {"add A 2"}));
    EXPECT_EQ(button->customizeArrowIconPath(), L":/images/Arrow/WindowTitleBar");
    ASSERT_NE(dropDown.look, nullptr);
    EXPECT_EQ(dropDown.look->padding(), (Region {16, 4, 8, 4}));

    open(L"B");
    EXPECT_EQ(takeBoardLog(), (Log {"add B 2", "group", "add 显示所有文件 2", "arrow 2 :/images/Arrow/CheckBox/"}));

    manager.showingAll = true;
    open(L"C");
    EXPECT_EQ(takeBoardLog(),
        (Log {"remove 2", "add C 2", "group", "add 显示所有文件 2", "arrow 3 :/images/Arrow/CheckBox/"}));
    EXPECT_EQ(takeHostLog(), (Log {"show one"})) << "a new project ends the show-all mode";

    TOVI_EXPECT_WARNING("The display project should have not existed!");
    send(Kind::Opened, projects.front().get());
    EXPECT_TRUE(takeBoardLog().empty());

    projects.back()->name = L"C2";
    send(Kind::CaptionChanged, projects.back().get());
    EXPECT_EQ(takeBoardLog(), (Log {"rename 2 C2"}));
}

TEST_F(ProjectDropDownButtonTest, ClosingDownToOneProjectDropsTheShowAllRow)
{
    FakeProject* a = open(L"A");
    open(L"B");
    takeBoardLog();

    click(2);
    EXPECT_EQ(takeHostLog(), (Log {"show all"}));
    send(Kind::Closed, a);
    EXPECT_EQ(takeBoardLog(), (Log {"remove 0", "select 0", "remove 1"}));
    EXPECT_EQ(clicks.checked, 0);
    EXPECT_TRUE(takeHostLog().empty()) << "the row the command selects is no pick of the user's";

    TOVI_EXPECT_WARNING("The display project should exist!");
    send(Kind::Closed, a);
    projects.pop_front();
}

TEST_F(ProjectDropDownButtonTest, ChoosingARowAsksTheHost)
{
    open(L"A");
    open(L"B");
    takeBoardLog();
    takeHostLog();

    choose(2, false);
    choose(2);
    EXPECT_EQ(takeHostLog(), (Log {"show all"}));
    choose(2);
    EXPECT_TRUE(takeHostLog().empty()) << "already showing all";

    choose(1);
    EXPECT_EQ(takeHostLog(), (Log {"show one", "B active"}));
    EXPECT_FALSE(manager.showingAll) << "the answer must not switch show-all back on";
    EXPECT_EQ(takeBoardLog(), (Log {"arrow 1 :/images/Arrow/CheckBox/", "select 1", "select 1"}));

    TOVI_EXPECT_WARNING("The programme should not reach here! Fix it, soon!");
    choose(3);
    EXPECT_TRUE(takeHostLog().empty());
}

TEST_F(ProjectDropDownButtonTest, OneClickOnARowAsksTheHostOnceAndItsAnswerNotAgain)
{
    FakeProject* a = open(L"A");
    open(L"B");
    a->setActive(true);  // the host shows its first project
    EXPECT_EQ(takeHostLog(), (Log {"A active"}));
    EXPECT_EQ(clicks.checked, 0);

    click(1);
    EXPECT_EQ(takeHostLog(), (Log {"B active"}));
    // The row of the project shown, clicked again, is a pick too: its views may be off screen.
    click(1);
    EXPECT_EQ(takeHostLog(), (Log {"B active"}));
    click(2);
    EXPECT_EQ(takeHostLog(), (Log {"show all"}));
    click(0);
    EXPECT_EQ(takeHostLog(), (Log {"show one", "A active"}));
    EXPECT_EQ(clicks.checked, 0);
}

TEST_F(ProjectDropDownButtonTest, TheChosenShowAllRowClickedAgainShowsTheActiveProjectAlone)
{
    open(L"A");
    FakeProject* b = open(L"B");
    b->setActive(true);
    takeHostLog();

    click(2);
    EXPECT_EQ(takeHostLog(), (Log {"show all"}));
    EXPECT_EQ(clicks.checked, 2);
    click(2);
    EXPECT_EQ(takeHostLog(), (Log {"show one"})) << "the chosen row, clicked again, switches it off";
    EXPECT_FALSE(manager.showingAll);
    EXPECT_EQ(clicks.checked, 1) << "the active project's row is chosen again";
    click(2);
    EXPECT_EQ(takeHostLog(), (Log {"show all"})) << "and on again";
}

TEST_F(ProjectDropDownButtonTest, AProjectTheHostDeletedUntoldIsPassedOver)
{
    open(L"A");
    open(L"B");
    projects.pop_back();  // the host deletes B and does not say so
    takeHostLog();

    TOVI_EXPECT_WARNING("display为空");
    click(1);
    EXPECT_TRUE(takeHostLog().empty());
    click(0);
    EXPECT_EQ(takeHostLog(), (Log {"A active"}));

    // Closing another project takes B's row away with the show-all row.
    FakeProject* a = projects.front().get();
    takeBoardLog();
    send(Kind::Closed, a);
    projects.pop_front();
    EXPECT_EQ(takeBoardLog(), (Log {"remove 0", "remove 0", "remove 0"}));
}

TEST_F(ProjectDropDownButtonTest, EachRowStandsForItsOwnProjectWhenAnEarlierOneWasDeletedUntold)
{
    FakeProject* a = open(L"A");
    FakeProject* b = open(L"B");
    open(L"C");
    a->setActive(true);
    deleteUntold(b);
    takeHostLog();

    click(2);
    EXPECT_EQ(takeHostLog(), (Log {"C active"})) << "C's row asks C, not the project after it";
    TOVI_EXPECT_WARNING("display为空");
    click(1);
    EXPECT_TRUE(takeHostLog().empty()) << "the dead project's row asks nobody";

    // With the first project gone untold, the manager is still found through the others.
    deleteUntold(a);
    click(3);
    EXPECT_EQ(takeHostLog(), (Log {"show all"}));
    click(2);
    EXPECT_EQ(takeHostLog(), (Log {"show one", "C active"}));
}

TEST_F(ProjectDropDownButtonTest, APickEndsOnThePickedProjectsRowWhateverTheHostClosedInItsAnswer)
{
    FakeProject* a = open(L"A");
    open(L"B");
    FakeProject* c = open(L"C");
    a->setActive(true);
    ASSERT_EQ(clicks.checked, 0);
    takeHostLog();

    // The host drops a scratch project once another is shown, and then tells that it is shown.
    c->onShown = [&] { close(a); };
    click(2);
    c->onShown = nullptr;
    EXPECT_EQ(takeHostLog(), (Log {"C active"}));
    EXPECT_EQ(clicks.checked, 1) << "C's row is row 1 now; row 2 is the show-all row";
    EXPECT_FALSE(manager.showingAll);
}

TEST_F(ProjectDropDownButtonTest, APickWhileAllAreShownAsksThePickedProjectWhateverTheSwitchOffClosed)
{
    FakeProject* a = open(L"A");
    open(L"B");
    open(L"C");
    click(3);
    ASSERT_TRUE(manager.showingAll);
    takeHostLog();

    // A scratch project that only showing all kept in view goes when one project is shown.
    manager.onSwitched = [&](bool all) {
        if (!all)
            close(a);
    };
    click(1);
    manager.onSwitched = nullptr;
    EXPECT_EQ(takeHostLog(), (Log {"show one", "B active"}));
    EXPECT_EQ(clicks.checked, 0) << "B's row, once A's went";
}

TEST_F(ProjectDropDownButtonTest, AProjectTheHostDeletesWhenAskedToShowItAloneGetsNoRow)
{
    open(L"A");
    manager.showingAll = true;
    // The host, asked to end the show-all mode for the project it opens, deletes that project.
    manager.answer = [this] { projects.pop_back(); };
    open(L"B");
    manager.answer = nullptr;
    takeBoardLog();

    FakeProject* c = open(L"C");
    EXPECT_EQ(takeBoardLog(), (Log {"add C 2", "group", "add 显示所有文件 2", "arrow 2 :/images/Arrow/CheckBox/"}))
        << "B has no row";
    send(Kind::Closed, c);
    projects.pop_back();
}

TEST_F(ProjectDropDownButtonTest, AProjectShownWhileAllAreShownKeepsTheShowAllRowChosen)
{
    open(L"A");
    FakeProject* b = open(L"B");
    takeBoardLog();
    takeHostLog();

    manager.showingAll = true;
    send(Kind::Activated, b);
    EXPECT_EQ(takeBoardLog(), (Log {"select 2"}));
    EXPECT_TRUE(takeHostLog().empty());
}

TEST_F(ProjectDropDownButtonTest, TheButtonTextFollowsTheActiveView)
{
    using ViewKind = AssetDisplayEventArgs::EType;
    FakeView view(L"Plan <b>1</b>");
    sendView(ViewKind::Activated, &view);
    EXPECT_EQ(dropDown.log, (Log {"info Plan <b>1</b>|Plan <b>1</b>|"}));
    sendView(ViewKind::Closed, &view);
    EXPECT_EQ(dropDown.log.size(), 1u);

    TOVI_EXPECT_WARNING("asset display is null");
    sendView(ViewKind::Opened, nullptr);
}

TEST_F(ProjectDropDownButtonTest, TheButtonTextFollowsACaptionChangeOfTheActiveViewAlone)
{
    using ViewKind = AssetDisplayEventArgs::EType;
    FakeView shown(L"Plan 1 - Ground floor", "1-1");
    FakeView other(L"Plan 2 - Ground floor", "2-1");
    sendView(ViewKind::Activated, &shown);
    sendView(ViewKind::CaptionChanged, &other);
    sendView(ViewKind::CaptionChanged, &shown);
    EXPECT_EQ(dropDown.log,
        (Log {
            "info Plan 1 - Ground floor|Plan 1 - Ground floor|", "info Plan 1 - Ground floor|Plan 1 - Ground floor|"}));
}

TEST(ProjectDropDownButton, AChoiceWithoutProjectsFindsNoManager)
{
    auto* button = static_cast<ProjectDropDownButton*>(
        ToolDefinitionManager::get()->toolDefinitionBy(ProjectDropDownButton::kKey));
    TOVI_EXPECT_WARNING("Failed to get the display manager!");
    button->dropdownMenuControl()->setCheckStatus(0, true, nullptr);
}
