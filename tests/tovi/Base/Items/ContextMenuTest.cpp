/*
 * Drives a popup menu through the actions of its Qt view, then reads what the handler heard, the
 * state of the entries and the marks on the rows. Two numberings meet here: entry indexes and Qt
 * actions count separators, while the view's row widgets do not, so entry 2 is row widget 1.
 * Popping up builds the rows from the entries, which is why captions, info and check states are
 * set beforehand. The harder cases reopen, retire or correct the menu from inside the handler's
 * answer to a choice, or delete it while it is on screen.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Base/Items/ContextMenu.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/Qt/QtMenu.h>
#include <tovi/Base/TrashBin/TrashBin.h>

#include <plix/UniqueString.h>
#include <plix/WeakPtr.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>
#include <QWidgetAction>

#include <memory>

namespace tovi::test {
namespace {

class ChoiceCounter : public IItemEventHandler {
public:
    void onCurrentIndexChanged(ContextMenu* menu) override { choices.push_back(menu->currentIndex()); }
    std::vector<int> choices;
};

/// A menu A, separator, B with a handler and a palette for its look.
class ContextMenuTest : public ::testing::Test {
protected:
    ContextMenuTest() : menu(plix::UniqueString::Find("ContextMenuTest" + std::to_string(s_serial++)))
    {
        tolerateDiagnostic("does not support raise()");
        tolerateDiagnostic("does not support grabbing");
        menu.setEventHandler(&handler);
        a = menu.addEntry();
        a->setCaption(L"A");
        menu.addSeparator();
        b = menu.addEntry();
        b->setCaption(L"B");
    }

    // Dereferences without a check, so a view has to exist; the tests call it after popup().
    QtContextMenu& view() { return *menu.qtItem(); }
    // Takes the entry index with separators counted. Neither the range nor the cast is checked, so
    // pass 0 for A or 2 for B.
    QWidgetAction* actionOf(int row) { return static_cast<QWidgetAction*>(view().actions()[row]); }
    // Triggering an action from code does not close a QMenu the way a mouse click does, so the
    // view is hidden by hand.
    void trigger(int row)
    {
        actionOf(row)->trigger();
        view().hide();
    }

    ScopedPalette palette {ETheme::Light};
    ChoiceCounter handler;
    ContextMenu menu;
    // Both entries stay with the menu, which handed them out; A has index 0 and B index 2.
    DropdownMenuEntry* a;
    DropdownMenuEntry* b;

private:
    // Shared by all fixtures and raised with each one, so the menus are keyed ContextMenuTest0,
    // ContextMenuTest1 and so on, and no test meets the menu of another.
    static inline int s_serial = 0;
};

TEST_F(ContextMenuTest, EntriesAreFoundByIndexWithSeparatorsCounted)
{
    EXPECT_EQ(menu.currentEntry(), nullptr);
    EXPECT_TRUE(menu.at(1)->asSeparator());
    EXPECT_EQ(menu.at(3), nullptr);
    EXPECT_EQ(menu.at(-1), nullptr);
    EXPECT_EQ(menu.indexOf(b), 2);
    EXPECT_EQ(b->index(), 2);
    // Index 5 lies past the last entry, 2, and index 1 is the separator; neither call may reach
    // the handler.
    menu.setCurrentIndex(5, true);
    menu.setCurrentIndex(1, false);
    EXPECT_TRUE(handler.choices.empty());
}

TEST_F(ContextMenuTest, PoppedUpTwiceItShowsEachEntryOnceAndReportsOnce)
{
    menu.popup(100, 100);
    view().hide();
    // The second popup must replace the rows of the first. Appending would give 4 rows and 6
    // actions, and a leftover connection would report the choice twice.
    menu.popup(100, 100);
    ASSERT_EQ(view().rows().size(), 2u);
    ASSERT_EQ(view().actions().size(), 3u);
    // Each action carries its entry index, so B's holds 2 although B is the second row.
    EXPECT_EQ(actionOf(0)->data().toInt(), 0);
    EXPECT_EQ(actionOf(2)->data().toInt(), 2);
    trigger(2);
    EXPECT_EQ(handler.choices, std::vector<int> {2});
}

TEST_F(ContextMenuTest, TheMarkFollowsTheChoiceAndTogglesByIndexEvenForEqualCaptions)
{
    // With equal texts, a mark looked up by caption could land on A when B is chosen; the index
    // tells them apart.
    a->setInfo(new Info(L"Same"));
    b->setInfo(new Info(L"Same"));
    menu.setWantToMarkTheSelected(true);
    menu.popup(100, 100);
    const auto& rows = view().rows();
    trigger(2);
    EXPECT_TRUE(rows[1]->isMarkVisible());
    EXPECT_FALSE(rows[0]->isMarkVisible());
    // Choosing the marked row again takes its mark away.
    trigger(2);
    EXPECT_FALSE(rows[1]->isMarkVisible());
    // The info objects belong to the test, and the entries must not point to them any longer when
    // the menu is torn down.
    delete a->info();
    delete b->info();
    a->setInfo(nullptr);
    b->setInfo(nullptr);
}

TEST_F(ContextMenuTest, ChoosingAnotherRowMovesTheSingleMarkOverToIt)
{
    a->setInfo(new Info(L"A"));
    b->setInfo(new Info(L"B"));
    menu.setWantToMarkTheSelected(true);
    menu.popup(100, 100);
    const auto& rows = view().rows();
    trigger(0);
    EXPECT_TRUE(rows[0]->isMarkVisible());
    // Action 2 is row widget 1, so the mark has to leave rows[0] and appear on rows[1].
    trigger(2);
    EXPECT_TRUE(rows[1]->isMarkVisible());
    EXPECT_FALSE(rows[0]->isMarkVisible());
    delete a->info();
    delete b->info();
    a->setInfo(nullptr);
    b->setInfo(nullptr);
}

TEST_F(ContextMenuTest, AMenuPoppedUpAgainInTheAnswerToAChoiceKeepsTheMarkOfTheChoice)
{
    struct Repopper : IItemEventHandler {
        std::vector<int> choices;
        void onCurrentIndexChanged(ContextMenu* menu) override
        {
            choices.push_back(menu->currentIndex());
            // Reopens on the first choice alone; otherwise the later trigger(0) would bring the
            // menu up once more.
            if (choices.size() == 1)
                menu->popup(120, 120);
        }
    } repopper;
    menu.setEventHandler(&repopper);
    Info captionA(L"A");
    Info captionB(L"B");
    a->setInfo(&captionA);
    b->setInfo(&captionB);
    menu.setWantToMarkTheSelected(true);
    menu.popup(100, 100);
    // Triggered directly, because the helper would hide the menu that the handler has just popped
    // up again.
    actionOf(2)->trigger();
    // Carries out pending deleteLater() calls, so leftovers of the first popup are gone before the
    // rows are counted.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(view().rows().size(), 2u) << "the rows are built once for the popup in the answer";
    EXPECT_TRUE(view().rows()[1]->isMarkVisible()) << "the rebuilt row of the choice lost its mark";
    EXPECT_FALSE(view().rows()[0]->isMarkVisible());
    trigger(0);
    EXPECT_EQ(repopper.choices, (std::vector<int> {2, 0}));
    // The captions are locals and end before the fixture's menu does, so the entries have to drop
    // them here.
    a->setInfo(nullptr);
    b->setInfo(nullptr);
}

TEST_F(ContextMenuTest, ATickedCheckRowIsTheEntrysStateAndShowsSoWhenTheMenuComesAgain)
{
    for (DropdownMenuEntry* entry : {a, b})
        entry->setAsCheckBox(true);
    a->setMenuEntryCheckState(true);
    menu.setWantToMarkTheSelected(true);
    menu.setSupportMultiSelection(true);
    std::vector<bool> heard;
    struct StateReader : IItemEventHandler {
        void onCurrentIndexChanged(ContextMenu* menu) override
        {
            heard->push_back(menu->currentEntry()->getMenuEntryCheckState());
        }
        // A local struct cannot use the variables of the enclosing function, so it is handed a
        // pointer to the list.
        std::vector<bool>* heard;
    } reader;
    reader.heard = &heard;
    menu.setEventHandler(&reader);

    menu.popup(100, 100);
    // A starts ticked and B unticked. Each trigger flips its own row and leaves the other alone,
    // so B turns on and then A turns off.
    trigger(2);
    trigger(0);
    EXPECT_TRUE(b->getMenuEntryCheckState());
    EXPECT_FALSE(a->getMenuEntryCheckState());
    // The handler reads the state the box has just taken.
    EXPECT_EQ(heard, (std::vector<bool> {true, false}));
    // Builds the rows anew. The marks now come from the entries' states, so A's initial tick must
    // not come back.
    menu.popup(100, 100);
    ASSERT_EQ(view().rows().size(), 2u);
    EXPECT_FALSE(view().rows()[0]->isMarkVisible());
    EXPECT_TRUE(view().rows()[1]->isMarkVisible());
    view().hide();
    // The reader is a local that the menu outlives, so the fixture's handler takes its place
    // again.
    menu.setEventHandler(&handler);
}

TEST_F(ContextMenuTest, AMenuDeletedWhileUpLeavesAViewThatIgnoresThePointerUntilItGoes)
{
    auto doomed = std::make_unique<ContextMenu>(plix::UniqueString::Find("ContextMenuTestDoomed"));
    doomed->addEntry()->setCaption(L"Copy");
    doomed->popup(100, 100);
    // A QPointer turns null when its object is destroyed, which tells a view that is merely hidden
    // from one that is gone.
    QPointer<QtContextMenu> shown = doomed->qtItem();
    ASSERT_TRUE(shown && !shown->rows().empty());
    QPointer<QtDropdownMenuActionWidget> row = shown->rows().front();
    doomed = nullptr;
    ASSERT_TRUE(row) << "the view goes later: it may be telling the pick that deleted the menu";
    EXPECT_FALSE(shown->isVisible());
    // The row outlives its menu for a while, so its hover handling must cope without reaching for
    // the deleted menu.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(row, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(row, &leave);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(shown);
}

TEST_F(ContextMenuTest, ADisabledRowsTriggerChangesNothing)
{
    b->setEnabled(false);
    menu.popup(100, 100);
    trigger(2);
    EXPECT_TRUE(handler.choices.empty());
    // -1 stands for no choice; the refused trigger must leave it as it was.
    EXPECT_EQ(menu.currentIndex(), -1);
}

TEST_F(ContextMenuTest, ARowIsNeverNarrowerThanTheMinimumWidth)
{
    menu.popup(100, 100);
    // The caption is a single letter, so the lower bound decides the width and not the text.
    EXPECT_GE(view().rows()[0]->minimumWidth(), 116);
}

TEST_F(ContextMenuTest, ARowsIconMayLieInAFolderWithBlanksBracketsAndQuotes)
{
    QTemporaryDir root;
    // Blanks, quotes, brackets, the semicolon and braces all mean something in a style sheet, so
    // the path has to be quoted and escaped on its way into it.
    const QString folder = root.filePath(QStringLiteral("my \"icons\") (old; {x}"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QImage picture(16, 16, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(folder + QStringLiteral("/16x16.png")));
    a->setInfo(new Info(L"A", L"", folder.toStdWString()));

    // A sheet that does not parse is reported as a warning, which fails the test.
    menu.popup(100, 100);
    QtDropdownMenuActionWidget& row = *view().rows()[0];
    // Polishing applies the style sheet at once instead of waiting for the widget to be shown.
    // Pixel (8, 8) is then the middle of the 16 by 16 icon, red if the picture was found.
    row.ensurePolished();
    QWidget* icon = row.findChild<QWidget*>(QStringLiteral("define_icon"));
    ASSERT_NE(icon, nullptr);
    icon->ensurePolished();
    icon->resize(16, 16);
    EXPECT_EQ(icon->grab().toImage().pixelColor(8, 8), QColor(Qt::red));
    view().hide();
    delete a->info();
    a->setInfo(nullptr);
}

QColor qColorOf(const Color& color)
{
    // Alpha is left out; the comparisons go by QColor::name(), which holds red, green and blue.
    return QColor(color.red(), color.green(), color.blue());
}

TEST_F(ContextMenuTest, TheEdgeTakesTheThemesLineColourAndSetsTheMenuOffItsBackground)
{
    for (const ETheme theme : {ETheme::Light, ETheme::Dark}) {
        SCOPED_TRACE(theme == ETheme::Light ? "light" : "dark");
        // Comes before the menu is made, and each theme gets a menu with its own key, so the
        // second pass does not reuse the light one.
        palette.setTheme(theme);
        ContextMenu themed(
            plix::UniqueString::Find(theme == ETheme::Light ? "ContextMenuEdgeLight" : "ContextMenuEdgeDark"));
        themed.addEntry()->setCaption(L"A");
        themed.popup(100, 100);
        const QImage picture = themed.qtItem()->grab().toImage();
        themed.qtItem()->hide();
        ASSERT_FALSE(picture.isNull());
        const QColor line = qColorOf(Color::fromCode(ColorCode::Line01));
        const QColor background = qColorOf(Color::fromCode(ColorCode::Panel02));
        EXPECT_EQ(picture.pixelColor(0, picture.height() / 2).name(), line.name()) << "left edge";
        EXPECT_EQ(picture.pixelColor(picture.width() - 1, picture.height() - 1).name(), line.name()) << "corner";
        // Without this, an edge painted in the plain background colour could pass the two checks
        // above.
        EXPECT_NE(line.name(), background.name());
    }
}

/// Retires the menu whose choice it hears.
class RetiringHandler : public IItemEventHandler {
public:
    // Gives up ownership while the menu is still reporting. The member is empty afterwards, but
    // the object lives on in the trash bin.
    void onCurrentIndexChanged(ContextMenu*) override { Trash::deleteLater(menu); }
    plix::OwnerPtr<ContextMenu> menu;
};

TEST(ContextMenu, AHandlerMayRetireItsMenuFromInsideTheChoice)
{
    ScopedPalette palette {ETheme::Light};
    tolerateDiagnostic("does not support raise()");
    tolerateDiagnostic("does not support grabbing");
    RetiringHandler handler;
    handler.menu = plix::makeOwner<ContextMenu>(plix::UniqueString::Find("RetiredContextMenu"));
    handler.menu->setEventHandler(&handler);
    handler.menu->addEntry()->setCaption(L"Close");
    plix::WeakPtr<Item> menu(handler.menu.get());
    handler.menu->popup(100, 100);
    QPointer<QtContextMenu> view = handler.menu->qtItem();
    view->actions()[0]->trigger();
    EXPECT_FALSE(handler.menu);
    EXPECT_TRUE(menu && view) << "both live on until the choice is over";
    // The end comes in two steps: emptying the bin destroys the menu, and the view follows once Qt
    // handles its deferred delete.
    TrashBin::get().clear();
    EXPECT_FALSE(menu);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(view);
}

// A host that refuses every tick of a check row in its answer to the pick.
struct TickRefuser : IItemEventHandler {
    void onCurrentIndexChanged(ContextMenu* menu) override
    {
        // currentEntry() hands out a const pointer, hence the cast. The state is reset while the
        // pick is still being reported.
        const_cast<DropdownMenuEntry*>(menu->currentEntry())->setMenuEntryCheckState(false);
    }
};

TEST_F(ContextMenuTest, ACheckRowsMarkFollowsTheStateTheHostAnswersItsTickWith)
{
    TickRefuser refuser;
    menu.setEventHandler(&refuser);
    Info caption(L"A");
    a->setInfo(&caption);
    a->setAsCheckBox(true);
    menu.setWantToMarkTheSelected(true);
    menu.setSupportMultiSelection(true);
    menu.popup(100, 100);
    // The tick sets the state to true and the handler sets it back to false, so a mark drawn from
    // the tick alone would be wrong.
    trigger(0);
    EXPECT_FALSE(a->getMenuEntryCheckState());
    EXPECT_FALSE(view().rows()[0]->isMarkVisible());
    menu.setEventHandler(&handler);
    a->setInfo(nullptr);
}

}  // namespace
}  // namespace tovi::test
