/*
 * Works the family type picker of a toolbar with real mouse and key input, and checks its board,
 * its highlight and the picks it reports. The fixture builds a toolbar with two families, shows
 * its view in an active window and records each reported pick in Picks. Tests open the board, wait
 * until the search box has the focus before they type, and then compare the tree's highlighted row
 * with the model's current type. The highlight may move freely; only a pick changes the model and
 * reaches the handler.
 */
#include "RealInput.h"
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "support/Wait.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/FamilyType/FamilyTypes.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/Qt/QtFamilyType/QtFamilyTypeButton.h>
#include <tovi/Base/Items/Qt/QtFamilyType/QtFamilyTypes.h>
#include <tovi/Base/Items/Qt/QtSearchBox.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeBoard.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeItem.h>
#include <tovi/Base/Items/Toolbar.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QPointer>

#include <functional>

namespace tovi {
namespace {

// Records the node before calling `onPick`, so the list is complete even when the callback deletes
// the view. The nodes belong to the picker and are only borrowed here.
struct Picks : IItemEventHandler {
    void onCurrentFamilyTypeChanged(FamilyTypes*, TreeNode*, TreeNode* current) override
    {
        picked.push_back(current);
        if (onPick)
            onPick();
    }
    std::vector<TreeNode*> picked;
    std::function<void()> onPick;
};

// Start of every test: Tables holds 600*1200, 300*600 and 1200*600, Chairs holds Stool and
// Armchair, and the first table is the current type.
class FamilyPickerTest : public ::testing::Test {
protected:
    FamilyPickerTest()
    {
        // Comes first, so that the message is already tolerated when the toolbar and picker are
        // set up.
        test::tolerateDiagnostic("searchAction为空");
        plix::OwnerPtr<AppearanceSetting> appearance
            = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::FamilyTypes);
        toolbar.setAppearanceSetting(appearance);
        toolbar.setEventHandler(&picks);
        picker = toolbar.addFamilyTypes();
        TreeNode* tables = family(L"Tables", {L"600*1200", L"300*600", L"1200*600"});
        family(L"Chairs", {L"Stool", L"Armchair"});
        // Choosing the starting type must not count as a pick: the handler is already set, and
        // tests later expect an empty list.
        picker->setCurrentFamilyType(tables->rawSubNodes().front(), false, L"");
        view = new QtToolbar(&toolbar, Direction::Horizontal);
        (new QVBoxLayout(&window))->addWidget(view);
        window.resize(360, 120);
        window.move(40, 40);
        window.show();
        // Typed keys go to the active window, so the tests need this one to be it.
        window.activateWindow();
        // EXPECT and not ASSERT, because ASSERT returns from the function, which a constructor
        // does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
        pickerView = picker->qtItem();
    }
    // Cuts the link while both sides still exist. After this the window is destroyed with the view
    // in it, and then the toolbar.
    ~FamilyPickerTest() override { toolbar.disconnectFromQtItem(); }

    TreeNode* family(const wchar_t* caption, std::initializer_list<const wchar_t*> types)
    {
        TreeNode* node = picker->addFamily();
        node->setInfo(0, Info(caption), L"");
        for (const wchar_t* type : types)
            picker->addFamilyType(node)->setInfo(0, Info(type), L"");
        return node;
    }

    // Collects the types whose row and family are not filtered out. isHidden() says nothing about
    // expansion, so types of a collapsed family are listed as well.
    std::vector<QString> shownTypes() const
    {
        std::vector<QString> shown;
        QtTreeBoard* tree = pickerView->treeView();
        for (int top = 0; top < tree->topLevelItemCount(); ++top) {
            QTreeWidgetItem* family = tree->topLevelItem(top);
            for (int index = 0; index < family->childCount(); ++index)
                if (!family->isHidden() && !family->child(index)->isHidden())
                    shown.push_back(family->child(index)->text(0));
        }
        return shown;
    }

    // Both numbers count from 0 and are not checked: (0, 1) is 300*600 and (1, 0) is Stool.
    TreeNode* typeOf(int family, int index) const
    {
        return picker->rawContents()[static_cast<std::size_t>(family)]->rawSubNodes()[static_cast<std::size_t>(index)];
    }
    // Null when no row is current, since the cast of a null pointer gives null.
    TreeNode* highlighted() const
    {
        auto* row = dynamic_cast<QtTreeItem*>(pickerView->treeView()->currentItem());
        return row ? row->node() : nullptr;
    }
    void clickRow(TreeNode* node)
    {
        QtTreeBoard* tree = pickerView->treeView();
        // visualRect() answers in the viewport's coordinates, so the point is mapped from the
        // viewport and not from the tree. The row has to be showing, as a row in a collapsed
        // family has no rectangle to click.
        const QRect row = tree->visualRect(tree->indexFromNode(node));
        ASSERT_TRUE(
            test::xdo(QStringLiteral("mousemove %1 click 1").arg(test::screenPoint(tree->viewport(), row.center()))));
    }

    // Call it only while the board is closed, because a click on the button closes an open one.
    void openBoard()
    {
        ASSERT_TRUE(
            test::xdo(QStringLiteral("mousemove %1 click 1").arg(test::centreOf(pickerView->familyTypeButton()))));
        TOVI_WAIT_FOR(pickerView->board()->isVisible());
    }

    // The order matters: `picks` comes before `toolbar`, so the handler outlives the toolbar that
    // points to it, and `window` comes after, so the views go first.
    test::ScopedPalette palette {ETheme::Light};
    Picks picks;
    Toolbar toolbar {plix::UniqueString::Find("FamilyPickerTest")};
    FamilyTypes* picker = nullptr;
    QWidget window;
    QtToolbar* view = nullptr;
    QtFamilyTypes* pickerView = nullptr;
};

TEST_F(FamilyPickerTest, OpensBelowItsButtonTakesTheKeyboardFiltersAndPicks)
{
    openBoard();
    QtFamilyTypeButton* button = pickerView->familyTypeButton();
    // The board lines up with the button's left edge and starts two pixels below it.
    EXPECT_EQ(pickerView->board()->geometry().topLeft(), button->mapToGlobal(QPoint(0, button->height() + 2)));
    // Keys sent before the search box has the focus would miss it.
    TOVI_WAIT_FOR(pickerView->searchView()->hasFocus());

    ASSERT_TRUE(test::xdo(QStringLiteral("type 300*600")));
    TOVI_WAIT_FOR(pickerView->searchView()->text() == QStringLiteral("300*600"));
    TOVI_WAIT_FOR(shownTypes() == std::vector<QString> {QStringLiteral("300*600")});
    EXPECT_TRUE(pickerView->board()->isVisible());

    // Index 1 among the tables is 300*600, the one type the filter left showing.
    TreeNode* wanted = picker->rawContents().front()->rawSubNodes()[1];
    QtTreeBoard* tree = pickerView->treeView();
    const QRect row = tree->visualRect(tree->indexFromNode(wanted));
    ASSERT_TRUE(
        test::xdo(QStringLiteral("mousemove %1 click 1").arg(test::screenPoint(tree->viewport(), row.center()))));
    TOVI_WAIT_FOR(!pickerView->board()->isVisible());
    EXPECT_EQ(picks.picked, std::vector<TreeNode*> {wanted});
    EXPECT_EQ(picker->currentFamilyType(), wanted);
    EXPECT_EQ(button->captionLabel()->text(), QStringLiteral("Tables\n300*600"));
}

// Opens the board three times and closes it in a different way each time. None of them may report
// a pick.
TEST_F(FamilyPickerTest, EscapeAPressOutsideAndASecondClickCloseTheBoard)
{
    openBoard();
    TOVI_WAIT_FOR(pickerView->searchView()->hasFocus());
    ASSERT_TRUE(test::xdo(QStringLiteral("key Escape")));
    TOVI_WAIT_FOR(!pickerView->board()->isVisible());

    openBoard();
    TOVI_WAIT_FOR(pickerView->searchView()->hasFocus());
    // Ten pixels in from the lower right corner of the 360 by 120 window.
    ASSERT_TRUE(test::xdo(QStringLiteral("mousemove %1 click 1").arg(test::screenPoint(&window, QPoint(350, 110)))));
    TOVI_WAIT_FOR(!pickerView->board()->isVisible());

    openBoard();
    TOVI_WAIT_FOR(pickerView->searchView()->hasFocus());
    // The press must close the board without the same click opening it again.
    ASSERT_TRUE(test::xdo(QStringLiteral("mousemove %1 click 1").arg(test::centreOf(pickerView->familyTypeButton()))));
    TOVI_WAIT_FOR(!pickerView->board()->isVisible());
    EXPECT_TRUE(picks.picked.empty());
}

TEST_F(FamilyPickerTest, ArrowsMoveTheHighlightReturnPicksAndEscapeLeavesTheTypeAsItWas)
{
    TreeNode* chairs = picker->rawContents()[1];
    openBoard();
    TOVI_WAIT_FOR(pickerView->searchView()->hasFocus());
    ASSERT_TRUE(test::xdo(QStringLiteral("key Down")));
    TOVI_WAIT_FOR(highlighted() == typeOf(0, 1));
    // From 300*600 the first Down reaches 1200*600, the last table, and the second reaches the
    // Chairs family.
    ASSERT_TRUE(test::xdo(QStringLiteral("key Down Down")));
    TOVI_WAIT_FOR(highlighted() == chairs);
    EXPECT_FALSE(chairs->isExpanded()) << "passing a family leaves it as it is";
    EXPECT_TRUE(picks.picked.empty());
    EXPECT_EQ(picker->currentFamilyType(), typeOf(0, 0));
    EXPECT_TRUE(pickerView->board()->isVisible());

    // On a family, Return opens it up and picks nothing, so the board stays. Down then reaches
    // Stool, which the next Return picks.
    ASSERT_TRUE(test::xdo(QStringLiteral("key Return")));
    TOVI_WAIT_FOR(chairs->isExpanded());
    EXPECT_TRUE(pickerView->board()->isVisible());
    ASSERT_TRUE(test::xdo(QStringLiteral("key Down Return")));
    TOVI_WAIT_FOR(!pickerView->board()->isVisible());
    EXPECT_EQ(picks.picked, std::vector<TreeNode*> {typeOf(1, 0)});
    EXPECT_EQ(pickerView->familyTypeButton()->captionLabel()->text(), QStringLiteral("Chairs\nStool"));

    openBoard();
    TOVI_WAIT_FOR(pickerView->searchView()->hasFocus());
    // From Stool, Up goes to Chairs and then to 1200*600, the last type of the family above.
    ASSERT_TRUE(test::xdo(QStringLiteral("key Up Up")));
    TOVI_WAIT_FOR(highlighted() == typeOf(0, 2));
    ASSERT_TRUE(test::xdo(QStringLiteral("key Escape")));
    TOVI_WAIT_FOR(!pickerView->board()->isVisible());
    EXPECT_EQ(highlighted(), typeOf(1, 0)) << "the highlight goes back to the type";
    EXPECT_EQ(picks.picked.size(), 1u);

    // A typed name hides the highlighted type: Return picks the first type shown.
    openBoard();
    TOVI_WAIT_FOR(pickerView->searchView()->hasFocus());
    ASSERT_TRUE(test::xdo(QStringLiteral("type 300*600")));
    TOVI_WAIT_FOR(pickerView->searchView()->text() == QStringLiteral("300*600"));
    // Sent as soon as the text is there, without waiting for the filtered rows: Return must go by
    // the new text even so.
    ASSERT_TRUE(test::xdo(QStringLiteral("key Return")));
    TOVI_WAIT_FOR(!pickerView->board()->isVisible());
    EXPECT_EQ(picks.picked.back(), typeOf(0, 1));
    EXPECT_EQ(picker->currentFamilyType(), typeOf(0, 1));
}

TEST_F(FamilyPickerTest, TheMousePicksWhatTheKeyboardHighlighted)
{
    openBoard();
    TOVI_WAIT_FOR(pickerView->searchView()->hasFocus());
    ASSERT_TRUE(test::xdo(QStringLiteral("key Down")));
    TOVI_WAIT_FOR(highlighted() == typeOf(0, 1));
    // The row is already the highlighted one, so the click does not change the tree's current item
    // and must count as a pick all the same.
    clickRow(typeOf(0, 1));
    TOVI_WAIT_FOR(!pickerView->board()->isVisible());
    EXPECT_EQ(picks.picked, std::vector<TreeNode*> {typeOf(0, 1)});

    // From a highlighted family, a click on a type picks it.
    openBoard();
    TOVI_WAIT_FOR(pickerView->searchView()->hasFocus());
    // The current type is now 300*600, so two steps up pass 600*1200 and end on the Tables family.
    ASSERT_TRUE(test::xdo(QStringLiteral("key Up Up")));
    TOVI_WAIT_FOR(highlighted() == picker->rawContents().front());
    clickRow(typeOf(0, 2));
    TOVI_WAIT_FOR(!pickerView->board()->isVisible());
    EXPECT_EQ(picks.picked.back(), typeOf(0, 2));
    EXPECT_EQ(pickerView->familyTypeButton()->captionLabel()->text(), QStringLiteral("Tables\n1200*600"));
}

TEST_F(FamilyPickerTest, AHostMayDeleteTheToolbarsViewWhenTheMousePicks)
{
    QPointer<QtToolbar> shown(view);
    // Deletes the toolbar's view while the tree inside it is still handling the click. From then
    // on `view` and `pickerView` must not be used, so the checks below go through the model.
    picks.onPick = [&] { delete shown.data(); };
    openBoard();
    clickRow(typeOf(0, 1));
    TOVI_WAIT_FOR(!shown);
    EXPECT_EQ(picks.picked, std::vector<TreeNode*> {typeOf(0, 1)});
    EXPECT_EQ(picker->currentFamilyType(), typeOf(0, 1));
}

}  // namespace
}  // namespace tovi
