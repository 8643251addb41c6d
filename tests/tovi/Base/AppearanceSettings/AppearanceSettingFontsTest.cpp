#include "support/Diagnostics.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontDatabase>

using tovi::AppearanceSetting;

namespace {

/// The compiled-in UI font, registered once, and the font families as they were before the test.
/// The tests choose the default family themselves, so that both branches of applying the list run
/// whichever fonts the machine has.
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
        AppearanceSetting::s_defaultFontFamily = m_savedDefault;
        AppearanceSetting::s_fontFamily = m_savedFamilies;
        QApplication::setFont(m_savedFont);
    }

    /// A family no machine has, as the default: the whole list becomes the application's family.
    static std::wstring absentFamily() { return L"Tovi Absent Test Family"; }

    const std::wstring m_savedDefault = AppearanceSetting::s_defaultFontFamily;
    const std::wstring m_savedFamilies = AppearanceSetting::s_fontFamily;
    const QFont m_savedFont = QApplication::font();
};

TEST_F(FontFamilies, AddsAFamilyOnceAfterTheOthersAndAppliesTheList)
{
    ASSERT_NE(uiFont(), -1);
    AppearanceSetting::s_defaultFontFamily = absentFamily();
    AppearanceSetting::s_fontFamily = absentFamily();
    const std::wstring before = AppearanceSetting::s_fontFamily;
    AppearanceSetting::addFontFamilyId(uiFont());
    EXPECT_EQ(AppearanceSetting::s_fontFamily, before + L"," + family());
    AppearanceSetting::addFontFamilyId(uiFont());
    EXPECT_EQ(AppearanceSetting::s_fontFamily, before + L"," + family());
    AppearanceSetting::addFontFamilyId(-1);
    EXPECT_EQ(AppearanceSetting::s_fontFamily, before + L"," + family());

    ASSERT_FALSE(QFontDatabase().families().contains(QString::fromStdWString(absentFamily())));
    EXPECT_EQ(QApplication::font().family().toStdWString(), absentFamily() + L"," + family());
}

TEST_F(FontFamilies, AnInstalledDefaultFamilyStaysTheApplicationFontWhateverIsAdded)
{
    ASSERT_NE(uiFont(), -1);
    // The registered UI font is installed, so as the default it wins over the list.
    AppearanceSetting::s_defaultFontFamily = family();
    AppearanceSetting::s_fontFamily = absentFamily();
    QFont elsewhere = QApplication::font();
    elsewhere.setFamily(QString::fromStdWString(absentFamily()));
    QApplication::setFont(elsewhere);

    AppearanceSetting::addFontFamilyId(uiFont());
    EXPECT_EQ(AppearanceSetting::s_fontFamily, absentFamily() + L"," + family());
    EXPECT_EQ(QApplication::font().family().toStdWString(), family());

    AppearanceSetting::setFontFamilyId(uiFont());
    EXPECT_EQ(QApplication::font().family().toStdWString(), family());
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
