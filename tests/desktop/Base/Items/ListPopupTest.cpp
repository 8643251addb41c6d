#include "support/Palette.h"
#include "support/RealInput.h"
#include "support/Wait.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/IItemEventHandler.h>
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

/// Clicks with the real pointer at `local` in `widget`, once the pointer is seen over it: the
/// window manager may still be placing the window.
void clickInto(QWidget* widget, const QPoint& local)
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        test::input::moveTo(widget->mapToGlobal(local));
        if (QTest::qWaitFor([&] { return widget->underMouse(); }, 400))
            break;
    }
    test::input::pointer({QStringLiteral("click"), QStringLiteral("1")});
}

TEST_F(ListPopupTest, AClickIntoTheDisplayTextOpensThePopup)
{
    list.AddItem(plix::makeOwner<Info>(L"A"));
    list.AddItem(plix::makeOwner<Info>(L"B"));
    list.setDisplayText(L"2 chosen");
    QtList* view = show();
    view->setFixedWidth(160);
    QLineEdit* shown = view->lineEdit();
    ASSERT_NE(nullptr, shown);
    // The release of the click lands on the popup that its press opened, and leaves it open.
    clickInto(shown, QPoint(shown->width() / 4, shown->height() / 2));
    TOVI_WAIT_FOR(view->view()->isVisible());
    view->hidePopup();
    TOVI_WAIT_FOR(!view->view()->isVisible());
    // Elsewhere in the field, or the second click would make a double click.
    clickInto(shown, QPoint(shown->width() * 3 / 4, shown->height() / 2));
    // The popup opens again after it closed by itself.
    TOVI_WAIT_FOR(view->view()->isVisible());
    view->hidePopup();
}

TEST_F(ListPopupTest, APickKeepsTheDisplayTextInPlaceOfTheEntry)
{
    struct Picks : IItemEventHandler {
        std::vector<int> indexes;
        void onCurrentIndexChanged(List*, int index) override { indexes.push_back(index); }
    } picks;
    root.setEventHandler(&picks);
    for (const wchar_t* caption : {L"A", L"B", L"C"})
        list.AddItem(plix::makeOwner<Info>(caption));
    list.setDisplayText(L"2 chosen");
    QtList* view = show();
    QLineEdit* shown = view->lineEdit();
    ASSERT_NE(nullptr, shown);

    // The entry that is current already, then another one.
    for (const int row : {0, 2}) {
        clickInto(shown, shown->rect().center());
        QAbstractItemView* popup = view->view();
        TOVI_WAIT_OR_STOP(popup->isVisible());
        clickInto(popup->viewport(), popup->visualRect(popup->model()->index(row, 0)).center());
        TOVI_WAIT_OR_STOP(!popup->isVisible());
        EXPECT_EQ(row, list.GetSelectedIndex());
        EXPECT_EQ(QStringLiteral("2 chosen"), shown->text()) << "after a pick of row " << row;
        EXPECT_EQ(L"2 chosen", list.Text());
    }
    EXPECT_EQ(std::vector<int>({2}), picks.indexes);
    root.setEventHandler(nullptr);
}

}  // namespace
}  // namespace tovi
