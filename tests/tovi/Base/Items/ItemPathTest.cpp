/*
 * Checks the text form of an item's path and the Utility helpers for splitting strings and for
 * taking a class name out of a constructor name. A path is read off the parent chain, root first,
 * or grown step by step through ItemPath's operators.
 */
#include "support/Diagnostics.h"
#include "support/TestItems.h"

#include <tovi/Util/Utility/Utility.h>

#include <plix/UniqueString.h>

#include <gtest/gtest.h>

namespace tovi::test {
namespace {

TEST(ItemPath, NamesClassesFromTheRootDownWithUniqueKeys)
{
    TestRoot plain("tovi::Toolbar::Toolbar");
    EXPECT_EQ(plain.path().str(), "Toolbar");

    TestRoot root("tovi::Toolbar::Toolbar");
    root.setUniqueKey(plix::UniqueString::Find("ItemPathTest"));
    auto* block = root.add<TestItem>(TestItem::Type, "tovi::Block::Block");
    auto* button = block->add<TestItem>(EItemType::PushButton, "tovi::PushButton::PushButton");
    auto* sibling = block->add<TestItem>(EItemType::PushButton, "tovi::PushButton::PushButton");
    EXPECT_EQ(button->path().str(), "Toolbar+ItemPathTest/Block/PushButton");
    // Siblings of one class without unique keys share a path, so a path need not identify a single
    // item.
    EXPECT_EQ(sibling->path().str(), button->path().str());
    EXPECT_EQ(button->path().wstr(), L"Toolbar+ItemPathTest/Block/PushButton");

    EXPECT_EQ(button->path().indexOf("Block"), 1);
    // Whole pieces are compared: the first one is "Toolbar+ItemPathTest", which "Toolbar" alone
    // does not match.
    EXPECT_EQ(button->path().indexOf("Toolbar"), -1);
    EXPECT_EQ(button->path().split(), (std::vector<std::string> {"Toolbar+ItemPathTest", "Block", "PushButton"}));
}

TEST(ItemPath, GrowsInPlace)
{
    ItemPath path("A/B");
    // Unlike the usual operator+, this changes `path` itself. The number is joined with '#', or
    // stands alone when the path is empty.
    path + 3;
    EXPECT_EQ(path.str(), "A/B#3");
    // A null step adds nothing, not even a separator.
    path.push("C") / nullptr / "D";
    EXPECT_EQ(path.str(), "A/B#3/C/D");
    ItemPath empty;
    empty + 3;
    EXPECT_EQ(empty.str(), "3");
}

TEST(Utility, SplitsAtALiteralDelimiter)
{
    struct Case {
        std::string text;
        char delimiter;
        std::vector<std::string> pieces;
    };
    // Empty pieces are kept at the front and in the middle but dropped at the end: ":a" gives two
    // pieces, "a:" only one.
    const Case cases[] = {
        {"a::b", ':', {"a", "", "b"}},
        {":a", ':', {"", "a"}},
        {"a:", ':', {"a"}},
        {"", ':', {}},
        {"abc", ',', {"abc"}},
        {"a.b.c", '.', {"a", "b", "c"}},
        {"1x2x3", 'x', {"1", "2", "3"}},
        {"9d9", 'd', {"9", "9"}},
        {"a1b", '1', {"a", "b"}},
        {"tu", 'u', {"t"}},
        {"a*b", '*', {"a", "b"}},
    };
    for (const Case& test : cases) {
        // Starts with an old entry to show that the result replaces the vector's contents instead
        // of being appended.
        std::vector<std::string> pieces {"old"};
        Utility::splitString(test.text, test.delimiter, pieces);
        EXPECT_EQ(pieces, test.pieces) << test.text << " at " << test.delimiter;
    }
    std::vector<std::wstring> wide;
    Utility::splitWString(L"x,,y,", L',', wide);
    EXPECT_EQ(wide, (std::vector<std::wstring> {L"x", L"", L"y"}));
}

TEST(Utility, TakesTheClassNameFromAConstructorName)
{
    EXPECT_EQ(Utility::extractClassNameFrom("tovi::List::List"), plix::UniqueString::Find("List"));
    EXPECT_EQ(Utility::extractClassNameFrom("Plain"), plix::UniqueString::Find("Plain"));
    TOVI_EXPECT_WARNING("The constructor should not be empty!");
    EXPECT_EQ(Utility::extractClassNameFrom(nullptr), nullptr);
}

}  // namespace
}  // namespace tovi::test
