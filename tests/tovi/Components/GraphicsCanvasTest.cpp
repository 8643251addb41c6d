/*
 * Drives a graphics canvas with hand-made display events and checks which views it lists, in what
 * order, and which view's widget it shows. The fixture places one canvas in a layout tree and
 * calls its event handler directly, so a test plays the host: it changes the fake project or
 * manager, sends the event, then compares the id list and the shown widget. Opening puts a view on
 * the list, activating shows it and moves it to the end, and closing removes it and may ask
 * another view to activate. Further tests cover placement, transfer, theme, drops, display units
 * and the return to a recalled platform view.
 */
#include "support/Diagnostics.h"
#include "support/FakeDisplays.h"
#include "support/Palette.h"
#include "tovi/Base/Layout/LayoutFixture.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/DragMove/DragMove.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeBoard.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Items/Tree/TreeBoard.h>
#include <tovi/Base/Items/Tree/TreeNode.h>
#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Components/GraphicsCanvas.h>
#include <tovi/Components/Qt/Canvas/QtGraphicsCanvas.h>
#include <tovi/Components/Qt/Canvas/QtOkCancelButtons.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>

#include <drox/DroxDocSessionData.h>
#include <plix/StringUtil.h>
#include <plix/UiDocumentViewManager.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QCursor>
#include <QTest>

#include <functional>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

using namespace tovi;
using namespace tovi::test;

namespace {

using AssetKind = AssetDisplayEventArgs::EType;
using ProjectKind = ProjectDisplayEventArgs::EType;

/// A connected canvas of its own (not the main one), fed directly so that other canvases stay out.
class GraphicsCanvasTest : public ::testing::Test {
protected:
    // The serial makes a new key for the fixture's canvas in every test, so no two of them in the
    // process share one.
    GraphicsCanvasTest() : tree(800, 600), canvas(L"TestCanvas" + std::to_wstring(++s_serial))
    {
        // The overlay asks for a native window, which the offscreen platform cannot stack.
        tolerateDiagnostic("This plugin does not support");
        // Placing the canvas gives it the Qt widget that shown() reads, so this must happen before
        // a test looks at what is displayed.
        tree.desktop->addArrangementArea(ELayoutPattern::Row)->setArrangementAreaContent(&canvas);
    }

    // The arguments live on the stack and the handler runs inside the call, so the list and the
    // shown widget can be checked as soon as this returns.
    void send(AssetKind kind, IAssetDisplay* view)
    {
        AssetDisplayEventArgs args(kind, view);
        canvas.onEvent(&args);
    }
    void send(ProjectKind kind, IProjectDisplay* project)
    {
        ProjectDisplayEventArgs args(kind, project);
        canvas.onEvent(&args);
    }
    // The manager's flag is set before the event goes out, because the event carries the manager
    // and a handler that reads it must find the new state.
    void sendShowAll(bool showAll)
    {
        manager.showingAll = showAll;
        DisplayManagerEventArgs args(DisplayManagerEventArgs::EType::ShowAllChanged, &manager);
        canvas.onEvent(&args);
    }
    // Sends the pair of events a host sends for a new view. Opened alone puts it on the list
    // without showing it, and Activated then shows it.
    void openAndActivate(FakeView* view)
    {
        send(AssetKind::Opened, view);
        send(AssetKind::Activated, view);
    }
    // Reads the list from front to end, which runs from the least to the most recently activated
    // view. It calls id() on the entries, so it relies on the canvas leaving deleted views out of
    // its list.
    std::vector<std::string> ids() const
    {
        std::vector<std::string> result;
        for (IAssetDisplay* view : canvas.assetDisplayList())
            result.push_back(view->id());
        return result;
    }
    // Needs a placed canvas: the Qt canvas is dereferenced without a check, and it is null once
    // the canvas has been taken out of its area.
    QWidget* shown() const { return canvas.qtGraphicsCanvas()->viewWidget(); }

    // Members are destroyed in reverse order, so the canvas goes first, while the layout tree, the
    // project with its views and the manager still exist. Keep the canvas last and the manager
    // ahead of the project that points to it.
    ScopedPalette palette {ETheme::Light};
    FakeManager manager;
    FakeProject project {L"P", &manager};
    LayoutTree tree;
    GraphicsCanvas canvas;
    static inline int s_serial = 0;
};

TEST_F(GraphicsCanvasTest, ViewsFollowOpenActivateAndCloseInActivationOrder)
{
    FakeView* a = project.addView("1-1", L"a");
    FakeView* b = project.addView("1-2", L"b");
    FakeView* c = project.addView("1-3", L"c");
    send(AssetKind::Opened, a);
    EXPECT_EQ(shown(), nullptr) << "an opened view is not shown before it is activated";
    // Opening the same view twice is refused with this warning, and the list keeps one entry for
    // it.
    TOVI_EXPECT_WARNING("Failed to handleEvent!");
    send(AssetKind::Opened, a);
    EXPECT_EQ(ids(), (std::vector<std::string> {"1-1"}));

    send(AssetKind::Activated, a);
    openAndActivate(b);
    openAndActivate(c);
    // Activating a listed view again moves its entry to the end instead of adding one: 1-1, 1-2,
    // 1-3 becomes 1-2, 1-3, 1-1.
    send(AssetKind::Activated, a);
    EXPECT_EQ(ids(), (std::vector<std::string> {"1-2", "1-3", "1-1"}));
    EXPECT_EQ(shown(), a->qtWidget());
    EXPECT_EQ(a->qtWidget()->parentWidget(), canvas.qtWidget());

    FakeView stranger("9-9", L"x");
    send(AssetKind::Activated, &stranger);
    EXPECT_EQ(shown(), a->qtWidget()) << "a view the canvas does not hold changes nothing";

    // Closing a view that is not shown keeps the shown one and still asks the newest to activate.
    send(AssetKind::Closed, b);
    EXPECT_EQ(shown(), a->qtWidget());
    EXPECT_EQ(a->activateCalls, 1);

    // Closing the shown view shows none and asks the most recently activated remaining one.
    send(AssetKind::Closed, a);
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(a->qtWidget()->parentWidget(), nullptr) << "the host's widget is let go, not deleted";
    EXPECT_EQ(c->activateCalls, 1);
    // The canvas only asked c to activate. No Activated event followed, so c is listed but not
    // shown, while the closed a can no longer be found by its id.
    EXPECT_EQ(canvas.assetDisplayById("1-3"), c);
    EXPECT_EQ(canvas.assetDisplayById("1-1"), nullptr);
}

TEST_F(GraphicsCanvasTest, AViewTheHostDeletedUntoldIsPassedOverAndForgotten)
{
    FakeView* a = project.addView("1-1", L"a");
    FakeView* b = project.addView("1-2", L"b");
    openAndActivate(a);
    openAndActivate(b);
    project.views.pop_back();  // the host deletes b and does not say so
    // Looking up an id that no view has makes the search pass over the whole list, so it meets the
    // entry of the deleted view and warns.
    TOVI_EXPECT_WARNING("one为空");
    EXPECT_EQ(canvas.assetDisplayById("1-3"), nullptr);
    EXPECT_EQ(canvas.assetDisplayList(), (std::list<IAssetDisplay*> {a}));

    // The next activation is what clears the dead entry out. Until then it stays stored, though
    // the list handed out already leaves it off.
    send(AssetKind::Activated, a);
    EXPECT_EQ(ids(), (std::vector<std::string> {"1-1"}));
    EXPECT_EQ(shown(), a->qtWidget());
    EXPECT_EQ(canvas.assetDisplayById("1-3"), nullptr) << "the entry is gone, and its warning with it";
}

TEST_F(GraphicsCanvasTest, ClosingTheLastViewOfAClosingProjectActivatesNothing)
{
    FakeView* a = project.addView("1-1", L"a");
    FakeView* b = project.addView("1-2", L"b");
    openAndActivate(a);
    openAndActivate(b);
    // With this flag set, closing b must not ask a to activate, although a stays on the list.
    // While the project is open, the same close would ask a.
    project.closing = true;
    send(AssetKind::Closed, b);
    EXPECT_EQ(a->activateCalls, 0);
    EXPECT_EQ(ids(), (std::vector<std::string> {"1-1"}));
}

/// The platform's documents and views and the product model's store as a host installs them, with
/// one document whose profile view is being customised after view 7 was active. Every call that
/// changes something is written down.
struct RecalledView {
    struct View : plix::IUiView {
        explicit View(int id) : id(id) { }
        int GetId() const override { return id; }
        int id;
    };
    struct Document : plix::IDocument {
        std::wstring GetIdentifier() const override { return L"doc-1"; }
    };
    struct UiDocument : plix::IUiDocument {
        plix::IDocument* GetDocument() const override { return document; }
        // Holds views 3 and 7 only. View 9 is known to the manager but is missing here, which is
        // how a view of another document is told apart.
        std::vector<plix::IUiView*> GetUiViews() const override { return views; }
        plix::IDocument* document = nullptr;
        std::vector<plix::IUiView*> views;
    };
    struct Manager : plix::IUiDocumentViewManager {
        explicit Manager(std::vector<std::string>& log) : log(log) { }
        plix::IUiDocument* GetCurrentUiDocument() const override { return current; }
        // Searches the views of all documents, so it finds view 9 too. Finding a view here
        // therefore does not prove that it belongs to the current document.
        plix::IUiView* GetUiViewById(int id) const override
        {
            for (plix::IUiView* view : all)
                if (view->GetId() == id)
                    return view;
            return nullptr;
        }
        void ActivateUiView(plix::IUiView* view, bool byUser) override
        {
            log.push_back("activate " + std::to_string(view->GetId()) + (byUser ? " by user" : ""));
        }
        std::vector<std::string>& log;
        plix::IUiDocument* current = nullptr;
        std::vector<plix::IUiView*> all;
    };
    struct Store : drox::IDroxDocSessionData {
        explicit Store(std::vector<std::string>& log) : log(log) { }
        // A key that was never stored reads as false, and the text getter below answers an empty
        // string in the same way, so clearing a map stands for a host that saved nothing.
        bool GetBool(const std::wstring& document, const std::wstring& key) const override
        {
            const auto found = flags.find({document, key});
            return found != flags.end() && found->second;
        }
        std::wstring GetText(const std::wstring& document, const std::wstring& key) const override
        {
            const auto found = texts.find({document, key});
            return found != texts.end() ? found->second : std::wstring();
        }
        // Only writes the request down and leaves the maps as they are, so the log shows that the
        // canvas asked for the removal and in what order.
        void RemoveValue(const std::wstring& document, const std::wstring& key, bool isText) override
        {
            log.push_back("forget " + plix::StringUtil::ToString(document) + " " + plix::StringUtil::ToString(key)
                + (isText ? " text" : " flag"));
        }
        std::vector<std::string>& log;
        std::map<std::pair<std::wstring, std::wstring>, bool> flags;
        std::map<std::pair<std::wstring, std::wstring>, std::wstring> texts;
    };

    RecalledView()
    {
        document.document = &model;
        document.views = {&other, &previous};
        manager.current = &document;
        manager.all = {&other, &previous, &elsewhere};
        store.flags[{L"doc-1", drox::IDroxDocSessionData::kCustomizeProfileViewStateKey}] = true;
        // The blanks around the number are deliberate: the id must still be read as 7.
        store.texts[{L"doc-1", drox::IDroxDocSessionData::kPreActiveUiViewKey}] = L" 7 ";
        // Both setters install process-wide pointers to members of this object, so the destructor
        // has to take them out again before the members go.
        plix::IUiDocumentViewManager::Set(&manager);
        drox::IDroxDocSessionData::SetInstance(&store);
    }
    ~RecalledView()
    {
        // Runs for the cases that already removed one of the two as well, and clearing it a second
        // time changes nothing.
        plix::IUiDocumentViewManager::Set(nullptr);
        drox::IDroxDocSessionData::SetInstance(nullptr);
    }

    // Declared ahead of the manager and the store, which keep references to it, so that it is
    // built before them and destroyed after them.
    std::vector<std::string> log;
    View other {3};
    View previous {7};
    View elsewhere {9};  // a view of another document
    Document model;
    UiDocument document;
    Manager manager {log};
    Store store {log};
};

TEST_F(GraphicsCanvasTest, ClosingTheLastViewBringsBackTheViewActiveBeforeAProfileViewWasCustomised)
{
    using Store = drox::IDroxDocSessionData;
    // The order matters: both stored values are forgotten before view 7 is activated, and the
    // activation is not marked as made by the user.
    const std::vector<std::string> recalled {"forget doc-1 DroxIsCustomizeProfileViewStateKey flag",
        "forget doc-1 DroxPreActiveUiViewInCurrentDocumentKey text", "activate 7"};
    // The first case leaves the host whole. The others take away one precondition apiece, so a
    // failure names the check that is missing.
    const struct {
        const char* missing;
        std::function<void(RecalledView&)> take;
    } cases[] = {
        {"nothing", [](RecalledView&) {}},
        {"a manager", [](RecalledView&) { plix::IUiDocumentViewManager::Set(nullptr); }},
        {"a current document", [](RecalledView& host) { host.manager.current = nullptr; }},
        {"a model document", [](RecalledView& host) { host.document.document = nullptr; }},
        {"a store", [](RecalledView&) { Store::SetInstance(nullptr); }},
        {"the customising flag", [](RecalledView& host) { host.store.flags.clear(); }},
        {"a previous view", [](RecalledView& host) { host.store.texts.clear(); }},
        {"a number", [](RecalledView& host) { host.store.texts.begin()->second = L"seven"; }},
        {"a view of that id", [](RecalledView& host) { host.manager.all = {&host.other}; }},
        {"that view in the current document", [](RecalledView& host) { host.store.texts.begin()->second = L"9"; }},
    };
    int serial = 0;
    for (const auto& test : cases) {
        // A new host for each round restores what the previous case took away, and its destructor
        // uninstalls it at the end of the round.
        RecalledView host;
        test.take(host);
        // The ids run from 1-1 to 1-10. The view is the only one on the canvas, so closing it
        // empties the list, which is when the recall is tried.
        FakeView* view = project.addView("1-" + std::to_string(++serial), L"a");
        openAndActivate(view);
        send(AssetKind::Closed, view);
        const bool whole = std::string(test.missing) == "nothing";
        // It is all or nothing: with one precondition missing, nothing may be activated and
        // neither stored value may be forgotten.
        EXPECT_EQ(host.log, whole ? recalled : std::vector<std::string> {}) << "without " << test.missing;
    }
}

TEST_F(GraphicsCanvasTest, ShowAllPutsOtherProjectsInFrontAndDroppingThemShowsNoneOfTheirs)
{
    FakeProject other {L"Q", &manager};
    FakeProject third {L"R", &manager};
    // Marks the project whose views are expected to remain once showing all is switched off.
    project.active = true;
    FakeView* mine = project.addView("1-1", L"mine");
    other.addView("2-1", L"q");
    FakeView* r = third.addView("3-1", L"r");
    openAndActivate(mine);

    sendShowAll(true);
    // The views of the other projects go in front of the existing entry, so the view activated
    // last keeps its place at the end.
    EXPECT_EQ(ids(), (std::vector<std::string> {"3-1", "2-1", "1-1"}));

    // Shows a view of a project that is about to be dropped. Afterwards the canvas shows nothing
    // and does not fall back to the remaining view by itself.
    send(AssetKind::Activated, r);
    EXPECT_EQ(shown(), r->qtWidget());
    sendShowAll(false);
    EXPECT_EQ(ids(), (std::vector<std::string> {"1-1"}));
    EXPECT_EQ(shown(), nullptr) << "a widget of a dropped view is never left shown";
}

TEST_F(GraphicsCanvasTest, ProjectActivationReplacesTheListAndDeactivationEmptiesIt)
{
    FakeProject other {L"Q", &manager};
    FakeView* mine = project.addView("1-1", L"mine");
    other.addView("2-1", L"q");
    other.addView("2-2", L"q2");
    openAndActivate(mine);

    // The new project's views replace the list in the order they were added. None is shown,
    // because none has been activated on this canvas yet.
    send(ProjectKind::Activated, &other);
    EXPECT_EQ(ids(), (std::vector<std::string> {"2-1", "2-2"}));
    EXPECT_EQ(shown(), nullptr);

    send(AssetKind::Activated, other.views[0].get());
    send(ProjectKind::Deactivated, &other);
    EXPECT_TRUE(ids().empty());
    EXPECT_EQ(shown(), nullptr);

    TOVI_EXPECT_WARNING("Failed to handleEvent!");
    // An activation without a project must be reported with the warning and must not be
    // dereferenced.
    send(ProjectKind::Activated, nullptr);
}

TEST_F(GraphicsCanvasTest, AViewActivatedBeforeTheCanvasIsPlacedShowsOnceItIs)
{
    // As a host that opens the file it was started with before it builds its stages.
    GraphicsCanvas unplaced(L"UnplacedCanvas" + std::to_wstring(++s_serial));
    // Does what send() does, but for the canvas that has no place yet.
    const auto tell = [&unplaced](AssetKind kind, IAssetDisplay* view) {
        AssetDisplayEventArgs args(kind, view);
        unplaced.onEvent(&args);
    };
    FakeView* a = project.addView("1-1", L"a");
    FakeView* b = project.addView("1-2", L"b");
    tolerateDiagnostic("Not connected with any arrangement area");
    tell(AssetKind::Opened, a);
    tell(AssetKind::Activated, a);
    // b is opened last but never activated, so a canvas that simply showed its newest entry would
    // show the wrong view here.
    tell(AssetKind::Opened, b);
    LayoutTree later(400, 300);
    ArrangementArea* area = later.desktop->addArrangementArea(ELayoutPattern::Row);
    area->setArrangementAreaContent(&unplaced);
    ASSERT_TRUE(unplaced.qtGraphicsCanvas());
    EXPECT_EQ(unplaced.qtGraphicsCanvas()->viewWidget(), a->qtWidget()) << "the active view, not the newest";

    // Closed while the canvas had no place, it does not come back.
    area->disconnectFromArrangementAreaContent();
    // b is still on the list after this, but it was never activated, so placing the canvas again
    // must show nothing.
    tell(AssetKind::Closed, a);
    area->setArrangementAreaContent(&unplaced);
    ASSERT_TRUE(unplaced.qtGraphicsCanvas());
    EXPECT_EQ(unplaced.qtGraphicsCanvas()->viewWidget(), nullptr);
    area->disconnectFromArrangementAreaContent();
    // Carries out pending deleteLater() calls now, while the views and the layout tree of this
    // test still exist. Qt would otherwise hold them until an event loop runs.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(GraphicsCanvasTest, TransferMovesTheViewAndTheTargetKeepsWhatItShows)
{
    LayoutTree otherTree(400, 300);
    // Uses the fixture's current serial without raising it. The different prefix is what keeps the
    // two keys apart.
    GraphicsCanvas target(L"TargetCanvas" + std::to_wstring(s_serial));
    otherTree.desktop->addArrangementArea(ELayoutPattern::Row)->setArrangementAreaContent(&target);
    FakeView* a = project.addView("1-1", L"a");
    FakeView* b = project.addView("1-2", L"b");
    FakeView* c = project.addView("1-3", L"c");
    openAndActivate(a);
    openAndActivate(b);
    openAndActivate(c);

    FakeView stranger("9-9", L"x");
    TOVI_EXPECT_WARNING("Failed to transfer!");
    // A view that the source does not hold is refused with the warning, and both lists stay as
    // they were.
    canvas.transfer(&target, &stranger, nullptr, true);
    EXPECT_EQ(ids().size(), 3u);
    EXPECT_TRUE(target.assetDisplayList().empty());

    // The third argument names the view the source shows next. c was shown and leaves, b takes its
    // place, and the source list keeps its order.
    canvas.transfer(&target, c, b, true);
    EXPECT_EQ(ids(), (std::vector<std::string> {"1-1", "1-2"}));
    EXPECT_EQ(shown(), b->qtWidget());
    EXPECT_EQ(target.qtGraphicsCanvas()->viewWidget(), c->qtWidget()) << "an empty target shows the moved view";

    // a was not the shown view, yet the source ends up showing nothing: a null third argument
    // clears the display even though b is still listed.
    canvas.transfer(&target, a, nullptr, false);
    EXPECT_EQ(shown(), nullptr);
    EXPECT_EQ(target.assetDisplayList().size(), 2u);
    EXPECT_EQ(target.qtGraphicsCanvas()->viewWidget(), c->qtWidget()) << "a target with views keeps its own";
}

TEST_F(GraphicsCanvasTest, TheViewWidgetSurvivesTheCanvasAndItsDeletionIsNoticed)
{
    FakeView* a = project.addView("1-1", L"a");
    FakeView* b = project.addView("1-2", L"b");
    openAndActivate(a);
    openAndActivate(b);
    // Deletes the widget while the canvas shows it but leaves the view itself alive, so b stays on
    // the list and only the display has to be cleared.
    b->widget.reset();
    EXPECT_EQ(shown(), nullptr);
    send(AssetKind::Activated, a);
    EXPECT_EQ(shown(), a->qtWidget());

    // Taking the canvas out of its area ends its Qt side. The queries that follow must then answer
    // with null, zero or false, and the host's widget must be left without a parent and not be
    // deleted.
    canvas.arrangementArea()->disconnectFromArrangementAreaContent();
    EXPECT_EQ(canvas.qtWidget(), nullptr);
    EXPECT_EQ(canvas.windowId(), 0u);
    EXPECT_FALSE(canvas.isOkCancelVisible());
    EXPECT_EQ(a->qtWidget()->parentWidget(), nullptr);
    EXPECT_EQ(canvas.assetDisplayList().size(), 2u) << "an unconnected canvas keeps its list";
}

TEST_F(GraphicsCanvasTest, TheFinishOverlayTakesTheNewThemesColours)
{
    // Looks the colour up in the palette at the time of the call, so the same code gives the light
    // value before the theme changes and the dark one after it.
    const auto colorOf = [](ColorCode code) { return QString::fromStdString(Color::fromCode(code).hex(true)); };
    QtOkCancelButtons* overlay = canvas.qtGraphicsCanvas()->okCancelButtons();
    const QString light = overlay->styleSheet();
    EXPECT_TRUE(light.contains(colorOf(ColorCode::PanelM)));
    // The palette changes before the event is sent, since the overlay builds its new style sheet
    // from the colours it finds while handling that event.
    palette.setTheme(ETheme::Dark);
    PreferencesChangedAreaEvent changed(canvas.arrangementArea(), nullptr);
    canvas.onEvent(&changed);
    EXPECT_NE(overlay->styleSheet(), light);
    EXPECT_TRUE(overlay->styleSheet().contains(colorOf(ColorCode::PanelM)));
}

TEST_F(GraphicsCanvasTest, ATreeNodeDroppedOnTheCanvasIsReportedToItsTree)
{
    // The toolbar keeps a plain pointer to this handler, so it is declared first and outlives the
    // toolbar.
    struct Drops : IItemEventHandler {
        std::vector<TreeNode*> dropped;
        void onDrop(TreeNode* node) override { dropped.push_back(node); }
    } drops;
    Toolbar toolbar {plix::UniqueString::Find("CanvasDropTree", true)};
    plix::OwnerPtr<AppearanceSetting> look
        = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::TreeWithNodeButtons);
    toolbar.setAppearanceSetting(look);
    toolbar.setEventHandler(&drops);
    TreeBoard* board = toolbar.addTreeBoard();
    QtTreeBoard view(board);
    TreeNode* node = board->addTree();
    ASSERT_TRUE(node);
    {
        // The inner scope ends this drag before the second one below is made.
        plix::OwnerPtr<DragMove> drag = DragMove::make(node, DragMove::Content);
        ASSERT_TRUE(drag);
        ASSERT_TRUE(canvas.onDoesAcceptDrop(drag.get()));
        canvas.onDrop(drag.get());
    }
    EXPECT_EQ(drops.dropped, std::vector<TreeNode*> {node}) << "an accepted drop is not lost";

    Text* text = toolbar.addContent<Text>();
    plix::OwnerPtr<DragMove> drag = DragMove::make(text, DragMove::Content);
    ASSERT_TRUE(drag);
    EXPECT_FALSE(canvas.onDoesAcceptDrop(drag.get())) << "only tree nodes land on a canvas";
    // Dropping although the canvas declined must report nothing, so the handler's list still holds
    // just the tree node.
    canvas.onDrop(drag.get());
    EXPECT_EQ(drops.dropped.size(), 1u);
}

TEST_F(GraphicsCanvasTest, APressOnTheViewMakesItsUnitActiveWhereverTheCursorIs)
{
    ArrangementArea* canvasArea = canvas.arrangementArea();
    canvasArea->setAsDisplayUnit(true);
    ArrangementArea* other = tree.leaf();
    other->setAsDisplayUnit(true);
    FakeView* a = project.addView("1-1", L"a");
    openAndActivate(a);
    // Makes the other unit active first. Otherwise the canvas's unit could already be active and
    // the click would prove nothing.
    other->setDirectDisplayUnitActive(true);
    ASSERT_FALSE(canvasArea->isDirectDisplayUnitActive());
    QWidget* window = canvas.qtWidget()->window();
    window->resize(400, 300);
    canvas.qtWidget()->setGeometry(0, 0, 400, 300);
    window->show();
    // Lays the view out at once, so that its widget has its real size and place before the click
    // is aimed at it.
    canvas.qtWidget()->layout()->activate();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));

    // A replayed or sent press comes with its own position; the pointer may be anywhere.
    QCursor::setPos(window->mapToGlobal(QPoint(390, 290)) + QPoint(300, 300));
    // The pointer is sent to 690, 590 in window coordinates, outside the 400 by 300 window, while
    // the click lands at 10, 10 in the view. Code that asked for the widget under the pointer
    // would miss it.
    ASSERT_NE(QApplication::widgetAt(QCursor::pos()), a->qtWidget());
    QTest::mouseClick(a->qtWidget(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(canvasArea->isDirectDisplayUnitActive());
}

TEST_F(GraphicsCanvasTest, AViewThatTheHostClosesAsItsUnitBecomesActiveIsNotShown)
{
    canvas.arrangementArea()->setAsDisplayUnit(true);
    ArrangementArea* other = tree.leaf();
    other->setAsDisplayUnit(true);
    FakeView* a = project.addView("1-1", L"a");
    FakeView* b = project.addView("1-2", L"b");
    openAndActivate(a);
    send(AssetKind::Opened, b);
    // Moves activity away from the canvas's unit, so that activating b has to change the active
    // unit and raise the event the host answers.
    other->setDirectDisplayUnitActive(true);
    // The host hears the canvas's unit become active as b is activated, and closes b in its answer.
    bool closed = false;
    tree.contents.back()->onAnyEvent = [&](ArrangementAreaEvent*) {
        // The flag is set before the nested close is sent, so events raised by that close cannot
        // close b a second time.
        if (!std::exchange(closed, true))
            send(AssetKind::Closed, b);
    };
    // b leaves the list in the middle of its own activation. The canvas must not go on to show it
    // afterwards, so a stays in place.
    send(AssetKind::Activated, b);
    EXPECT_TRUE(closed);
    EXPECT_EQ(ids(), (std::vector<std::string> {"1-1"}));
    EXPECT_EQ(shown(), a->qtWidget());
}

TEST(GraphicsCanvas, TheMainCanvasIsRegisteredAndClonesAreNot)
{
    GraphicsCanvas* main = GraphicsCanvas::get();
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->key(), GraphicsCanvas::kKey);
    // The clone gets a key of its own, so looking up the main canvas still finds the original
    // while the clone exists.
    plix::OwnerPtr<ArrangementAreaContent> clone = main->clone();
    ASSERT_TRUE(clone);
    EXPECT_NE(clone->key(), main->key());
    // The clone comes back as the base content type, so its class is asked for at run time to
    // prove that it is a graphics canvas.
    EXPECT_NE(clone->QueryObject(GraphicsCanvas::ClassType()), nullptr);
    EXPECT_EQ(GraphicsCanvas::get(), main);
}

}  // namespace
