/*
 * Checks QtNameValuePairs, the widget that lays out a name-value grid in two columns: its height,
 * its spacing, the cutting of long names, collapsible blocks and the colour button. A test fills
 * the model `grid` first and then calls dumpContents(), which builds the row widgets; after that
 * it reads the view's geometry or clicks its widgets. The fixture fixes a row at 24 and the gap at
 * 8, so expected heights can be added up by hand.
 */
#include "ViewFixture.h"
#include "support/ColorDialogs.h"
#include "support/Diagnostics.h"
#include "support/Wait.h"

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Check.h>
#include <tovi/Base/Items/CheckGroup.h>
#include <tovi/Base/Items/ColorControl.h>
#include <tovi/Base/Items/NameValuePair.h>
#include <tovi/Base/Items/NameValuePairs.h>
#include <tovi/Base/Items/Qt/QtColorControl.h>
#include <tovi/Base/Items/Qt/QtNameValuePairs.h>
#include <tovi/Base/Items/Qt/QtText.h>
#include <tovi/Base/Items/Text.h>

#include <QColorDialog>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace tovi {
namespace {

class NameValuePairsViewTest : public test::ViewFixture {
protected:
    NameValuePairsViewTest() : ViewFixture(AppearanceSetting::EStyle::PanelNameValuePairs)
    {
        // Done before the view is made, so that the rows are measured with known numbers and not
        // with those of the style.
        toolbar.changeAppearanceSetting([](AppearanceSetting* appearance) {
            appearance->nameValuePairsAppearanceSetting().setRowMinimumHeight(24);
            appearance->nameValuePairsAppearanceSetting().setGroupSpacing(8);
        });
        view = place(new QtNameValuePairs(grid));
        // The starting height of 10 is less than a single row, so the heights the tests expect
        // have to come from building the rows.
        view->resize(300, 10);
    }

    void addChecks(NameValuePairGroup& group, int count)
    {
        for (int index = 0; index < count; ++index)
            group.addCheck(plix::makeOwner<Info>(L"Row " + std::to_wstring(index)));
    }

    /// The name widgets shown in the grid, in no particular order.
    QList<QtText*> names() const { return view->findChildren<QtText*>(); }

    // Initialized before the constructor's body runs, which needs it to make the view.
    NameValuePairs* grid = toolbar.addNameValuePairs();
    QtNameValuePairs* view = nullptr;
};

TEST_F(NameValuePairsViewTest, RowsTakeAtLeastARowEachAndTheGapsBetween)
{
    addChecks(*grid, 3);
    grid->dumpContents();
    // Three rows and the two gaps between them make 88; there is no gap above the first row or
    // below the last.
    EXPECT_EQ(24 + 8 + 24 + 8 + 24, view->height());
    // The toolbar around makes room for that height and its own margins.
    const Region margins = toolbar.appearanceSetting()->toolbarAppearanceSetting().contentsMargins;
    // A single entry: the toolbar reports its new height once for the whole build, not once per
    // row.
    EXPECT_EQ(std::vector<int> {view->height() + margins.top + margins.bottom}, handler.toolbarHeights);
    grid->dumpContents();
    EXPECT_EQ(3, names().size()) << "a second build while rows exist does nothing";
}

TEST_F(NameValuePairsViewTest, TheGridIsSpacedByTheLookItsRowsAreBuiltWith)
{
    // The look changes after the view was made, before its rows are built.
    toolbar.changeAppearanceSetting(
        [](AppearanceSetting* appearance) { appearance->nameValuePairsAppearanceSetting().setGroupSpacing(11); });
    addChecks(*grid, 2);
    grid->dumpContents();
    // Two rows and one gap of the new size make 59. With the gap of 8 known when the view was made
    // it would be 56.
    EXPECT_EQ(24 + 11 + 24, view->height());
    auto* layout = qobject_cast<QGridLayout*>(view->layout());
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(11, layout->verticalSpacing()) << "the rows stand as far apart as the height counts them";
}

TEST_F(NameValuePairsViewTest, ARefillWithFewerRowsIsOnlyAsHighAsThoseRows)
{
    addChecks(*grid, 6);
    grid->dumpContents();
    grid->clearContents();
    addChecks(*grid, 1);
    grid->dumpContents();
    // Six rows would take 6 * 24 + 5 * 8 = 184; nothing of that may remain after the refill.
    EXPECT_EQ(24, view->height());
    // The name widgets of the cleared rows do not vanish at once, so wait until only the new row's
    // name is left before measuring again.
    TOVI_WAIT_FOR((names().size()) == (1));
    view->adjustSize();
    EXPECT_LE(view->sizeHint().height(), 24);
}

TEST_F(NameValuePairsViewTest, ABlockCollapsesAndTheGridFollows)
{
    NameValuePairBlock* block = grid->addNameValuePairBlock(plix::makeOwner<Info>(L"Display"), true);
    addChecks(*block, 2);
    addChecks(*grid, 1);
    grid->dumpContents();
    auto* blockView = view->findChild<QtNameValuePairBlock*>();
    ASSERT_NE(nullptr, blockView);
    auto* layout = static_cast<QGridLayout*>(view->layout());
    int row = 0, column = 0, rowSpan = 0, columnSpan = 0;
    // Finds the block's cell in the layout; only the column span is checked.
    layout->getItemPosition(layout->indexOf(blockView), &row, &column, &rowSpan, &columnSpan);
    EXPECT_EQ(2, columnSpan) << "a block spans both columns";
    EXPECT_EQ(QStringLiteral("Display"), blockView->title()->findChild<QLabel*>()->text());

    const int expanded = view->height();
    auto* arrow = blockView->title()->findChild<QPushButton*>();
    ASSERT_NE(nullptr, arrow);
    arrow->click();
    // isHidden() reads the widget's own hidden state, so the check does not depend on whether the
    // window is on screen.
    EXPECT_TRUE(blockView->panel()->isHidden());
    EXPECT_LT(view->height(), expanded);
    arrow->click();
    EXPECT_FALSE(blockView->panel()->isHidden());
    // Opening the block again must restore the exact height, so no rounding or leftover gap may
    // build up from folding.
    EXPECT_EQ(expanded, view->height());
}

TEST_F(NameValuePairsViewTest, AHiddenValueCountsAsOneRowWhenBuiltAndWhenReflowed)
{
    addChecks(*grid, 1);
    CheckGroup* options = grid->addCheckGroup(plix::makeOwner<Info>(L"Options"));
    ASSERT_NE(nullptr, options);
    for (const wchar_t* entry : {L"One", L"Two", L"Three", L"Four"})
        options->AddItem(plix::makeOwner<Info>(entry));
    // Hidden before the build, with four entries that would need more than one row if they were
    // measured.
    options->setVisible(false);
    NameValuePairBlock* block = grid->addNameValuePairBlock(plix::makeOwner<Info>(L"Display"), true);
    addChecks(*block, 1);
    grid->dumpContents();
    const int built = view->height();

    // Folding a block and opening it again measures the rows anew; the grid is as high as before.
    auto* arrow = view->findChild<QtNameValuePairBlock*>()->title()->findChild<QPushButton*>();
    arrow->click();
    arrow->click();
    EXPECT_EQ(built, view->height());
    const int blockHeight = view->findChild<QtNameValuePairBlock*>()->height();
    // Check row, gap, hidden group, gap, then the block, which counts as at least one row: 64 plus
    // the block's share.
    EXPECT_EQ(24 + 8 + 24 + 8 + std::max(blockHeight, 24), built) << "the hidden group takes one row";
}

TEST_F(NameValuePairsViewTest, NamesAreCutToAThirdAndGrowBackWithTheGrid)
{
    grid->addCheck(plix::makeOwner<Info>(L"A rather long name for a property row"));
    grid->dumpContents();
    QtText* name = names().value(0);
    ASSERT_NE(nullptr, name);
    // At a width of 300 the names get about 100, too little for this text, so the widget shows a
    // shortened form.
    const std::wstring cut = name->text();
    EXPECT_NE(L"A rather long name for a property row", cut);
    view->resize(1500, view->height());
    // At 1500 a third is 500, and the full name returns. It has to be taken from the row's info,
    // because the shortened text has lost the rest.
    EXPECT_EQ(L"A rather long name for a property row", name->text());
}

TEST_F(NameValuePairsViewTest, ResizingAfterEmptyBlocksWereErasedUsesEachRowsOwnName)
{
    grid->addNameValuePairBlock(plix::makeOwner<Info>(L"Empty"), true);
    grid->addCheck(plix::makeOwner<Info>(L"Kept"));
    grid->dumpContents();
    // Removes the first row after the widgets were built, so the kept row moves up one place in
    // the model.
    grid->eraseEmptyNameValuePairBlocks();
    view->resize(900, view->height());
    ASSERT_EQ(1, names().size());
    // A resize sets the names anew. Matching widgets to rows by their old positions would give the
    // kept row the wrong text.
    EXPECT_EQ(L"Kept", names()[0]->text());
}

TEST_F(NameValuePairsViewTest, AColourRowShowsItsColourAndReportsWhatIsPickedOnce)
{
    test::tolerateDiagnostic("This plugin does not support");
    // Stands in for the fixture's handler and collects a copy of the colour at each report.
    struct Picks : test::ViewEvents {
        std::vector<Color> colours;
        void onColorChanged(ColorControl* item) override { colours.push_back(*item->color()); }
    } picks;
    toolbar.setEventHandler(&picks);
    ColorControl* colour = grid->addColorControl(plix::makeOwner<Info>(L"Wall colour"));
    ASSERT_NE(nullptr, colour);
    // Set before the rows are built, so the button has to take the colour over when it is created.
    colour->setColor(200, 10, 10, 255, false);
    grid->dumpContents();
    auto* button = view->findChild<QtColorControl*>();
    ASSERT_NE(nullptr, button);
    EXPECT_EQ(QColor(200, 10, 10), button->color());

    // Armed before the click, because the dialog has opened, been answered and closed by the time
    // click() returns.
    test::whenColorDialogShows([](QtColorDialog& dialog) {
        dialog.findChild<QColorDialog*>()->setCurrentColor(QColor(0, 128, 0));
        for (auto* ok : dialog.findChildren<QtColorDialogButton*>())
            if (ok->kind() == QtColorDialogButton::eOk)
                ok->click();
    });
    button->click();
    // Choosing a colour in the dialog and confirming it are two steps, but they must lead to a
    // single report.
    ASSERT_EQ(1u, picks.colours.size());
    EXPECT_EQ(0, picks.colours[0].red());
    EXPECT_EQ(128, picks.colours[0].green());
    EXPECT_EQ(QColor(0, 128, 0), button->color());
    // `picks` ends with this test body while the toolbar lives on in the fixture, so the toolbar
    // must not keep pointing to it.
    toolbar.setEventHandler(&handler);
}

}  // namespace
}  // namespace tovi
