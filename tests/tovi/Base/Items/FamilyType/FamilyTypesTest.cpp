/*
 * Tests a picker that shows the current type on a button and opens a board with a searchable tree
 * of families and their types. The fixture fills two families, shows them on a toolbar and logs
 * the host's callbacks as strings, so the order of reports can be compared. Calls on the item and
 * real mouse clicks must lead to the same current type and caption, but a report is expected only
 * where one was asked for or the user acted. The remaining tests cover the lifetime of the tree
 * view, the state before a view exists, and the board's geometry.
 */
#include "support/Diagnostics.h"
#include "tovi/Base/Items/ToolbarTree.h"

#include <tovi/Base/AppearanceSettings/FamilyTypesAppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/FamilyType/FamilyTypeButton.h>
#include <tovi/Base/Items/FamilyType/FamilyTypes.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/Qt/QtFamilyType/QtFamilyTypeButton.h>
#include <tovi/Base/Items/Qt/QtFamilyType/QtFamilyTypes.h>
#include <tovi/Base/Items/Qt/QtSearchBox.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeBoard.h>
#include <tovi/Base/Items/SearchBox.h>
#include <tovi/Base/Items/Tree/TreeBoard.h>

#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QLabel>
#include <QTest>

#include <string>
#include <vector>

namespace tovi {
namespace {

using Style = AppearanceSetting::EStyle;

// Turns each callback into one line of text in the order heard, such as "changed 300*600 >
// Armchair".
struct PickerEvents : IItemEventHandler {
    void onClicked(Item* item) override { heard.push_back(item->className()->str() + " clicked"); }
    void onAddFamilyType(TreeNode* node) override { heard.push_back("add " + caption(node)); }
    void onEditFamilyType(TreeNode* node) override { heard.push_back("edit " + caption(node)); }
    void onCurrentFamilyTypeChanged(FamilyTypes* picker, TreeNode* previous, TreeNode* current) override
    {
        heard.push_back("changed " + caption(previous) + " > " + caption(current));
        // Asking the picker during the callback shows whether the new type was already stored when
        // the report went out.
        currentWhenHeard = picker->currentFamilyType();
    }
    static std::string caption(const TreeNode* node)
    {
        // A missing node and a node without info both give "-", so a change from nothing reads
        // "changed - > 600*1200".
        return node && node->nodeInfo(0) ? QString::fromStdWString(node->nodeInfo(0)->caption()).toStdString() : "-";
    }

    std::vector<std::string> heard;
    TreeNode* currentWhenHeard = nullptr;
};

/// A picker with two families of two types each, on a toolbar of the picker's own style, shown.
class Picker : public ::testing::Test {
protected:
    // The families are filled in before the toolbar view is built, so that view starts from a
    // complete tree. pickerView is read last because it does not exist earlier.
    Picker()
    {
        // The picker's search box has no icons unless the host gives it some.
        test::tolerateDiagnostic("searchAction为空");
        // The offscreen platform can neither raise the board nor hint a window's size.
        test::tolerateDiagnostic("This plugin does not support");
        bar->setEventHandler(&events);
        picker = bar->addFamilyTypes();
        tables = family(L"Tables", {L"300*600", L"600*1200"});
        chairs = family(L"Chairs", {L"Stool", L"Armchair"});
        view = new QtToolbar(bar.root.get(), Direction::Horizontal);
        (new QVBoxLayout(&window))->addWidget(view);
        window.resize(400, 120);
        window.show();
        pickerView = picker->qtItem();
    }
    // The items drop their widgets while the window still exists; the members, window included,
    // are destroyed after this body.
    ~Picker() override { bar->disconnectFromQtItem(); }

    TreeNode* family(const wchar_t* caption, std::initializer_list<const wchar_t*> types)
    {
        TreeNode* node = picker->addFamily();
        node->setInfo(0, Info(caption), L"");
        for (const wchar_t* type : types)
            picker->addFamilyType(node)->setInfo(0, Info(type), L"");
        return node;
    }
    // The index is not checked, and it shifts when a type is deleted: after the first table is
    // removed, index 0 means 600*1200.
    TreeNode* typeOf(TreeNode* family, int index) { return family->rawSubNodes()[static_cast<std::size_t>(index)]; }
    QString pickerCaption() const { return pickerView->familyTypeButton()->captionLabel()->text(); }
    // visualRect() gives viewport coordinates, so the click goes to the viewport and not to the
    // tree itself. A row under a closed family has an empty rectangle, so its family has to be
    // open for the click to land on it.
    void clickRow(TreeNode* node)
    {
        QtTreeBoard* tree = pickerView->treeView();
        const QRect rect = tree->visualRect(tree->indexFromNode(node));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, rect.center());
    }

    test::StyledToolbar bar {Style::FamilyTypes};
    PickerEvents events;
    FamilyTypes* picker = nullptr;
    TreeNode* tables = nullptr;
    TreeNode* chairs = nullptr;
    QWidget window;
    QtToolbar* view = nullptr;
    QtFamilyTypes* pickerView = nullptr;
};

// Sets the type and the family from code without notifying, then checks the caption, the current
// type and the silence towards the host.
TEST_F(Picker, ShowsTheChosenTypeUnderItsFamilyAndPutsFamiliesAheadOnRequest)
{
    ASSERT_NE(pickerView, nullptr);
    EXPECT_EQ(pickerView->treeView()->parentWidget(), pickerView->board());
    EXPECT_EQ(picker->rawContents().size(), 2u);
    EXPECT_EQ(picker->searchBox()->modelData(), static_cast<SearchDataModel*>(picker->familyTree()));

    // Nothing shown yet: a family alone changes nothing.
    picker->setCurrentFamily(chairs, false);
    EXPECT_EQ(picker->familyTypeButton()->info(), nullptr);

    // The caption is built as family, line break, type. The call also opens the family so that the
    // type can be seen.
    picker->setCurrentFamilyType(typeOf(tables, 0), false, L"");
    EXPECT_EQ(pickerCaption(), QStringLiteral("Tables\n300*600"));
    EXPECT_EQ(picker->currentFamilyType(), typeOf(tables, 0));
    EXPECT_TRUE(tables->isExpanded());
    EXPECT_TRUE(events.heard.empty()) << "no report without notify";

    // Setting a family puts its name ahead of the caption already shown, giving three lines, while
    // the current type stays the one under Tables.
    picker->setCurrentFamily(chairs, false);
    EXPECT_EQ(pickerCaption(), QStringLiteral("Chairs\nTables\n300*600"));
    EXPECT_EQ(picker->currentFamilyType(), typeOf(tables, 0)) << "a family row is never left current";
    EXPECT_TRUE(chairs->isExpanded());
    EXPECT_TRUE(events.heard.empty());

    // This replaces the whole caption with the family's, where the call above added to it.
    picker->assignFamilyTypeButtonInfo(tables);
    EXPECT_EQ(pickerCaption(), QStringLiteral("Tables"));

    TOVI_EXPECT_WARNING("A family node should be a root node");
    // Armchair is a type and not a root node, so it is refused with a warning. Like the null type
    // below, it leaves the caption as it was.
    picker->setCurrentFamily(typeOf(chairs, 1), false);
    TOVI_EXPECT_WARNING("pCurType为空!");
    picker->setCurrentFamilyType(nullptr, true, L"");
    EXPECT_EQ(pickerCaption(), QStringLiteral("Tables"));
}

TEST_F(Picker, OpensItsBoardUnderThePickerAndClosesItOnAPick)
{
    picker->setCurrentFamilyType(typeOf(tables, 0), false, L"");
    QtFamilyTypeButton* button = pickerView->familyTypeButton();
    // Set before the board is opened, to show that the text reaches the search view inside it.
    picker->searchBox()->setPlaceholder(L"Find a type");
    // The button's width settles when the layout has run. The board's position and width below are
    // compared with it, so the test waits for that first.
    ASSERT_TRUE(QTest::qWaitFor([&] { return button->width() >= button->sizeHint().width(); }));
    QTest::mouseClick(button, Qt::LeftButton);
    QWidget* board = pickerView->board();
    ASSERT_TRUE(board->isVisible());
    EXPECT_EQ(board->windowType(), Qt::ToolTip);
    // The board starts two pixels below the button's lower edge, and its width spans the button, a
    // gap of two and the add button.
    const QPoint under = button->mapToGlobal(QPoint(0, button->height() + 2));
    EXPECT_EQ(board->geometry().topLeft(), under);
    EXPECT_EQ(board->width(), button->width() + 2 + pickerView->addButton()->width());
    EXPECT_EQ(board->height(), 320);
    EXPECT_EQ(pickerView->searchView()->placeholderText(), QStringLiteral("Find a type"));
    EXPECT_TRUE(pickerView->searchView()->text().isEmpty());

    // A family row opens or closes and keeps the type current, silently.
    const bool expanded = chairs->isExpanded();
    clickRow(chairs);
    EXPECT_NE(chairs->isExpanded(), expanded);
    EXPECT_EQ(picker->currentFamilyType(), typeOf(tables, 0));
    EXPECT_TRUE(board->isVisible());
    EXPECT_EQ(events.heard, (std::vector<std::string> {"FamilyTypeButton clicked"}));

    // The click above may have closed the family, and a type in a closed family has no row to
    // click.
    if (!chairs->isExpanded())
        clickRow(chairs);
    clickRow(typeOf(chairs, 1));
    // The click returns before the pick has been handled, so events have to run until the board
    // closes.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !board->isVisible(); })) << "the pick is reported after the click";
    EXPECT_EQ(events.heard.back(), "changed 300*600 > Armchair");
    EXPECT_EQ(events.currentWhenHeard, typeOf(chairs, 1)) << "the pick is stored before it is reported";
    EXPECT_EQ(pickerCaption(), QStringLiteral("Chairs\nArmchair"));
}

// Removing the current type, alone or along with its family, must leave no pointer to a deleted
// node and must not look to the host like a pick.
TEST_F(Picker, ForgetsTheCurrentTypeRemovedWithItsFamilyOrAloneAndReportsNoPick)
{
    picker->setCurrentFamilyType(typeOf(tables, 0), false, L"");
    tables->deleteNode(typeOf(tables, 0));
    EXPECT_EQ(picker->currentFamilyType(), nullptr);
    // With no type current, the add button reports its plain click but no "add", which brings the
    // log to one entry.
    QTest::mouseClick(pickerView->addButton(), Qt::LeftButton);
    EXPECT_EQ(events.heard, (std::vector<std::string> {"FamilyTypeButton clicked"}));

    picker->setCurrentFamilyType(typeOf(chairs, 1), false, L"");
    picker->familyTree()->deleteTree(chairs);
    EXPECT_EQ(picker->currentFamilyType(), nullptr);
    EXPECT_EQ(events.heard.size(), 1u);

    // Wherever Qt moved the tree's current row, a click there picks.
    QTest::mouseClick(pickerView->familyTypeButton(), Qt::LeftButton);
    clickRow(typeOf(tables, 0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return events.heard.size() == 3; }));
    EXPECT_EQ(events.heard.back(), "changed - > 600*1200");
    EXPECT_EQ(picker->currentFamilyType(), typeOf(tables, 0));
}

TEST_F(Picker, StaysOpenDuringAReplay)
{
    QtFamilyTypeButton* button = pickerView->familyTypeButton();
    QTest::mouseClick(button, Qt::LeftButton);
    // This flag is static and outlives the test, so it has to be set back below or later tests
    // would run as a replay.
    AppearanceSetting::s_isInReplay = true;
    // Near the lower right corner of the 400 by 120 window. Outside a replay, the same click
    // further down closes the board.
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(390, 110));
    clickRow(typeOf(tables, 1));
    EXPECT_TRUE(pickerView->board()->isVisible());
    AppearanceSetting::s_isInReplay = false;
    QTest::mouseClick(&window, Qt::LeftButton, {}, QPoint(390, 110));
    EXPECT_FALSE(pickerView->board()->isVisible());
}

TEST_F(Picker, TellsTheHostOfAddAndEditWithTheCurrentTypeOnly)
{
    // Nothing is current yet, so the host hears the button's click without an add request.
    QTest::mouseClick(pickerView->addButton(), Qt::LeftButton);
    EXPECT_EQ(events.heard, (std::vector<std::string> {"FamilyTypeButton clicked"}));
    picker->setCurrentFamilyType(typeOf(chairs, 0), false, L"");
    QTest::mouseClick(pickerView->addButton(), Qt::LeftButton);
    QTest::mouseClick(pickerView->editButton(), Qt::LeftButton);
    // The log holds the first lone click, then a click and a request for each of the two buttons,
    // in that order.
    EXPECT_EQ(events.heard,
        (std::vector<std::string> {"FamilyTypeButton clicked", "FamilyTypeButton clicked", "add Stool",
            "FamilyTypeButton clicked", "edit Stool"}));
    EXPECT_FALSE(pickerView->addButton()->iconLabel()->isHidden()) << "the library draws the add picture";
}

// No toolbar view is built here, so the tree's widget has no parent widget from one to delete it.
// The items have to see to that themselves.
TEST(FamilyTypesItem, AddsTypesOnlyToAFamilyAndATreeViewItMadeAloneGoesWithItOrItsToolbar)
{
    test::StyledToolbar bar(Style::FamilyTypes);
    FamilyTypes* picker = bar->addFamilyTypes();
    // Without a family there is nowhere to put a type, so the result is null and no node is made.
    EXPECT_EQ(picker->addFamilyType(nullptr), nullptr);
    EXPECT_EQ(picker->iconFolder(), L":/images/FamilyType/Default");
    EXPECT_EQ(picker->addFamilyTypeButton()->info()->iconDir(), L":/images/FamilyType/AddFamily/");
    TreeNode* family = picker->addFamily();
    ASSERT_NE(family, nullptr);
    EXPECT_FALSE(picker->familyTree()->hasLinkline());
    // A QPointer turns null when its object is destroyed, which lets the test watch for the
    // deletion without touching the widget.
    QPointer<QtTreeBoard> tree(picker->familyTree()->qtItem());
    ASSERT_TRUE(tree);
    EXPECT_NE(picker->addFamilyType(family), nullptr);
    picker->clearContents();
    EXPECT_TRUE(picker->contents().empty());
    picker->addFamilyType(picker->addFamily());
    bar->clearContents();
    // The widget need not be gone at once. Waiting runs the event loop, so a deferred deletion
    // counts as well.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tree; }));

    // A toolbar lets go of every view below it before it deletes its picker.
    picker = bar->addFamilyTypes();
    picker->addFamilyType(picker->addFamily());
    tree = picker->familyTree()->qtItem();
    // The whole tree of items is destroyed without a disconnect beforehand, and the widget still
    // has to go.
    bar.root.reset();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !tree; }));
}

// The picker is switched off while it has no widget, so the view must take over the state when it
// is built and follow the switch afterwards.
TEST(FamilyTypesItem, StartsDisabledWhenDisabledBeforeItsView)
{
    test::tolerateDiagnostic("searchAction为空");
    test::StyledToolbar bar(Style::FamilyTypes);
    FamilyTypes* picker = bar->addFamilyTypes();
    picker->setEnabled(false);
    QtToolbar view(bar.root.get(), Direction::Horizontal);
    ASSERT_NE(picker->qtItem(), nullptr);
    EXPECT_FALSE(picker->qtItem()->isEnabled());
    picker->setEnabled(true);
    EXPECT_TRUE(picker->qtItem()->isEnabled());
    bar->disconnectFromQtItem();
}

TEST(FamilyTypesBoard, OpensTwoPixelsUnderThePickerAsWideAsItsButtons)
{
    // Worked through: the top is 60 + 2 = 62, the width is 180 + 2 + 24 = 206, and the left edge
    // 10 and the height 355 pass through unchanged.
    EXPECT_EQ(familyTypesBoardGeometry(QPoint(10, 60), 180, 2, 24, 355), QRect(10, 62, 206, 355));
}

}  // namespace
}  // namespace tovi
