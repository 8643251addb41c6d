/*
 * Checks that two Info objects with the same texts and icon folder compare equal, however the
 * folder was given and whether or not an icon was looked up through one of them.
 */
#include "support/Appearance.h"

#include <tovi/Base/BaseUtil/Info.h>

#include <gtest/gtest.h>

using tovi::Info;

TEST(Info, CopiesCompareByTextsAndFolderNotByLastLookup)
{
    const Info original(L"Save", L"Saves the model", L":/images/Save");
    const Info copy(&original);
    EXPECT_EQ(copy, original);
    EXPECT_EQ(copy.iconDir(), L":/images/Save/");

    tovi::test::ScopedAppearance appearance(tovi::ETheme::Light);
    original.icon().get(L"Arrow", tovi::EIconStatus::Normal, false);
    EXPECT_EQ(copy, original);

    Info other(L"Save", L"Saves the model");
    EXPECT_NE(other, original);
    other.setIconDir(L":/images/Save/");
    EXPECT_EQ(other, original);
}
