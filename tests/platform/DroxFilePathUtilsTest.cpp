/*
 * Lays out a temporary install tree and checks which configuration folder is found from executable
 * folders at two depths, and when the host sets one.
 */
#include <drox/DroxFilePathUtils.h>

#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>

using drox::DroxFilePathUtils;

namespace {

std::wstring inside(const QTemporaryDir& dir, const char* path)
{
    return QString(dir.path() + QLatin1Char('/') + QLatin1String(path)).toStdWString();
}

TEST(DroxFilePathUtils, FindsTheNearestShareFolderAboveTheExecutableUnlessTheHostNamesOne)
{
    QTemporaryDir prefix;
    QDir(prefix.path()).mkpath(QStringLiteral("share/tovi"));
    QDir(prefix.path()).mkpath(QStringLiteral("bin/tools"));
    const std::wstring expected = inside(prefix, "share/tovi/");
    EXPECT_EQ(DroxFilePathUtils::GetConfigPath(inside(prefix, "bin/")), expected);
    EXPECT_EQ(DroxFilePathUtils::GetConfigPath(inside(prefix, "bin/tools/")), expected);

    // The set path wins over the executable's folder and comes back with a closing slash. It is
    // static state, so it must be undone before later lookups.
    DroxFilePathUtils::SetConfigPath(L"/etc/product");
    EXPECT_EQ(DroxFilePathUtils::GetConfigPath(L"/anywhere/"), L"/etc/product/");
    DroxFilePathUtils::SetConfigPath(L"");
    EXPECT_EQ(DroxFilePathUtils::GetConfigPath(inside(prefix, "bin/")), expected);
}

}  // namespace
