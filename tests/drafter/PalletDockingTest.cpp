/*
 * Drags docked pallets off by their headers with the real pointer, brings them back in several
 * ways, and checks what must survive the trip: the keyboard's place, the plan's name, the pallet's
 * width and its tabs' captions. The tests find a pallet by caption in a map of the visible docked
 * ones and grab it at a bare point of its header. They then wait on its area's floating state
 * before going on. Typed hotkeys serve as the proof that the keyboard reaches the plan, since each
 * adds one element to it.
 */
#include "DrafterRun.h"
#include "Notices.h"
#include "PlanDocument.h"

#include "support/RealInput.h"

#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Components/Desktop.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtPallet.h>
#include <tovi/Components/Qt/QtPalletButton.h>
#include <tovi/Components/Qt/QtPalletHeader.h>
#include <tovi/Components/ViewTabBar.h>

#include <QApplication>
#include <QLineEdit>

#include <algorithm>
#include <map>

namespace drafter::test {
namespace {

namespace input = tovi::test::input;

/// The docked pallets of the main window, by the caption of their header or of its first tab.
std::map<QString, tovi::QtPalletWithArrangementArea*> dockedPallets(QWidget* window)
{
    // The pointers are borrowed from the window's widget tree. Two pallets with the same caption
    // would share a key and the later one found would replace the earlier, so the map would then
    // hold fewer entries than there are pallets.
    std::map<QString, tovi::QtPalletWithArrangementArea*> pallets;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        auto* one = dynamic_cast<tovi::QtPalletWithArrangementArea*>(widget);
        const tovi::Pallet* pallet = one && one->isVisible() ? one->pallet() : nullptr;
        if (!pallet)
            continue;
        const tovi::PalletHeader& header = pallet->header();
        // The first tab names the pallet even while another tab is current, so a group keeps its
        // key whichever tab was clicked. Without tabs, or with a null first one, the header's own
        // caption is used.
        const std::wstring caption
            = header.tabs().empty() || !header.tabs().front() ? header.caption : header.tabs().front()->caption();
        pallets[QString::fromStdWString(caption)] = one;
    }
    return pallets;
}

/// A point of the header that no tab or button covers.
QPoint bareHeaderPoint(const tovi::QtPalletWithArrangementArea& pallet)
{
    // Four pixels in from the right end at half height: a header 240 by 20 gives (236, 10), turned
    // into screen coordinates for the pointer.
    const QWidget* header = pallet.headerWidget();
    return header->mapToGlobal(QPoint(header->width() - 4, header->height() / 2));
}

TEST_F(DrafterRun, ThePalletsThatHelpSaysFloatAreTheOnesThatDo)
{
    openPlan();
    QTest::qWait(300);
    const QString help = QString::fromStdWString(notices::helpText());
    const std::map<QString, tovi::QtPalletWithArrangementArea*> pallets = dockedPallets(window);
    // Stops here on a wrong count, because an empty map would let the loop pass without checking a
    // single pallet.
    ASSERT_EQ(pallets.size(), 4u);
    for (const auto& [caption, pallet] : pallets) {
        SCOPED_TRACE(caption.toStdString());
        tovi::ArrangementArea* area = pallet->pallet()->area();
        ASSERT_TRUE(area);
        const QPoint from = bareHeaderPoint(*pallet);
        // Every pallet gets the same pull, 200 to the left and 120 down. Whether its area floats
        // afterwards is the fact that the help text is held against.
        input::drag(from, from + QPoint(-200, 120));
        QTest::qWait(300);
        const bool floats = area->isFloating();
        // Help names every pallet, and lists those that stay where they are.
        const int named = std::max(help.lastIndexOf(QStringLiteral("\"%1\"").arg(caption)),
            help.lastIndexOf(QStringLiteral("\u201c%1\u201d").arg(caption)));
        // The caption is looked up in straight and in curly quotes. A failed search gives -1, so
        // the larger result is the one found, and a negative one means that help does not name the
        // pallet.
        EXPECT_GE(named, 0) << help.toStdString();
        // The help may be in English or in Chinese, so both wordings are tried. Without either
        // there is no list to compare with, and the test stops.
        const int fixedAt = std::max(help.indexOf(QStringLiteral("stay where they are")),
            help.indexOf(QStringLiteral("\u56fa\u5b9a\u5728\u539f\u5904")));
        ASSERT_GE(fixedAt, 0) << help.toStdString();
        // The list of fixed pallets runs from the last semicolon, plain or full-width, up to the
        // phrase. With no semicolon this is -1 and the list starts with the text.
        const int listAt
            = std::max(help.lastIndexOf(QLatin1Char(';'), fixedAt), help.lastIndexOf(QChar(0xff1b), fixedAt));
        // With the semicolon at 40 and the phrase at 70, a caption at 55 is in the list and its
        // pallet must stay docked, while one at 20 is outside it and its pallet must float.
        EXPECT_EQ(floats, !(named > listAt && named < fixedAt)) << help.toStdString();
        // Docked again so that the next pallet is dragged from a layout with nothing floating.
        if (floats) {
            static_cast<tovi::DesktopArrangementArea*>(drafter->workBench().desktop()->arrangementArea())
                ->dockAllArrangementAreas();
            TOVI_WAIT_OR_STOP(!area->isFloating());
        }
    }
}

/// The keyboard's widget when it sits in a text field with text selected, where a typed hotkey
/// would replace that text; null otherwise.
QLineEdit* selectedTextField()
{
    // With no focus widget the cast gives null as well, so the caller sees one answer for "no
    // keyboard" and "not a text field".
    auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    return field && field->hasSelectedText() ? field : nullptr;
}

TEST_F(DrafterRun, FloatingAndDockingAPalletLeavesTheKeyboardWhereItWas)
{
    FloorPlan& plan = openPlan();
    QTest::qWait(300);
    QWidget* before = QApplication::focusWidget();
    // A field with selected text at the start would make the later checks meaningless, so the test
    // does not begin from one.
    ASSERT_FALSE(selectedTextField());
    const std::map<QString, tovi::QtPalletWithArrangementArea*> pallets = dockedPallets(window);
    const auto summary = pallets.find(QCoreApplication::translate("Drafter", "概况"));
    ASSERT_NE(summary, pallets.end());
    tovi::ArrangementArea* area = summary->second->pallet()->area();
    ASSERT_TRUE(area);
    const QPoint from = bareHeaderPoint(*summary->second);
    input::drag(from, from + QPoint(-200, 120));
    TOVI_WAIT_OR_STOP(area->isFloating());
    QTest::qWait(300);
    // The message is evaluated only when the check fails, which is when there is a field to read
    // the text from.
    EXPECT_FALSE(selectedTextField()) << selectedTextField()->text().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), before);
    // A double click on the header sends it back.
    input::doubleClickAt(bareHeaderPoint(*summary->second));
    TOVI_WAIT_OR_STOP(!area->isFloating());
    QTest::qWait(300);
    EXPECT_FALSE(selectedTextField()) << selectedTextField()->text().toStdString();
    EXPECT_EQ(QApplication::focusWidget(), before);
    // A typed hotkey reaches the plan, not a field.
    const std::size_t tables = plan.furniture.size();
    // The letters are typed one by one and Space completes the hotkey; the table it adds shows
    // that the keys went to the plan.
    input::pointer({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("tb")});
    input::pointer({QStringLiteral("key"), QStringLiteral("space")});
    TOVI_WAIT_FOR(plan.furniture.size() == tables + 1);
}

TEST_F(DrafterRun, APalletThatFloatsAndDocksWithTheKeyboardOnItsTabGivesItToThePlanAndTheNameStays)
{
    FloorPlan& plan = openPlan();
    FloorPlan::Look look = plan.look;
    // Typed letters would replace this name if its field held the keyboard with the text selected.
    // The local copy is what the plan's name is compared with later.
    look.name = QStringLiteral("A rather long name for the ground floor");
    plan.setLook(look);
    QTest::qWait(300);
    const std::map<QString, tovi::QtPalletWithArrangementArea*> pallets = dockedPallets(window);
    const auto summary = pallets.find(QCoreApplication::translate("Drafter", "概况"));
    ASSERT_NE(summary, pallets.end());
    tovi::ArrangementArea* area = summary->second->pallet()->area();
    ASSERT_TRUE(area);
    // Run once after floating and once after docking. The doors are counted afresh in each call,
    // so with 2 at the start the first call expects 3 and the second 4; the road tells in a
    // failure which trip it was.
    const auto typedDoorReachesThePlan = [&](const char* road) {
        EXPECT_FALSE(selectedTextField()) << road << ": " << selectedTextField()->text().toStdString();
        const std::size_t doors = plan.doors.size();
        input::pointer({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("dr")});
        input::pointer({QStringLiteral("key"), QStringLiteral("space")});
        TOVI_WAIT_FOR(plan.doors.size() == doors + 1) << road;
        EXPECT_EQ(plan.look.name, look.name) << road;
    };

    // The group's tab has the keyboard, as after a click on it; the group floats by its row.
    QWidget* hotkeys = showing(summary->second, QCoreApplication::translate("Drafter", "快捷键"));
    clickOn(hotkeys);
    TOVI_WAIT_OR_STOP(hotkeys->hasFocus());
    const QPoint from = bareHeaderPoint(*summary->second);
    input::drag(from, from + QPoint(-200, 120));
    TOVI_WAIT_OR_STOP(area->isFloating());
    QTest::qWait(300);
    typedDoorReachesThePlan("floated");

    // A double click on the floating group's row brings the floating window to the front, then
    // sends the group home.
    input::doubleClickAt(bareHeaderPoint(*summary->second));
    TOVI_WAIT_OR_STOP(!area->isFloating());
    QTest::qWait(300);
    typedDoorReachesThePlan("docked");
}

TEST_F(DrafterRun, ATypedHotkeyOnAPalletsTabReachesThePlanAndEscapeGivesThePlanTheKeyboard)
{
    FloorPlan& plan = openPlan();
    QTest::qWait(300);
    const std::map<QString, tovi::QtPalletWithArrangementArea*> pallets = dockedPallets(window);
    const auto summary = pallets.find(QCoreApplication::translate("Drafter", "概况"));
    ASSERT_NE(summary, pallets.end());
    QWidget* hotkeys = showing(summary->second, QCoreApplication::translate("Drafter", "快捷键"));
    clickOn(hotkeys);
    TOVI_WAIT_OR_STOP(hotkeys->hasFocus());
    // Taken after the click, so it is the tab that must still be current once the hotkey's Space
    // has been typed.
    const tovi::QtPalletButton* current = summary->second->headerWidget()->currentQtTab();

    // The tab takes no part of the hotkey: its Space presses no other tab.
    const std::size_t tables = plan.furniture.size();
    input::pointer({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("tb")});
    input::pointer({QStringLiteral("key"), QStringLiteral("space")});
    TOVI_WAIT_FOR(plan.furniture.size() == tables + 1);
    EXPECT_EQ(summary->second->headerWidget()->currentQtTab(), current);

    // Escape from the tab, and from a text field of another pallet, gives the plan the keyboard.
    PlanView* view = nullptr;
    for (QWidget* one : window->findChildren<QWidget*>())
        if (auto* shown = dynamic_cast<PlanView*>(one); shown && shown->isVisible())
            view = shown;
    ASSERT_TRUE(view);
    // The pointer goes back onto the tab before Escape, so the key is pressed with the pointer
    // there and not over the plan.
    input::moveTo(hotkeys->mapToGlobal(hotkeys->rect().center()));
    input::pointer({QStringLiteral("key"), QStringLiteral("Escape")});
    TOVI_WAIT_FOR(view->hasFocus()) << "from the tab";
    QLineEdit* name = firstEditableField(*window);
    ASSERT_TRUE(name);
    clickOn(name);
    TOVI_WAIT_OR_STOP(name->hasFocus());
    input::pointer({QStringLiteral("key"), QStringLiteral("Escape")});
    TOVI_WAIT_FOR(view->hasFocus()) << "from the name";
    // Focus on the view is not the whole proof: a wall must also come of a hotkey typed after
    // Escape.
    const std::size_t walls = plan.walls.size();
    input::pointer({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), QStringLiteral("wa")});
    input::pointer({QStringLiteral("key"), QStringLiteral("space")});
    TOVI_WAIT_FOR(plan.walls.size() == walls + 1);
}

TEST_F(DrafterRun, APalletDockedOnEitherStripComesBackAsWideAsItLeft)
{
    openPlan();
    QTest::qWait(300);
    for (const bool left : {true, false}) {
        SCOPED_TRACE(left ? "left" : "right");
        const std::map<QString, tovi::QtPalletWithArrangementArea*> pallets = dockedPallets(window);
        const auto summary = pallets.find(QCoreApplication::translate("Drafter", "概况"));
        ASSERT_NE(summary, pallets.end());
        tovi::QtPalletWithArrangementArea* pallet = summary->second;
        tovi::ArrangementArea* area = pallet->pallet()->area();
        // Measured in each round before the pallet is dragged off, so the right-hand round
        // compares with the width left by the first one.
        const int width = pallet->width();
        const QPoint from = bareHeaderPoint(*pallet);
        input::drag(from, from + QPoint(-200, 120));
        TOVI_WAIT_OR_STOP(area->isFloating());
        QTest::qWait(300);
        // Dragged by its header onto an edge of the working area, where a strip opens.
        const QPoint header = bareHeaderPoint(*pallet);
        const tovi::ArrangementArea* working = tovi::ViewTabBar::get()->arrangementArea()->parent();
        const tovi::ArrangementArea::Point corner = working->mapToGlobal(working->pos());
        // Three pixels inside the working area's edge, at half its height: for an area from 300 to
        // 1200 the left target is 303 and the right one 1197.
        const QPoint edge(left ? corner.x + 3 : corner.x + working->width() - 3, corner.y + working->height() / 2);
        input::moveTo(header);
        // The button is pressed and released separately here, so that the pointer can rest on the
        // edge with the button still down before the drop.
        input::pointer({QStringLiteral("mousedown"), QStringLiteral("1")});
        // Six equal steps, the last landing on the edge itself: for an edge 600 to the left, the
        // pointer stands at -100, -200 and so on to -600.
        for (int step = 1; step <= 6; ++step)
            input::moveTo(header + (edge - header) * step / 6);
        QTest::qWait(300);
        input::pointer({QStringLiteral("mouseup"), QStringLiteral("1")});
        TOVI_WAIT_OR_STOP(!area->isFloating());
        QTest::qWait(300);
        input::screenshot(left ? "docked-left" : "docked-right");
        EXPECT_EQ(pallet->width(), width) << "docked at " << pallet->mapToGlobal(QPoint()).x();
        // A tab whose text was shortened to fit would differ from its full caption, so this also
        // catches a strip too narrow for its tabs.
        for (const tovi::QtPalletButton* tab : pallet->findChildren<tovi::QtPalletButton*>())
            if (tab->isTab())
                EXPECT_EQ(tab->text().toStdWString(), tab->info().caption());
        static_cast<tovi::DesktopArrangementArea*>(drafter->workBench().desktop()->arrangementArea())
            ->dockAllArrangementAreas();
    }
}

}  // namespace
}  // namespace drafter::test
