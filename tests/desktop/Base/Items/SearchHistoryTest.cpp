/*
 * Checks with the real pointer and keyboard how the search history of a box fills and hands a term
 * back. search() clicks into the editor, types a term and clicks into a second field, so a search
 * ends with the editor losing focus and without Enter. The test then reads the stored terms and
 * the logged usage events, empties the box and picks a term from the list that opens.
 */
#include "RealInput.h"
#include "support/Palette.h"
#include "support/Wait.h"

#include <tovi/Base/Items/Qt/QtFamilyPanel/HistoryBoard.h>

#include <vop/VopClientUtil.h>

#include <gtest/gtest.h>

#include <QBoxLayout>
#include <QFrame>
#include <QLineEdit>
#include <QTreeWidget>

namespace tovi {
namespace {

// Registers itself as the usage sink while it lives and clears the sink at its end, so that no
// event reaches a destroyed log.
struct UsageLog : vop::IUsageSink {
    UsageLog() { vop::VopClientUtil::SetSink(this); }
    ~UsageLog() override { vop::VopClientUtil::SetSink(nullptr); }
    void Receive(const vop::UsageEvent& event) override { events.push_back(event); }
    std::vector<vop::UsageEvent> events;
};

class SearchHistoryTest : public ::testing::Test {
protected:
    SearchHistoryTest()
    {
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(editor);
        layout->addWidget(elsewhere);
        window.resize(300, 120);
        window.move(60, 60);
        window.show();
        window.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    void search(const QString& term)
    {
        ASSERT_TRUE(test::xdo(QStringLiteral("mousemove %1 click 1").arg(test::centreOf(editor))));
        TOVI_WAIT_FOR(editor->hasFocus());
        // Selecting all and deleting clears the term of the search before. xdo splits its line at
        // spaces, so a term must hold none.
        ASSERT_TRUE(test::xdo(QStringLiteral("key ctrl+a BackSpace type %1").arg(term)));
        TOVI_WAIT_FOR(editor->text() == term);
        ASSERT_TRUE(test::xdo(QStringLiteral("mousemove %1 click 1").arg(test::centreOf(elsewhere))));
        TOVI_WAIT_FOR(!editor->hasFocus());
    }

    test::ScopedPalette palette {ETheme::Light};
    UsageLog usage;
    QWidget window;
    QLineEdit* editor = new QLineEdit;
    QLineEdit* elsewhere = new QLineEdit;
    // Declared after the window, so it is destroyed before the window deletes the editor.
    HistoryBoard history {editor};
};

TEST_F(SearchHistoryTest, KeepsTheTermsOfEachSearchAndPutsAClickedOneIntoTheBox)
{
    search(QStringLiteral("a"));
    search(QStringLiteral("b"));
    search(QStringLiteral("a"));
    // Searching a, b, a leaves two terms: the repeated a is listed once, ahead of b.
    EXPECT_EQ(history.terms(), (QStringList {QStringLiteral("a"), QStringLiteral("b")}));
    ASSERT_EQ(usage.events.size(), 2u);
    EXPECT_EQ(usage.events.back().values.at(L"searchterm").cast<std::wstring>(), L"a");

    // An empty box lists them under itself; the list stays open under a click and hands over
    // the clicked term.
    ASSERT_TRUE(test::xdo(QStringLiteral("mousemove %1 click 1").arg(test::centreOf(editor))));
    ASSERT_TRUE(test::xdo(QStringLiteral("key ctrl+a BackSpace")));
    TOVI_WAIT_FOR(history.board()->isVisible());
    QTreeWidget* list = history.list();
    // Row 1 holds the second term, b. Its rectangle is in viewport coordinates, so it is mapped
    // through the viewport.
    const QRect second = list->visualItemRect(list->topLevelItem(1));
    ASSERT_TRUE(
        test::xdo(QStringLiteral("mousemove %1 click 1").arg(test::screenPoint(list->viewport(), second.center()))));
    TOVI_WAIT_FOR(editor->text() == QStringLiteral("b"));
    EXPECT_FALSE(history.board()->isVisible());
    EXPECT_TRUE(editor->hasFocus());
    EXPECT_TRUE(QApplication::activeWindow() == &window);
}

}  // namespace
}  // namespace tovi
