#include "support/Palette.h"
#include "support/Wait.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/List.h>
#include <tovi/Base/Items/Qt/QtList.h>
#include <tovi/Base/Items/RootItem.h>

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QLineEdit>
#include <QTest>

namespace tovi {
namespace {

class ListRoot : public RootItem {
public:
    ListRoot() : RootItem("tovi::ListRoot::ListRoot", EItemType::Toolbar, nullptr) { }

protected:
    void onDisconnectFromMyQtItem() override { }
};

class ListPopupTest : public ::testing::Test {
protected:
    ListPopupTest()
    {
        plix::OwnerPtr<AppearanceSetting> appearance
            = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::PanelNameValuePairs);
        root.setAppearanceSetting(appearance);
        window.resize(300, 200);
    }
    ~ListPopupTest() override { list.disconnectFromQtItem(); }

    QtList* show()
    {
        auto* view = new QtList(&list);
        view->setParent(&window);
        view->move(10, 10);
        window.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        return view;
    }

    test::ScopedPalette palette {ETheme::Light};
    ListRoot root;
    List list {&root};
    QWidget window;
};

TEST_F(ListPopupTest, ThePopupIsAsWideAsTheWidestCaption)
{
    // The Chinese caption has fewer characters and more pixels.
    list.AddItem(plix::makeOwner<Info>(L"iiiiiiiiii"));
    list.AddItem(plix::makeOwner<Info>(L"属性网格属性网格"));
    QtList* view = show();
    view->setFixedWidth(40);
    view->showPopup();
    TOVI_WAIT_FOR(view->view()->isVisible());
    const int widest = view->fontMetrics().boundingRect(QStringLiteral("属性网格属性网格")).width();
    EXPECT_EQ(widest, view->view()->width());
    view->hidePopup();
}

TEST_F(ListPopupTest, AClickIntoTheDisplayTextOpensThePopup)
{
    list.AddItem(plix::makeOwner<Info>(L"A"));
    list.AddItem(plix::makeOwner<Info>(L"B"));
    list.setDisplayText(L"2 chosen");
    QtList* view = show();
    ASSERT_NE(nullptr, view->lineEdit());
    QTest::mouseClick(view->lineEdit(), Qt::LeftButton);
    TOVI_WAIT_FOR(view->view()->isVisible());
    view->hidePopup();
    TOVI_WAIT_FOR(!view->view()->isVisible());
    QTest::mouseClick(view->lineEdit(), Qt::LeftButton);
    // The popup opens again after it closed by itself.
    TOVI_WAIT_FOR(view->view()->isVisible());
    view->hidePopup();
}

}  // namespace
}  // namespace tovi
