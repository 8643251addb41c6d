/*
 * Runs layout files through the desktop and the isolated layout reader and checks the area trees,
 * connected contents and warnings that come out. The tests of the desktop reader hand their XML to
 * a fixture helper, which writes it to a file and reads it back by relative name, so file lookup
 * is covered together with parsing. Files name contents by key, so a test constructs its contents
 * before it reads the file that mentions them. Expected warnings are announced before the read
 * that raises them. The isolated reader works on an existing desktop and adds its result to that
 * desktop's isolated areas.
 */
#include "support/ConfigurationFiles.h"
#include "support/Diagnostics.h"
#include "tovi/Base/Layout/LayoutFixture.h"

#include <tovi/Base/Configuration/LayoutConfiguration.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/IsolatedArrangementArea.h>

#include <gtest/gtest.h>

using tovi::ArrangementArea;
using tovi::DesktopArrangementArea;
using tovi::ELayoutPattern;

namespace {

class LayoutFile : public ::testing::Test {
protected:
    plix::OwnerPtr<DesktopArrangementArea> readFile(const QByteArray& content)
    {
        // Each call writes under the same name, so a test that reads several times relies on write
        // replacing the previous content.
        m_files.write(QStringLiteral("Layout.xml"), content);
        // The reader is a temporary and is gone when the caller gets the tree, so the tree must
        // not depend on it.
        return tovi::DesktopLayoutConfiguration().read(m_files.relativeName(QStringLiteral("Layout.xml")), false);
    }

    tovi::test::ConfigurationFiles m_files;
};

TEST_F(LayoutFile, BuildsTheTreeWithItsValuesAndConnectsEachContentOnceItsAreaIsInTheTree)
{
    // Locals are destroyed in reverse order, so the tree declared after these contents goes before
    // the contents that its areas point to.
    tovi::test::RecordingContent toolbar(L"LayoutFileToolbar");
    tovi::test::RecordingContent canvas(L"LayoutFileCanvas");
    plix::OwnerPtr<DesktopArrangementArea> desktop = readFile(R"(<?xml version="1.0" encoding="UTF-8"?>
        <Area LayoutPattern="Column" Width="1360" Height="800" Key="desk">
          <!-- Width comes after FixedWidth in the file, but the table's order decides -->
          <Area LayoutPattern="Row" FixedWidth="100" Width="50" ExpectedHeight="40" MinimumWidth="30"
                Padding="1,2,3,4" AsStretch="True" ExpectedVisibility="False" Content="LayoutFileToolbar"/>
          <Area LayoutPattern="Column" WantToAddDynamicPanelsBehind="True">
            <Area LayoutPattern="Fill" AsDisplayUnit="True" AcceptDockingAtTop="True" AllowDockingLeft="True"
                  AllowDockingRight="Yes" Content="LayoutFileCanvas"/>
          </Area>
        </Area>)");

    ASSERT_TRUE(desktop);
    // The expected pattern is taken from a freshly made desktop, not from the Column that the file
    // gives the root.
    EXPECT_EQ(desktop->layoutPattern(), DesktopArrangementArea().layoutPattern());
    EXPECT_EQ(desktop->width(), 1360);
    EXPECT_EQ(desktop->key(), L"desk");
    EXPECT_EQ(desktop->layoutConfigrationVersion(), "1.0");
    EXPECT_EQ(desktop->layoutConfigrationEncoding(), "UTF-8");
    ASSERT_EQ(desktop->children().size(), 2u);

    const ArrangementArea* top = desktop->childAt(0);
    EXPECT_EQ(top->layoutPattern(), ELayoutPattern::Row);
    // FixedWidth="100" is written before Width="50", so going by file order could end at 50. The
    // result is 100 with horizontal stretching off.
    EXPECT_EQ(top->width(), 100);
    EXPECT_FALSE(top->stretchable().horizontal);
    EXPECT_EQ(top->expectedHeight(), 40);
    EXPECT_EQ(top->minimumWidth(), 30);
    EXPECT_EQ(top->padding().left, 1);
    // The four numbers are left, top, right and bottom; checking the first and the last is enough
    // to notice a reversed order.
    EXPECT_EQ(top->padding().bottom, 4);
    EXPECT_TRUE(top->asStretch());
    EXPECT_FALSE(top->expectedVisibility());
    EXPECT_EQ(top->arrangementAreaContent(), &toolbar);
    // Exactly 1: connecting once when the attribute is read and again when the area joins the tree
    // would give 2.
    EXPECT_EQ(toolbar.count("connected"), 1);

    const ArrangementArea* middle = desktop->childAt(1);
    EXPECT_TRUE(middle->wantToAddDynamicPanelsBehind());
    ASSERT_EQ(middle->children().size(), 1u);
    const ArrangementArea* view = middle->childAt(0);
    EXPECT_EQ(view->layoutPattern(), ELayoutPattern::Fill);
    EXPECT_TRUE(view->asDisplayUnit());
    EXPECT_TRUE(view->doesAcceptDockingAt(ArrangementArea::Top));
    EXPECT_TRUE(view->doesAllowDockingTo(ArrangementArea::Left));
    // AllowDockingRight="Yes" is not the word True, so docking to the right is off, while the True
    // for the left switches that side on.
    EXPECT_FALSE(view->doesAllowDockingTo(ArrangementArea::Right));
    EXPECT_EQ(canvas.arrangementArea(), view);
    EXPECT_EQ(view->desktop(), desktop.get());
}

TEST_F(LayoutFile, WrongValuesChangeWhatTheyShouldAndReportWhatTheyShould)
{
    // One attribute text for a single Row area, with the warning it raises and the state
    // afterwards. Padding 0 and visibility true are the untouched values, so rows expecting them
    // show that the attribute changed nothing.
    struct Case {
        const char* attributes;
        const char* warning;  // or null
        int left, top, right, bottom;
        bool expectedVisibility, allowTop;
    };
    DesktopArrangementArea blank;
    // The docking default is asked of a fresh area instead of being written down here, so rows
    // that don't mention docking hold whatever that default is.
    const bool allowedAtFirst = blank.addArrangementArea(ELayoutPattern::Row)->doesAllowDockingTo(ArrangementArea::Top);
    // "1,2,,3,4" gives 1, 2, 3, 4 because the empty part does not count. "1,2,3" fails on the
    // number of parts and "1,x,3,4" on a part that is no number; both leave all four sides at 0,
    // so a padding is taken whole or not at all.
    const Case cases[] = {
        {R"(Padding="1,2,,3,4")", nullptr, 1, 2, 3, 4, true, allowedAtFirst},
        {R"(Padding="1,2,3")", "Should have 4 strings!", 0, 0, 0, 0, true, allowedAtFirst},
        {R"(Padding="1,x,3,4")", "The padding values (left, top, right, bottom) are wrong!", 0, 0, 0, 0, true,
            allowedAtFirst},
        {R"(Width="wide" ExpectedVisibility="false")", nullptr, 0, 0, 0, 0, true, allowedAtFirst},
        {R"(AllowDockingTop="False")", nullptr, 0, 0, 0, 0, true, false},
        {R"(AllowDockingTop="yes")", nullptr, 0, 0, 0, 0, true, false},
        {R"(AllowDockingTop="True")", nullptr, 0, 0, 0, 0, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attributes);
        if (c.warning)
            TOVI_EXPECT_WARNING(c.warning);
        plix::OwnerPtr<DesktopArrangementArea> desktop
            = readFile(QByteArray("<Area><Area LayoutPattern=\"Row\" ") + c.attributes + "/></Area>");
        ASSERT_TRUE(desktop);
        const ArrangementArea* area = desktop->childAt(0);
        EXPECT_EQ(area->padding().left, c.left);
        EXPECT_EQ(area->padding().top, c.top);
        EXPECT_EQ(area->padding().right, c.right);
        EXPECT_EQ(area->padding().bottom, c.bottom);
        // The two flags treat unknown words differently: ExpectedVisibility="false" in lower case
        // keeps the default true, while AllowDockingTop="yes" switches docking off just as False
        // does.
        EXPECT_EQ(area->expectedVisibility(), c.expectedVisibility);
        EXPECT_EQ(area->doesAllowDockingTo(ArrangementArea::Top), c.allowTop);
    }
}

TEST_F(LayoutFile, AnElementNotTakenBuildsNothingInsideButLeavesItsSiblings)
{
    TOVI_EXPECT_WARNING("LayoutPattern=\"Diagonal\" is none of Row, Column and Fill");
    TOVI_EXPECT_WARNING("The element around this Area made no area, so neither does it");
    TOVI_EXPECT_WARNING("Panel is no layout element");
    TOVI_EXPECT_WARNING("Failed to get the arrangement area content!");
    plix::OwnerPtr<DesktopArrangementArea> desktop = readFile(R"(<Area>
          <Area Key="a" LayoutPattern="Row"/>
          <Area Key="b" LayoutPattern="Diagonal"><Area Key="inside" LayoutPattern="Row"/></Area>
          <Panel/>
          <Area Key="c" LayoutPattern="Column" Content="NoSuchContent"/>
        </Area>)");
    ASSERT_TRUE(desktop);
    // Only a and c are left. The area with the key inside has a valid pattern of its own but falls
    // with b, whose pattern is unknown. An unknown content costs c just the connection, not the
    // area.
    ASSERT_EQ(desktop->children().size(), 2u);
    EXPECT_EQ(desktop->childAt(0)->key(), L"a");
    EXPECT_EQ(desktop->childAt(1)->key(), L"c");
    EXPECT_EQ(desktop->childAt(1)->arrangementAreaContent(), nullptr);
}

TEST_F(LayoutFile, MissingForeignAndCutOffFilesGiveNothingOrWhatWasBuilt)
{
    TOVI_EXPECT_WARNING(" does not exist!");
    EXPECT_FALSE(tovi::DesktopLayoutConfiguration().read(m_files.relativeName(QStringLiteral("None.xml")), false));

    TOVI_EXPECT_WARNING("Layout is no layout element");
    TOVI_EXPECT_WARNING("The element around this Area made no area, so neither does it");
    EXPECT_FALSE(readFile(R"(<Layout><Area LayoutPattern="Row"/></Layout>)"));

    TOVI_EXPECT_WARNING("Failed to read the xml file!");
    // An empty file gives no tree at all, unlike the cut-off file below, which keeps what was
    // finished.
    EXPECT_FALSE(readFile(""));

    TOVI_EXPECT_WARNING("Failed to parse");
    // The text ends inside the second area's Key value. Its start tag is never completed, so that
    // area is not made, while the first one was already in the tree.
    plix::OwnerPtr<DesktopArrangementArea> desktop
        = readFile(R"(<Area><Area LayoutPattern="Row" Key="kept"/><Area LayoutPattern="Row" Key="cut)");
    ASSERT_TRUE(desktop);
    ASSERT_EQ(desktop->children().size(), 1u);
    EXPECT_EQ(desktop->childAt(0)->key(), L"kept");
}

/// A content that can give an isolated window a copy of itself.
class CloningContent : public tovi::test::RecordingContent {
public:
    using RecordingContent::RecordingContent;
    // The copy is a plain RecordingContent under a generated key, so it can be told from the
    // original; the test below expects that key to begin with the original's.
    plix::OwnerPtr<tovi::ArrangementAreaContent> clone() override
    {
        return plix::OwnerPtr<tovi::ArrangementAreaContent>(new RecordingContent(generateKey()));
    }
};

TEST_F(LayoutFile, AnIsolatedLayoutCopiesWhatIsShownElsewhereAndConnectsTheRest)
{
    DesktopArrangementArea desktop;
    CloningContent shown(L"LayoutFileShownCanvas");
    // Placing this content in the desktop first is what makes it shown elsewhere when the isolated
    // file asks for it; the spare one is in no area yet.
    desktop.addArrangementArea(ELayoutPattern::Fill)->setArrangementAreaContent(&shown);
    tovi::test::RecordingContent spare(L"LayoutFileSpareBar");
    m_files.write(QStringLiteral("Isolated.xml"), R"(<?xml version="1.0" encoding="UTF-8"?>
        <Area Key="window">
          <Area LayoutPattern="Row" Key="bar" Content="LayoutFileSpareBar"/>
          <Area LayoutPattern="Fill" Key="view" Content="LayoutFileShownCanvas"/>
        </Area>)");

    tovi::IsolatedArrangementArea* isolated = tovi::IsolatedLayoutConfiguration(&desktop).read(
        m_files.relativeToDefaultFolder(QStringLiteral("Isolated.xml")));
    ASSERT_TRUE(isolated);
    EXPECT_EQ(desktop.isolatedArrangementAreas().size(), 1u);
    EXPECT_EQ(isolated->key(), L"window");
    EXPECT_EQ(isolated->layoutConfigrationVersion(), "1.0");
    ASSERT_EQ(isolated->children().size(), 2u);
    EXPECT_EQ(isolated->childAt(0)->arrangementAreaContent(), &spare);
    tovi::ArrangementAreaContent* copy = isolated->childAt(1)->arrangementAreaContent();
    ASSERT_TRUE(copy);
    EXPECT_NE(copy, &shown);
    // rfind with position 0 can match only at the very start, so this is a test for a prefix.
    EXPECT_EQ(copy->key().rfind(L"LayoutFileShownCanvas", 0), 0u);
    // The original stays in its desktop area; reading the isolated file must not move it.
    EXPECT_EQ(shown.arrangementArea(), desktop.childAt(0));
    ASSERT_EQ(isolated->clones().size(), 1u);
    EXPECT_EQ(isolated->clones().front().get(), copy);
    EXPECT_TRUE(isolated->isolatedArrangementAreaContent()->close(true));
}

}  // namespace
