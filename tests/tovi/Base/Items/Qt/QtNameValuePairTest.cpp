/*
 * Checks the width that a name-value row takes: its name plus its value, or the minimum width of
 * the list when the name is empty. The fixture adds the row through a block, gives it a view and
 * refreshes that view before it is measured. The expected widths are computed from the toolbar's
 * own appearance settings, so they follow the style.
 */
#include "ViewFixture.h"

#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/List.h>
#include <tovi/Base/Items/NameValuePair.h>
#include <tovi/Base/Items/Qt/QtNameValuePair.h>
#include <tovi/Base/Items/Qt/QtText.h>

namespace tovi {
namespace {

class QtNameValuePairTest : public test::ViewFixture {
protected:
    QtNameValuePairTest() : ViewFixture(AppearanceSetting::EStyle::PanelNameValuePairs) { }

    /// The view of a row standalone in a block, as the block view makes it.
    QtNameValuePair* show(const wchar_t* caption, EItemType kind)
    {
        // The block returns the value item; the row that the view needs is its parent.
        Item* value = block->addNameValuePair(plix::makeOwner<Info>(caption), kind, false);
        auto* view = place(new QtNameValuePair(itemCast<NameValuePair>(value->parent())));
        view->refresh(QtItem::eInfo);
        return view;
    }

    // Measures one wide character in the style's font at 12 pixels, so the expectation holds for
    // whatever font the machine supplies.
    static int characterWidth()
    {
        QFont font(QString::fromStdWString(AppearanceSetting::s_fontFamily));
        font.setPixelSize(12);
        return QFontMetrics(font).horizontalAdvance(QChar(0x5B57));
    }

    Block* block = toolbar.addBlock();
};

TEST_F(QtNameValuePairTest, ARowIsAsWideAsItsNameAndItsValue)
{
    const ButtonAppearanceSetting& buttons
        = *static_cast<const AppearanceSetting&>(*toolbar.appearanceSetting()).buttonAppearanceSetting();
    const int valueWidth = buttons.padding().left + buttons.padding().right + buttons.iconWidthPixel();
    QtNameValuePair* view = show(L"墙体高度", EItemType::Text);
    // The name has four characters. With an advance of 12 pixels they take 4 * 12 + 4 = 52, and
    // the value's width is added to that.
    EXPECT_EQ(4 * characterWidth() + 4 + valueWidth, view->width());
}

TEST_F(QtNameValuePairTest, ARowWithoutNameIsAsWideAsItsList)
{
    const ListAppearanceSetting& list
        = *static_cast<const AppearanceSetting&>(*toolbar.appearanceSetting()).listAppearanceSetting();
    QtNameValuePair* view = show(L"", EItemType::List);
    EXPECT_EQ(list.minimumWidth, view->width());
    // The view of the empty name is still created, but hidden, so it adds nothing to the width.
    EXPECT_TRUE(view->findChild<QtText*>()->isHidden());
}

}  // namespace
}  // namespace tovi
