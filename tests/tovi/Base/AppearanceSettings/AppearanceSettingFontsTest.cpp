#include "support/Diagnostics.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>

using tovi::AppearanceSetting;

namespace {

/// The compiled-in UI font, registered once, and the font families as they were before the test.
class FontFamilies : public ::testing::Test {
protected:
    static int uiFont()
    {
        static const int id = QFontDatabase::addApplicationFont(QStringLiteral(":/Fonts/wqy-microhei.ttc"));
        return id;
    }
    std::wstring family() const { return QFontDatabase::applicationFontFamilies(uiFont()).value(0).toStdWString(); }

    void TearDown() override
    {
        AppearanceSetting::s_fontFamily = m_savedFamilies;
        QApplication::setFont(m_savedFont);
    }

    const std::wstring m_savedFamilies = AppearanceSetting::s_fontFamily;
    const QFont m_savedFont = QApplication::font();
};

TEST_F(FontFamilies, AddsAFamilyOnceAfterTheOthersAndAppliesTheList)
{
    ASSERT_NE(uiFont(), -1);
    // Another test or the work bench may have added the family already; start from the default list.
    AppearanceSetting::s_fontFamily = AppearanceSetting::s_defaultFontFamily;
    const std::wstring before = AppearanceSetting::s_fontFamily;
    AppearanceSetting::addFontFamilyId(uiFont());
    EXPECT_EQ(AppearanceSetting::s_fontFamily, before + L"," + family());
    AppearanceSetting::addFontFamilyId(uiFont());
    EXPECT_EQ(AppearanceSetting::s_fontFamily, before + L"," + family());
    AppearanceSetting::addFontFamilyId(-1);
    EXPECT_EQ(AppearanceSetting::s_fontFamily, before + L"," + family());

    // The default family is not installed here, so the whole list is the application's family.
    ASSERT_FALSE(QFontDatabase().families().contains(QString::fromStdWString(AppearanceSetting::s_defaultFontFamily)));
    EXPECT_EQ(QApplication::font().family().toStdWString(), AppearanceSetting::s_fontFamily);
}

TEST_F(FontFamilies, SettingAFamilyDropsTheListAndANameInsideAListedOneIsNotAdded)
{
    AppearanceSetting::setFontFamilyId(uiFont());
    EXPECT_EQ(AppearanceSetting::s_fontFamily, family());

    AppearanceSetting::s_fontFamily = family() + L" Bold";
    AppearanceSetting::addFontFamilyId(uiFont());
    EXPECT_EQ(AppearanceSetting::s_fontFamily, family() + L" Bold");
}

}  // namespace
