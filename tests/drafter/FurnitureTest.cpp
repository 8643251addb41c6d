/*
 * Drives the furniture panel of an English drafter with a real pointer and keyboard, and reads the
 * outcome from the widgets on the screen and from the plan's own list of furniture. One test
 * filters the tree by typing, then drags a chair from it onto a wall and onto the open plan; the
 * other presses the panel's cloud buttons and reads the notices. Input is handled after the call
 * that sends it, so a wait follows before the result is relied on.
 */
#include "DrafterRun.h"

#include "support/RealInput.h"

#include <tovi/Base/Items/FamilyPanel/FamilyPanel.h>
#include <tovi/Components/Fall.h>
#include <tovi/NotificationCenter/Announcement/AnnouncementManager.h>

#include <plix/Translator.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTranslator>
#include <QTreeWidget>

#include <set>

namespace drafter::test {
namespace {

namespace input = tovi::test::input;

// Takes a point on the screen, not in a widget, so callers map their point first. It serves spots
// other than a widget's middle, such as a label's corner or a tree row.
void clickAt(const QPoint& point)
{
    input::moveTo(point);
    input::pointer({QStringLiteral("click"), QStringLiteral("1")});
}

/// The shown rows of the furniture tree as "family/type", families with none shown left out.
std::set<QString> shownTypes(const QTreeWidget& tree)
{
    std::set<QString> shown;
    if (!tree.isVisible())
        return shown;
    for (int family = 0; family < tree.topLevelItemCount(); ++family) {
        const QTreeWidgetItem* row = tree.topLevelItem(family);
        // The family's own flag is tested along with its types, because hiding a row does not set
        // the hidden flag of its children.
        for (int type = 0; !row->isHidden() && type < row->childCount(); ++type)
            if (!row->child(type)->isHidden())
                shown.insert(row->text(0) + QLatin1Char('/') + row->child(type)->text(0));
    }
    return shown;
}

/// The text of the newest notice card; empty when none is up.
std::wstring newestNotice()
{
    const auto& cards = tovi::AnnouncementManager::get()->lowFall()->bulletins();
    return cards.empty() ? std::wstring() : cards.back()->text();
}

/// The drafter in English, as a user who types "chair" sees it.
class EnglishDrafter : public DrafterRun {
protected:
    void SetUp() override
    {
        // The translator goes in before the base class builds the drafter, so that texts
        // translated while the window is made come out in English.
        ASSERT_TRUE(m_english.load(QStringLiteral(":/drafter/drafter_en.qm")));
        QApplication::installTranslator(&m_english);
        DrafterRun::SetUp();
    }
    void TearDown() override
    {
        // The drafter goes first, so none of its widgets is alive when the English texts are taken
        // away.
        DrafterRun::TearDown();
        QApplication::removeTranslator(&m_english);
    }

private:
    // The application keeps only a pointer to an installed translator, so this must live until
    // TearDown has removed it.
    QTranslator m_english;
};

TEST_F(EnglishDrafter, TheFurnitureSearchFindsFamiliesAndADraggedChairIsListedAsAChair)
{
    FloorPlan& plan = openPlan();
    TOVI_WAIT_OR_STOP(showing(window, QStringLiteral("Furniture")));
    clickAt(
        input::windowPosition(*window) + showing(window, QStringLiteral("Furniture"))->mapTo(window, QPoint(10, 8)));
    QLineEdit* box = nullptr;
    // The condition is tried again until the panel has come up after the click. The placeholder is
    // matched in Chinese although the drafter runs in English.
    TOVI_WAIT_OR_STOP(box = [&]() -> QLineEdit* {
        for (QLineEdit* edit : window->findChildren<QLineEdit*>())
            if (edit->isVisible() && edit->placeholderText().startsWith(QStringLiteral("搜索族")))
                return edit;
        return nullptr;
    }());
    QTreeWidget* tree = nullptr;
    for (QTreeWidget* one : box->window()->findChildren<QTreeWidget*>())
        if (one->isVisible() && one->topLevelItemCount() == 3)
            tree = one;
    ASSERT_TRUE(tree);

    // A search matches family names and sizes, in either case: "CAB" keeps both cabinets, while
    // "450" keeps one chair and one cabinet by their sizes. The empty search comes last because it
    // brings back all eight rows, and the drag below needs the chair's row on show.
    const struct {
        const char* typed;
        std::set<QString> found;
    } searches[] = {
        {"chair", {"Chair/450*450", "Chair/500*550"}},
        {"CAB", {"Cabinet/800*400", "Cabinet/1200*450"}},
        {"450", {"Chair/450*450", "Cabinet/1200*450"}},
        {"sofa", {}},
        {"",
            {"Table/1400*900", "Table/1200*600", "Table/1800*900", "Table/300*600", "Chair/450*450", "Chair/500*550",
                "Cabinet/800*400", "Cabinet/1200*450"}},
    };
    for (const auto& search : searches) {
        clickAt(box->mapToGlobal(box->rect().center()));
        // Clears what the search before left; for the empty search this is the whole input.
        input::pointer({QStringLiteral("key"), QStringLiteral("ctrl+a"), QStringLiteral("BackSpace")});
        if (*search.typed)
            input::pointer({QStringLiteral("type"), QString::fromLatin1(search.typed)});
        TOVI_WAIT_FOR(box->text() == QLatin1String(search.typed));
        TOVI_WAIT_FOR(shownTypes(*tree) == search.found) << "typed \"" << search.typed << "\"";
    }

    // A chair dragged onto the plan stands there as a chair, and the schedule names it so.
    QTreeWidgetItem* chair = tree->topLevelItem(1)->child(0);
    // The row was picked by its position, so its text is checked before the drag relies on it.
    ASSERT_EQ(chair->text(0), QStringLiteral("450*450"));
    // The row must be inside the viewport before its place is measured, or the drag would start
    // beside the tree.
    tree->scrollToItem(chair);
    const QPoint from = tree->viewport()->mapToGlobal(tree->visualItemRect(chair).center());
    QWidget* view = drafter->plans().activeProject()->shownView();
    const std::size_t before = plan.furniture.size();

    // A chair dropped onto a wall is refused, in words.
    auto* planView = dynamic_cast<PlanView*>(view);
    ASSERT_TRUE(planView);
    input::drag(from, planView->globalPointOf(plan.walls.front().center()));
    // The notice shows that the drop was handled, so an unchanged count after it means a refusal
    // and not a drop still on its way.
    TOVI_WAIT_FOR(
        newestNotice() == L"No room there: furniture cannot stand on a wall, in a door's swing or on another piece.");
    EXPECT_EQ(plan.furniture.size(), before) << "a chair stands in a wall";

    input::drag(from, view->mapToGlobal(view->rect().center()));
    TOVI_WAIT_OR_STOP(plan.furniture.size() == before + 1);
    // The plan keeps the family by its Chinese name, while the tree and the schedule show it in
    // English.
    EXPECT_EQ(plan.furniture.back().family, QStringLiteral("椅子"));
    // The row's 450*450 becomes 45 by 45 in the plan, a tenth of the listed figures.
    EXPECT_EQ(plan.furniture.back().place.size(), QSizeF(45, 45));
    clickAt(input::windowPosition(*window) + showing(window, QStringLiteral("Schedule"))->mapTo(window, QPoint(10, 8)));
    TOVI_WAIT_FOR(showing(window, QStringLiteral("Chair 1")));
    EXPECT_TRUE(showing(window, QStringLiteral("Table 1")));
    // The plan lists one table, so a chair wrongly taken for a table would turn up as a second
    // one.
    EXPECT_FALSE(showing(window, QStringLiteral("Table 2")));
}

TEST_F(EnglishDrafter, TheCloudLibraryButtonSaysWhatItCouldNotDoInWordsAndNoButtonOfThePanelIsDead)
{
    openPlan();
    TOVI_WAIT_OR_STOP(showing(window, QStringLiteral("Furniture")));
    clickAt(
        input::windowPosition(*window) + showing(window, QStringLiteral("Furniture"))->mapTo(window, QPoint(10, 8)));
    QWidget* cloud = nullptr;
    TOVI_WAIT_OR_STOP(cloud = showing(window, QString::fromStdWString(tovi::familyPanelTexts::cloudLibrary())));
    QLabel* usage = nullptr;
    // The usage line is recognised by its word wrap, as its text changes with each event.
    for (QLabel* label : cloud->window()->findChildren<QLabel*>())
        if (label->isVisible() && label->wordWrap())
            usage = label;
    ASSERT_TRUE(usage);

    clickAt(centreOf(cloud));
    TOVI_WAIT_FOR(newestNotice() == L"This sample has no cloud library to search");
    TOVI_WAIT_FOR(usage->text() == QStringLiteral("Last usage event: searched the cloud library"));

    QLineEdit* box = nullptr;
    for (QLineEdit* edit : cloud->window()->findChildren<QLineEdit*>())
        if (edit->isVisible() && edit->placeholderText().startsWith(QStringLiteral("搜索族")))
            box = edit;
    ASSERT_TRUE(box);
    clickAt(centreOf(box));
    input::pointer({QStringLiteral("type"), QStringLiteral("sofa")});
    TOVI_WAIT_OR_STOP(box->text() == QStringLiteral("sofa"));
    QWidget* search = nullptr;
    TOVI_WAIT_OR_STOP(search = showing(window, QString::fromStdWString(tovi::familyPanelTexts::searchCloud())));
    clickAt(centreOf(search));
    // This notice quotes the typed word, so the card left by the first button cannot satisfy the
    // wait.
    TOVI_WAIT_FOR(newestNotice() == L"This sample has no cloud library to search for “sofa”");
    TOVI_WAIT_FOR(usage->text() == QStringLiteral("Last usage event: searched the cloud library"));
    EXPECT_FALSE(usage->text().contains(QStringLiteral("droxLog")));

    // The panel's more button has nothing to offer in this sample, so it is not shown.
    const QString more = QString::fromStdWString(
        plix::TranslatorManager::Get()->Translate("ZantheraFramework", std::wstring(L"更多...")));
    for (QWidget* widget : cloud->window()->findChildren<QWidget*>())
        EXPECT_FALSE(widget->isVisible() && widget->toolTip() == more);
}

}  // namespace
}  // namespace drafter::test
