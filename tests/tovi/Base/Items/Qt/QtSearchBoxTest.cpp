/*
 * Checks when a search box filters its tree and what it reports to the event handler. The fixture
 * puts a tree with two captions under one node and a search box into the same toolbar, and show()
 * gives the box a view. Typed keys then go from the view to the box, which filters an attached
 * tree and reports the search, at once or on Return depending on its auto-search flag.
 */
#include "../Tree/TreeFixture.h"

#include "support/Diagnostics.h"

#include <tovi/Base/Items/Qt/QtSearchBox.h>
#include <tovi/Base/Items/SearchBox.h>

#include <QAction>
#include <QTest>

namespace tovi::test {
namespace {

class QtSearchBoxTest : public TreeFixture {
protected:
    QtSearchBoxTest() : TreeFixture(AppearanceSetting::EStyle::TreeWithSearchBox)
    {
        child(root(L"Walls"), L"300*600");
        child(board->rawTrees().front(), L"200*400");
        box = toolbar.addContent<SearchBox>();
    }

    // Makes a new view for the same box on every call, owned by the window. A second call while
    // the first view is bound yields a view without an item.
    QtSearchBox* show()
    {
        TOVI_EXPECT_WARNING("searchAction为空");  // a fresh box has no leading icon
        auto* view = new QtSearchBox(box);
        view->setParent(&window);
        view->show();
        return view;
    }

    // A caption that is not found counts as not shown, just like a hidden node.
    bool shown(const wchar_t* caption)
    {
        TreeNode* walls = board->rawTrees().front();
        TreeNode* node = walls->findSubItem(0, caption);
        return node && node->isVisible();
    }

    SearchBox* box = nullptr;
};

TEST_F(QtSearchBoxTest, TypingFiltersAnAttachedTreeAndReportsTheBox)
{
    box->attachModelData(board);
    QtSearchBox* view = show();
    QTest::keyClicks(view, "300*");
    EXPECT_TRUE(shown(L"300*600"));
    EXPECT_FALSE(shown(L"200*400"));
    // There is one report for each of the four keys typed.
    EXPECT_EQ(4u, events.heard.size());
    EXPECT_EQ("found 0", events.heard.back());

    // Without a handler the tree still filters.
    toolbar.setEventHandler(nullptr);
    view->clear();
    EXPECT_TRUE(shown(L"200*400"));
}

TEST_F(QtSearchBoxTest, WithoutAutoSearchOnlyReturnSearches)
{
    box->setAutoSearch(false);
    box->setHasDeleteAction(true);
    QtSearchBox* view = show();
    // Takes the last action of the view as the one that clears the text.
    QAction* clear = view->findChildren<QAction*>().back();
    EXPECT_FALSE(clear->isVisible());
    QTest::keyClicks(view, "ab");
    EXPECT_TRUE(clear->isVisible());
    // The keys change the icon's visibility at once but report no search while auto search is off.
    EXPECT_TRUE(events.heard.empty());
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ((std::vector<std::string> {"searched ab"}), events.heard);
    // The clear-text icon empties the box, which searches for everything, and hides itself.
    clear->trigger();
    EXPECT_TRUE(view->text().isEmpty());
    EXPECT_FALSE(clear->isVisible());
    ASSERT_FALSE(events.heard.empty());
    EXPECT_EQ("searched ", events.heard.back());
}

TEST_F(QtSearchBoxTest, ARefusedSecondBoxSearchesNothingAndLeavesTheFirstBound)
{
    box->attachModelData(board);
    QtSearchBox* first = show();
    TOVI_EXPECT_WARNING("The Item should not have connected with any Qt item!");
    TOVI_EXPECT_WARNING("false");
    QtSearchBox* refused = show();
    EXPECT_EQ(box->qtItem(), first);
    // The refused view has no item, so its keys can reach neither the tree nor the handler.
    QTest::keyClicks(refused, "300*");
    EXPECT_TRUE(events.heard.empty()) << "the refused box reported a search";
    EXPECT_TRUE(shown(L"200*400")) << "the refused box filtered the tree";
    delete refused;

    QTest::keyClicks(first, "300*");
    // Exactly four reports, one per key: deleting the refused view left the first one bound and
    // working.
    EXPECT_EQ(4u, events.heard.size());
    EXPECT_FALSE(shown(L"200*400"));
}

TEST_F(QtSearchBoxTest, ShouldIgnoreRecordOnlyAnIgnoredFocusOut)
{
    QtSearchBox* view = show();
    EXPECT_FALSE(view->ShouldIgnoreRecord());
    view->setProperty("JournalShouldIgnoreEventType", int(QEvent::FocusOut));
    // Both properties are needed: the event type must be FocusOut and the flag must be set. The
    // type alone is not enough, and neither is the flag with another type.
    EXPECT_FALSE(view->ShouldIgnoreRecord());
    view->setProperty("IgnoreFocusOutEvent", true);
    EXPECT_TRUE(view->ShouldIgnoreRecord());
    view->setProperty("JournalShouldIgnoreEventType", int(QEvent::FocusIn));
    EXPECT_FALSE(view->ShouldIgnoreRecord());
}

}  // namespace
}  // namespace tovi::test
