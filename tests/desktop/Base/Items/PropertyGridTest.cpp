/*
 * Builds a property grid with a row of each kind under test, shows it in a window and works it
 * with real keys and clicks. Input goes from the row's widget to its item and on to the control
 * subscribed to that item, which calls a handler that records the call. The tests compare these
 * records with the item's text or index and with what the widget shows. Input arrives
 * asynchronously, so a test waits for each effect before it takes the next step.
 */
#include "RealInput.h"
#include "support/Palette.h"
#include "support/Wait.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/InputControls/CheckControl.h>
#include <tovi/Base/InputControls/CheckGroupControl.h>
#include <tovi/Base/InputControls/ListControl.h>
#include <tovi/Base/InputControls/TextControl.h>
#include <tovi/Base/Items/Check.h>
#include <tovi/Base/Items/CheckGroup.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/List.h>
#include <tovi/Base/Items/NameValuePairs.h>
#include <tovi/Base/Items/Qt/QtCheck.h>
#include <tovi/Base/Items/Qt/QtList.h>
#include <tovi/Base/Items/Qt/QtNameValuePairs.h>
#include <tovi/Base/Items/Qt/QtText.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Items/WidgetAgent.h>

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace tovi {
namespace {

/// The value behind the grid's text: a length in millimetres that must be a positive number.
struct Length : ITextControlHandler, ITextControlObserver {
    std::vector<std::wstring> commits;
    // Mutable because validation is a const call, yet has to be recorded.
    mutable std::vector<std::wstring> validated;
    void onTextChanged(const std::wstring& text) override { commits.push_back(text); }
    bool onValidateText(const std::wstring& text, std::wstring* message) const override
    {
        // Recorded before the verdict, so rejected texts are listed too. "2750" passes; "-5" is a
        // number but not above 0, and a text that is no number fails on the flag. The message is
        // written on rejection alone.
        validated.push_back(text);
        bool number = false;
        const double value = QString::fromStdWString(text).toDouble(&number);
        if (number && value > 0)
            return true;
        *message = L"Enter a positive length";
        return false;
    }
};

// One object serves the check, the list and the group of buttons. Each kind of call goes into a
// vector of its own, so the tests can tell which control reported.
struct Choices : ICheckControlHandler, IListControlHandler, ICheckGroupControlHandler {
    std::vector<bool> snaps;
    std::vector<int> units;
    std::vector<std::pair<int, bool>> modes;
    void onCheckStateChanged(bool checked) override { snaps.push_back(checked); }
    int onGetCurrentIndex() const override { return 0; }
    void onCurrentIndexChanged(int index) override { units.push_back(index); }
    std::pair<int, bool> onGetCheckState() override { return {0, false}; }
    void onCheckStatusChanged(int index, bool checked) override { modes.emplace_back(index, checked); }
};

class PropertyGridTest : public ::testing::Test {
protected:
    PropertyGridTest()
    {
        plix::OwnerPtr<AppearanceSetting> appearance
            = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::PanelNameValuePairs);
        toolbar.setAppearanceSetting(appearance);
        toolbar.setEventHandler(&events);
        grid = toolbar.addNameValuePairs();

        text = grid->addText(plix::makeOwner<Info>(L"Wall height"));
        text->setSuffix(L"mm");
        // The starting text is in place before the control subscribes, so it is not an edit for
        // the control to report.
        text->setText(L"3000", false);
        lengthControl.setObserver(&length);
        lengthControl.subscribe(text);

        snap = grid->addCheck(plix::makeOwner<Info>(L"Snap"));
        snapControl.subscribe(snap);

        mode = grid->addCheckGroup(plix::makeOwner<Info>(L"Mode"));
        for (const wchar_t* caption : {L"Line", L"Arc"})
            mode->AddItem(plix::makeOwner<Info>(caption));
        mode->SetExclusive(true);
        // "Line" is chosen before the control subscribes. A later click on "Arc" is then the first
        // change the handler has to hear about.
        mode->SetSelectedIndex(0, false);
        modeControl.subscribe(mode);

        unit = grid->addList(plix::makeOwner<Info>(L"Unit"));
        for (const wchar_t* caption : {L"mm", L"cm", L"m"})
            unit->AddItem(plix::makeOwner<Info>(caption));
        unitControl.subscribe(unit);

        // A plain Qt button made without a parent; the agent brings it into the grid as a row. It
        // also serves the tests as a place to click that takes the focus from the text field.
        foreign = new QPushButton(QStringLiteral("Pick…"));
        WidgetAgent* agent = grid->addWidgetAgent(plix::makeOwner<Info>(L"Material"));
        agent->setQtWidget(foreign);

        NameValuePairBlock* block = grid->addNameValuePairBlock(plix::makeOwner<Info>(L"Display"), true);
        block->addCheck(plix::makeOwner<Info>(L"Show hatch"));

        // The view is built once all rows are there. As a child of the window it is deleted with
        // the window, so the fixture does not delete it.
        view = new QtNameValuePairs(grid);
        view->setParent(&window);
        view->setFixedWidth(360);
        view->move(10, 10);
        window.resize(400, 400);
        window.show();
        // The ASSERT macros cannot be used in a constructor, so a window that fails to appear is
        // noted and the test still runs.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
        grid->dumpContents();
    }

    // This body runs before any member is destroyed, so the text and the toolbar can still be
    // reached. The balloon is shared with other tests and must not stay open for them.
    ~PropertyGridTest() override
    {
        Balloon::get()->hide();
        lengthControl.unsubscribe(text);
        toolbar.disconnectFromQtItem();
    }

    // Asks the item anew on each call, so no old widget is kept; null while the text has no
    // widget.
    QLineEdit* lengthField() const { return text->qtItem() ? text->qtItem()->lineEditCell() : nullptr; }

    // What the controls are made from; the controls take the entries over.
    std::vector<plix::OwnerPtr<Info>> unitEntries;
    plix::OwnerPtr<Info> unitInfo = plix::makeOwner<Info>(L"Unit");
    plix::OwnerPtr<Info> modeInfo = plix::makeOwner<Info>(L"Mode");
    std::vector<plix::OwnerPtr<Info>> modeEntries;

    test::ScopedPalette palette {ETheme::Light};
    // The handlers are declared before the controls that hold their addresses, and so outlive
    // them.
    Length length;
    Choices choices;
    TextControl lengthControl {&length, false, plix::makeOwner<Info>(L"Wall height")};
    CheckControl snapControl {&choices, plix::makeOwner<Info>(L"Snap")};
    ListControl unitControl {&choices, false, unitEntries, unitInfo};
    CheckGroupControl modeControl {
        &choices, ECheckGroupStyle::RadioButtons, modeInfo, modeEntries, {true, false}, ECheckGroupDirection::Vertical};
    IItemEventHandler events;
    Toolbar toolbar {plix::UniqueString::Find("PropertyGridTest")};
    NameValuePairs* grid = nullptr;
    Text* text = nullptr;
    Check* snap = nullptr;
    CheckGroup* mode = nullptr;
    List* unit = nullptr;
    QPushButton* foreign = nullptr;
    QWidget window;
    QtNameValuePairs* view = nullptr;
};

TEST_F(PropertyGridTest, EveryKindOfRowIsShown)
{
    ASSERT_NE(nullptr, lengthField());
    EXPECT_EQ(QStringLiteral("3000"), lengthField()->text());
    // The unit is a label inside the line edit and not part of its text, which is why the field
    // reads "3000" and not "3000 mm".
    auto* suffix = lengthField()->findChild<QLabel*>();
    ASSERT_NE(nullptr, suffix);
    EXPECT_EQ(QStringLiteral("mm"), suffix->text());
    EXPECT_TRUE(snap->qtItem() && snap->qtItem()->isVisible());
    EXPECT_EQ(2, view->findChildren<QRadioButton*>().size());
    EXPECT_TRUE(unit->qtItem() && unit->qtItem()->isVisible());
    EXPECT_TRUE(foreign->isVisible());
    EXPECT_TRUE(view->isAncestorOf(foreign));
    EXPECT_EQ(1, view->findChildren<QtNameValuePairBlock*>().size());
}

TEST_F(PropertyGridTest, ReturnCommitsOnce)
{
    ASSERT_TRUE(test::xdo(QStringLiteral("mousemove %1 click --repeat 3 1").arg(test::centreOf(lengthField()))));
    TOVI_WAIT_FOR(lengthField()->hasFocus());
    // Selecting everything first makes the typed digits replace "3000" instead of being added to
    // it.
    ASSERT_TRUE(test::xdo(QStringLiteral("key ctrl+a type 2750")));
    ASSERT_TRUE(test::xdo(QStringLiteral("key Return")));
    // The whole list is compared, so a second commit arriving at once would not pass as success.
    TOVI_WAIT_FOR((length.commits) == (std::vector<std::wstring>({L"2750"})));
    EXPECT_EQ(L"2750", text->text());
    // Leaving the field finishes the edit again; the same text is not committed twice. The check
    // box takes no focus: the click that leaves the field goes to a button that does.
    QWidget* box = snap->qtItem();
    // The click goes 8 pixels in from the left edge, where the box is, because the widget may be
    // wider than its box. The recorded check state proves that it arrived.
    ASSERT_TRUE(
        test::xdo(QStringLiteral("mousemove %1 click 1").arg(test::screenPoint(box, QPoint(8, box->height() / 2)))));
    TOVI_WAIT_FOR((choices.snaps) == (std::vector<bool>({true})));
    ASSERT_TRUE(test::xdo(QStringLiteral("mousemove %1 click 1").arg(test::centreOf(foreign))));
    TOVI_WAIT_FOR(!lengthField()->hasFocus());
    EXPECT_EQ(1u, length.commits.size());
    EXPECT_EQ(length.validated, std::vector<std::wstring> {L"2750"}) << "nor validated twice";
}

TEST_F(PropertyGridTest, ARejectedValueShowsItsMessageAndTheOldTextReturns)
{
    ASSERT_TRUE(test::xdo(QStringLiteral("mousemove %1 click --repeat 3 1").arg(test::centreOf(lengthField()))));
    TOVI_WAIT_FOR(lengthField()->hasFocus());
    // The minus is sent as a key of its own, which gives the text "-5": a number, but not a
    // positive one.
    ASSERT_TRUE(test::xdo(QStringLiteral("key ctrl+a key minus type 5")));
    ASSERT_TRUE(test::xdo(QStringLiteral("key Return")));
    TOVI_WAIT_FOR(Balloon::get()->qtBalloon() != nullptr);
    EXPECT_EQ(L"Enter a positive length", Balloon::get()->caption());
    // The field returns to the last accepted text, and the item never took over the rejected one.
    TOVI_WAIT_FOR((lengthField()->text()) == (QStringLiteral("3000")));
    EXPECT_EQ(L"3000", text->text());
    EXPECT_TRUE(length.commits.empty());
}

TEST_F(PropertyGridTest, EscapeTakesTheEditBackAndLeavingTheFieldThenHandsNothingIn)
{
    ASSERT_TRUE(test::xdo(QStringLiteral("mousemove %1 click --repeat 3 1").arg(test::centreOf(lengthField()))));
    TOVI_WAIT_FOR(lengthField()->hasFocus());
    ASSERT_TRUE(test::xdo(QStringLiteral("key ctrl+a type 2750")));
    // The typed text must have arrived before Escape is sent, or a field that was never edited
    // would pass the next wait.
    TOVI_WAIT_FOR(lengthField()->text() == QStringLiteral("2750"));
    ASSERT_TRUE(test::xdo(QStringLiteral("key Escape")));
    TOVI_WAIT_FOR(lengthField()->text() == QStringLiteral("3000"));
    // Losing the focus finishes an edit too. After Escape there is none left, so the old text
    // stays and nothing is committed.
    ASSERT_TRUE(test::xdo(QStringLiteral("mousemove %1 click 1").arg(test::centreOf(foreign))));
    TOVI_WAIT_FOR(!lengthField()->hasFocus());
    EXPECT_EQ(L"3000", text->text());
    EXPECT_TRUE(length.commits.empty());
}

TEST_F(PropertyGridTest, ChoicesReachTheirControls)
{
    // value(1) gives null when there are fewer than two buttons, which the assertion catches;
    // indexing would be undefined there.
    QRadioButton* arc = view->findChildren<QRadioButton*>().value(1);
    ASSERT_NE(nullptr, arc);
    ASSERT_TRUE(test::xdo(QStringLiteral("mousemove %1 click 1").arg(test::centreOf(arc))));
    // Exactly one report is expected, for "Arc" being checked. "Line" is cleared by the same
    // click, but that must not be reported as well.
    TOVI_WAIT_FOR((choices.modes) == ((std::vector<std::pair<int, bool>>({{1, true}}))));
    EXPECT_EQ(1, mode->GetSelectedIndex());

    auto* block = view->findChild<QtNameValuePairBlock*>();
    ASSERT_NE(nullptr, block);
    // The height is taken while the block is open. Afterwards the view must be lower, so hiding
    // the panel and leaving its space empty would not be enough.
    const int expanded = view->height();
    auto* arrow = block->title()->findChild<QPushButton*>();
    ASSERT_TRUE(test::xdo(QStringLiteral("mousemove %1 click 1").arg(test::centreOf(arrow))));
    TOVI_WAIT_FOR(block->panel()->isHidden());
    EXPECT_LT(view->height(), expanded);
}

}  // namespace
}  // namespace tovi
