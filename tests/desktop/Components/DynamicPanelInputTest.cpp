/*
 * Fills a property panel with value inputs and edits its rows through real X input, to see that an
 * edit reaches its input and is announced once. The fixture builds a layout tree in a window, puts
 * the panel in it and hands over a ValueInputSet; the test then finds the row items by position
 * and clicks their Qt widgets. ValueInputChanges collects the announcements, and its growing count
 * is what the test waits on after an edit. The steps build on each other, so the expected counts
 * hold only in this order.
 */
#include "support/ButtonViews.h"
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "support/RealInput.h"
#include "support/ValueInputChanges.h"
#include "support/Wait.h"
#include "tovi/Base/Layout/LayoutFixture.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Button/CheckListButton.h>
#include <tovi/Base/Items/Check.h>
#include <tovi/Base/Items/CheckGroup.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/List.h>
#include <tovi/Base/Items/NameValuePair.h>
#include <tovi/Base/Items/NameValuePairs.h>
#include <tovi/Base/Items/Qt/QtButton/QtToolButton.h>
#include <tovi/Base/Items/Qt/QtCheck.h>
#include <tovi/Base/Items/Qt/QtCheckGroup.h>
#include <tovi/Base/Items/Qt/QtDropDownBoard.h>
#include <tovi/Base/Items/Qt/QtList.h>
#include <tovi/Base/Items/Qt/QtNameValuePairs.h>
#include <tovi/Base/Items/Qt/QtText.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/ValueInput/BoolValueInput.h>
#include <tovi/Base/ValueInput/BoolValueInputGroup.h>
#include <tovi/Base/ValueInput/CheckListValueInput.h>
#include <tovi/Base/ValueInput/ListValueInput.h>
#include <tovi/Base/ValueInput/TextValueInput.h>
#include <tovi/Base/ValueInput/ValueInputGroup.h>
#include <tovi/Base/ValueInput/WidgetAgentValueInput.h>
#include <tovi/Components/DynamicPanel.h>

#include <plix/UniqueString.h>

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace tovi::test {
namespace {

// Callers receive the caption as an owned Info, which they pass on to an input or to a list of
// entries.
plix::OwnerPtr<Info> named(const wchar_t* caption)
{
    return plix::makeOwner<Info>(caption);
}

std::vector<plix::OwnerPtr<Info>> entries(std::initializer_list<const wchar_t*> captions)
{
    std::vector<plix::OwnerPtr<Info>> list;
    for (const wchar_t* caption : captions)
        list.push_back(named(caption));
    return list;
}

/// Hands `owner` to `set` and answers the input it held.
template<class T> T* add(ValueInputGroup& set, plix::OwnerPtr<T> owner)
{
    // The raw pointer is read before release() empties the owner. From then on the set holds the
    // input, and the pointer returned here is for looking at it.
    T* input = owner.get();
    plix::OwnerPtr<ValueInputBase> base(owner.release());
    set.add(base);
    return input;
}

// The centre is computed in screen coordinates at the time of the call, so the widget must already
// be laid out and visible where it is to be clicked.
void clickOn(const QWidget* widget)
{
    input::moveTo(widget->mapToGlobal(widget->rect().center()));
    input::pointer({QStringLiteral("click"), QStringLiteral("1")});
}

/// A property-grid panel in a window of its own, filled with one input of every kind and a
/// collapsible group, as a host fills it.
class DynamicPanelInputTest : public ::testing::Test {
protected:
    DynamicPanelInputTest() : tree(420, 560)
    {
        tolerateDiagnostic("does not support setting window opacity");
        QWidget* window = tree.desktopContent->qtWidget();
        window->resize(420, 560);
        window->move(120, 120);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        // An exposed window can still be moved by the window manager, so the test pauses before it
        // reads the origin that the layout is told about.
        QTest::qWait(200);
        const QPoint origin = window->mapToGlobal(QPoint(0, 0));
        // The layout desktop keeps its own global position, so it is given the place where the
        // window really is.
        tree.desktop->setGlobalPos(origin.x(), origin.y());
        ArrangementArea* column = tree.desktop->addArrangementArea(ELayoutPattern::Column);
        column->addArrangementArea(ELayoutPattern::Fill)->setArrangementAreaContent(&panel);
        // The areas are submitted before the inputs exist; the panel gets its rows later, from
        // setValueInputSet().
        tree.desktop->submit();

        auto nameInfo = named(L"Name");
        name = add(set, plix::makeOwner<TextValueInput>(1, L"Hall", false, nameInfo, L""));
        auto gridInfo = named(L"Grid");
        grid = add(set, plix::makeOwner<BoolValueInput>(2, false, gridInfo));
        auto widths = entries({L"8 cm", L"12 cm", L"20 cm"});
        auto widthInfo = named(L"Width");
        width = add(set, plix::makeOwner<ListValueInput>(3, widths, 0, false, widthInfo));
        auto lines = entries({L"Solid", L"Dashed"});
        auto lineInfo = named(L"Line");
        line = add(set, plix::makeOwner<BoolValueInputGroup>(4, 0, lines, ECheckGroupStyle::RadioButtons, lineInfo));
        auto displayTitle = named(L"Display");
        auto display = plix::makeOwner<ValueInputGroup>(5, displayTitle);
        auto option = plix::makeOwner<CheckListValueInputOption>();
        // Without a select-all entry the board holds just Walls and Doors, so position 1 on it is
        // Doors.
        option->selectAllEnabled = false;
        layers = add(*display,
            plix::makeOwner<CheckListValueInput>(
                6, named(L"Layers"), entries({L"Walls", L"Doors"}), std::vector<bool> {true, true}, option));
        // A plain Qt widget supplied by the host. It stands in the Display group, so its
        // visibility later tells whether that group is open or folded.
        foreign = new QPushButton(QStringLiteral("Pick"));
        auto pickInfo = named(L"Material");
        add(*display, plix::makeOwner<WidgetAgentValueInput>(7, foreign, pickInfo, true));
        // Moving display gives the group to the set, so the pointers to its inputs had to be taken
        // before this line.
        add(set, std::move(display));
        panel.setValueInputSet(&set);
        QCoreApplication::processEvents();
    }
    ~DynamicPanelInputTest() override
    {
        // A test that stops between press and release would leave the button down on the X server,
        // where the next test would inherit it.
        input::pointer({QStringLiteral("mouseup"), QStringLiteral("1")});
        // The panel is declared after the tree and so is destroyed before it. The area lets go of
        // the panel here, while both still exist.
        if (ArrangementArea* area = panel.arrangementArea())
            area->disconnectFromArrangementAreaContent();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The panel was made with EItemType::NameValuePairs, and the grid is the first content of its
    // toolbar. front() needs a toolbar that has contents.
    NameValuePairs* gridItem() const { return itemCast<NameValuePairs>(panel.rawToolbar()->rawContents().front()); }
    template<class T> T* valueAt(NameValuePairGroup& group, std::size_t index) const
    {
        // Answers null when the entry is not a plain row, such as the collapsible block at
        // position 4, or when its value is of another type than T.
        auto* row = itemCast<NameValuePair>(group.rawContents().at(index));
        return row ? itemCast<T>(row->value()) : nullptr;
    }
    // Turns pointers to different input types into one vector of base pointers, which can be
    // compared directly with what changes recorded.
    std::vector<ValueInputBase*> announced(std::initializer_list<ValueInputBase*> inputs) const { return inputs; }

    ScopedPalette palette {ETheme::Light};
    LayoutTree tree;
    DynamicPanel panel {
        L"DpInput", plix::UniqueString::Find("DpInput", true), L"Properties", EItemType::NameValuePairs};
    ValueInputSet set;
    TextValueInput* name = nullptr;
    BoolValueInput* grid = nullptr;
    ListValueInput* width = nullptr;
    BoolValueInputGroup* line = nullptr;
    CheckListValueInput* layers = nullptr;
    QPushButton* foreign = nullptr;
    ValueInputChanges changes;
};

TEST_F(DynamicPanelInputTest, EachEditOnARowIsAnnouncedOnceAndAHostValueShowsOnItsRow)
{
    NameValuePairs* rows = gridItem();
    ASSERT_NE(rows, nullptr);
    // Four inputs of the set itself and the Display group, which counts as one entry although it
    // holds two inputs.
    ASSERT_EQ(rows->rawContents().size(), 5u);
    EXPECT_TRUE(foreign->isVisible());

    // A text: typed and committed with Return, then left.
    auto* text = valueAt<Text>(*rows, 0);
    ASSERT_TRUE(text && text->qtItem() && text->qtItem()->lineEditCell());
    QLineEdit* field = text->qtItem()->lineEditCell();
    clickOn(field);
    TOVI_WAIT_OR_STOP(field->hasFocus());
    // Selecting the old text first makes the typing replace Hall instead of adding to it.
    input::pointer({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    input::pointer({QStringLiteral("type"), QStringLiteral("Lobby")});
    input::pointer({QStringLiteral("key"), QStringLiteral("Return")});
    // Return alone must produce the announcement; the field still has the focus here.
    TOVI_WAIT_OR_STOP(changes.inputs.size() == 1u);
    EXPECT_EQ(name->value(), L"Lobby");

    // A flag, which also takes the focus from the text without a second report of it.
    auto* check = valueAt<Check>(*rows, 1);
    ASSERT_TRUE(check && check->qtItem());
    QWidget* box = check->qtItem();
    // Aims eight pixels in from the left edge instead of at the centre, which in a wide row could
    // lie beyond the box and its caption.
    input::moveTo(box->mapToGlobal(QPoint(8, box->height() / 2)));
    input::pointer({QStringLiteral("click"), QStringLiteral("1")});
    // Exactly two: a second report of the text, caused by its loss of focus, would make three and
    // stop the test.
    TOVI_WAIT_OR_STOP(changes.inputs.size() == 2u);
    EXPECT_TRUE(grid->value());

    // A list: its popup, then the last entry.
    auto* list = valueAt<List>(*rows, 2);
    QtList* combo = list ? list->qtItem() : nullptr;
    ASSERT_NE(combo, nullptr);
    clickOn(combo);
    TOVI_WAIT_OR_STOP(combo->view()->isVisible());
    QAbstractItemView* popup = combo->view();
    // Row 2 is the last of the three widths, 20 cm, so the input's value becomes the index 2.
    const QRect last = popup->visualRect(popup->model()->index(2, 0));
    input::moveTo(popup->viewport()->mapToGlobal(last.center()));
    input::pointer({QStringLiteral("click"), QStringLiteral("1")});
    TOVI_WAIT_OR_STOP(changes.inputs.size() == 3u);
    EXPECT_EQ(width->value(), 2);

    // A radio button of the exclusive group.
    auto* radios = valueAt<CheckGroup>(*rows, 3);
    ASSERT_TRUE(radios && radios->qtItem());
    QList<QRadioButton*> buttons = radios->qtItem()->findChildren<QRadioButton*>();
    ASSERT_EQ(buttons.size(), 2);
    clickOn(buttons[1]);
    TOVI_WAIT_OR_STOP(changes.inputs.size() == 4u);
    // The group reports the index that changed and its new state: Dashed is entry 1 and is now on.
    EXPECT_EQ(line->value(), std::make_pair(1, true));

    // The check list in the group reports once, when its board closes.
    auto* block = itemCast<NameValuePairBlock>(rows->rawContents()[4]);
    ASSERT_NE(block, nullptr);
    auto* layersButton = valueAt<CheckListButton>(*block, 0);
    auto* layersView = layersButton ? dynamic_cast<QtToolButton*>(layersButton->getQtItem()) : nullptr;
    ASSERT_NE(layersView, nullptr);
    clickOn(layersView);
    TOVI_WAIT_OR_STOP(layersView->dropDownBoard() && layersView->dropDownBoard()->isVisible());
    // Both layers start ticked, so a click on entry 1 unticks Doors and leaves {true, false}.
    clickOn(layersView->dropDownBoard()->qtItemAt(1)->castQWidget());
    TOVI_WAIT_OR_STOP(layersButton->getCurrentStatus() == (std::vector<bool> {true, false}));
    // The button already shows the new state while the board is open, but the input has not been
    // announced yet, so the count stays at four.
    EXPECT_EQ(changes.inputs.size(), 4u);
    QWidget* window = tree.desktopContent->qtWidget();
    // A click eight pixels inside the window's lower right corner is outside the board and closes
    // it.
    input::moveTo(window->mapToGlobal(QPoint(window->width() - 8, window->height() - 8)));
    input::pointer({QStringLiteral("click"), QStringLiteral("1")});
    TOVI_WAIT_OR_STOP(!layersView->dropDownBoard()->isVisible());
    TOVI_WAIT_OR_STOP(changes.inputs.size() == 5u);
    EXPECT_EQ(layers->value(), (std::vector<bool> {true, false}));
    // Compares identity and order as well as number: each input appears once, in the order in
    // which its row was edited.
    EXPECT_EQ(changes.inputs, announced({name, grid, width, line, layers}));

    // The host's own values show on their rows, each announced once.
    name->setValue(L"Annex");
    width->setValue(1);
    EXPECT_EQ(field->text(), QStringLiteral("Annex"));
    EXPECT_EQ(combo->currentIndex(), 1);
    // Five edits by hand and two values set by the host make seven. No wait is needed, since
    // setValue() has announced them by the time it returns.
    EXPECT_EQ(changes.inputs.size(), 7u);

    // The group folds away under its title.
    auto* blockView = rows->qtItem() ? rows->qtItem()->findChild<QtNameValuePairBlock*>() : nullptr;
    ASSERT_NE(blockView, nullptr);
    auto* arrow = blockView->title()->findChild<QPushButton*>();
    ASSERT_NE(arrow, nullptr);
    clickOn(arrow);
    // Folding hides the group's panel, and with it the host's button that was visible at the
    // start.
    TOVI_WAIT_OR_STOP(blockView->panel()->isHidden());
    EXPECT_FALSE(foreign->isVisible());
}

}  // namespace
}  // namespace tovi::test
