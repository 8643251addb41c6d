#include <tovi/Base/Items/Qt/ShowMoreDropDownMenuItem.h>

#include <gtest/gtest.h>

#include <QFont>

using tovi::ShowMoreDropDownMenuItem;

namespace {

TEST(ShowMoreDropDownMenuItem, ShowsItsCaptionAsPlainTextAndLightsUnderTheMouse)
{
    QWidget menu;
    ShowMoreDropDownMenuItem row(&menu);
    EXPECT_EQ(row.minimumSize(), QSize(85, 24));
    row.setContent(QStringLiteral(":/images/Arrow/CheckBox/16x16"), QStringLiteral("<b>Site</b>"), QFont(), false);
    EXPECT_EQ(row.text(), QStringLiteral("<b>Site</b>"));
    auto* icon = row.findChild<QWidget*>(QStringLiteral("itemCheckedIcon"));
    ASSERT_TRUE(icon);
    EXPECT_TRUE(icon->styleSheet().isEmpty());
    auto* label = row.findChild<QLabel*>(QStringLiteral("itemText"));
    ASSERT_TRUE(label);
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    row.setContent(QStringLiteral(":/images/Arrow/CheckBox/16x16"), QStringLiteral("Site"), QFont(), true);
    EXPECT_TRUE(icon->styleSheet().contains(QStringLiteral("url(:/images/Arrow/CheckBox/16x16)")));
    row.setContent(QStringLiteral(":/images/Arrow/CheckBox/16x16"), QStringLiteral("Site"), QFont(), false);
    EXPECT_TRUE(icon->styleSheet().isEmpty()) << "a row set up again without the mark shows none";

    auto* face = row.findChild<QWidget*>(QStringLiteral("itemWidget"));
    ASSERT_TRUE(face);
    EXPECT_TRUE(face->styleSheet().isEmpty());
    row.setHovered(true);
    EXPECT_TRUE(face->property("hovered").toBool());
    EXPECT_TRUE(face->styleSheet().contains(QStringLiteral("#d9dde4")));
    row.setHovered(false);
    EXPECT_FALSE(face->property("hovered").toBool());
    EXPECT_TRUE(row.ShouldIgnoreRecord());
}

}  // namespace
