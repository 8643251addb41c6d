/*
 * Works a property grid with real clicks and keys, in a panel that shares its window with a
 * neighbouring area. The fixture fills one set of value inputs with a name, a list and a group
 * holding a check and a slider, and the panel builds its rows from that set. The tests reach the
 * row widgets through group() and the grid around it. One compares layout() before and after
 * folding the group, the other walks the keyboard focus down the rows and back up.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"
#include "support/RealInput.h"
#include "support/Wait.h"
#include "tovi/Base/Layout/LayoutFixture.h"

#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/NameValuePairs.h>
#include <tovi/Base/Items/Qt/QtNameValuePairs.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/ValueInput/BoolValueInput.h>
#include <tovi/Base/ValueInput/ListValueInput.h>
#include <tovi/Base/ValueInput/TextValueInput.h>
#include <tovi/Base/ValueInput/ValueInputGroup.h>
#include <tovi/Base/ValueInput/WidgetAgentValueInput.h>
#include <tovi/Components/DynamicPanel.h>

#include <plix/UniqueString.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTest>

namespace tovi::test {
namespace {

plix::OwnerPtr<Info> named(const wchar_t* caption)
{
    return plix::makeOwner<Info>(caption);
}

// Turns the owner of a particular input into an owner of its base type, which is what the set's
// add() is given. release() lets go of the pointer as the base owner takes it, so two owners never
// hold the same input.
template<class T> void add(ValueInputGroup& set, plix::OwnerPtr<T> owner)
{
    plix::OwnerPtr<ValueInputBase> base(owner.release());
    set.add(base);
}

// The click carries no position and happens wherever the cursor is, so the move has to come first.
void clickAt(const QPoint& point)
{
    input::moveTo(point);
    input::pointer({QStringLiteral("click"), QStringLiteral("1")});
}

/// A property-grid panel under a neighbour in one column of a window, as a host stacks its
/// panels: a name, a list and a folding group with a check and a host's slider.
class PropertyGroupFoldTest : public ::testing::Test {
protected:
    PropertyGroupFoldTest() : tree(420, 640)
    {
        tolerateDiagnostic("does not support setting window opacity");
        QWidget* window = tree.desktopContent->qtWidget();
        window->resize(420, 640);
        window->move(120, 120);
        window->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(window));
        QTest::qWait(200);
        const QPoint origin = window->mapToGlobal(QPoint(0, 0));
        tree.desktop->setGlobalPos(origin.x(), origin.y());
        // The neighbour asks for a height of 150 and the panel's area fills the rest. If folding
        // changed the room the panel takes, both areas could shift, and layout() would show it.
        neighbour = tree.leaf();
        neighbour->setExpectedHeight(150);
        area = tree.desktop->addArrangementArea(ELayoutPattern::Fill);
        area->setArrangementAreaContent(&panel);
        tree.desktop->submit();

        auto nameInfo = named(L"Name");
        add(set, plix::makeOwner<TextValueInput>(1, L"Hall", false, nameInfo, L""));
        std::vector<plix::OwnerPtr<Info>> widths;
        widths.push_back(named(L"8 cm"));
        widths.push_back(named(L"12 cm"));
        auto widthInfo = named(L"Wall width");
        add(set, plix::makeOwner<ListValueInput>(2, widths, 1, false, widthInfo));
        auto showTitle = named(L"Show");
        auto show = plix::makeOwner<ValueInputGroup>(3, showTitle);
        auto gridInfo = named(L"Grid");
        add(*show, plix::makeOwner<BoolValueInput>(4, true, gridInfo));
        slider = new QSlider(Qt::Horizontal);
        slider->setFixedHeight(22);
        auto zoomInfo = named(L"Zoom");
        add(*show, plix::makeOwner<WidgetAgentValueInput>(5, slider, zoomInfo, true));
        // The group goes in last, once it has its rows: the move gives its owner away, and nothing
        // can be added through `show` afterwards.
        add(set, std::move(show));
        panel.setValueInputSet(&set);
        tree.desktop->submit();
        QCoreApplication::processEvents();
    }
    ~PropertyGroupFoldTest() override
    {
        input::pointer({QStringLiteral("mouseup"), QStringLiteral("1")});
        // Parts the panel from its area, if it has one, while both still exist; the members are
        // destroyed in reverse order, the panel before the tree.
        if (ArrangementArea* shown = panel.arrangementArea())
            shown->disconnectFromArrangementAreaContent();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Goes from the panel's first toolbar item to the widget of its rows and takes the first block
    // in it, which is enough because the set has a single group. Gives null if that item is of
    // another kind or has no widget yet.
    QtNameValuePairBlock* group() const
    {
        auto* rows = itemCast<NameValuePairs>(panel.rawToolbar()->rawContents().front());
        return rows && rows->qtItem() ? rows->qtItem()->findChild<QtNameValuePairBlock*>() : nullptr;
    }
    /// What folding a group must leave alone: the panels' places and the fields' widths.
    std::vector<int> layout() const
    {
        QWidget* grid = group()->parentWidget();
        QLineEdit* field = grid->findChild<QLineEdit*>();
        // The -1 stands for a missing field, so that two results can still be compared. The slider
        // can be measured while the group is folded, because a hidden widget keeps its size.
        return {neighbour->y(), neighbour->height(), area->y(), area->height(), field ? field->width() : -1,
            slider->width()};
    }

    ScopedPalette palette {ETheme::Light};
    LayoutTree tree;
    ArrangementArea* neighbour = nullptr;
    ArrangementArea* area = nullptr;
    DynamicPanel panel {
        L"FoldPanel", plix::UniqueString::Find("FoldPanel", true), L"Properties", EItemType::NameValuePairs};
    ValueInputSet set;
    QSlider* slider = nullptr;
};

TEST_F(PropertyGroupFoldTest, FoldingAGroupByItsArrowOrCaptionChangesOnlyThatGroup)
{
    QtNameValuePairBlock* block = group();
    ASSERT_NE(block, nullptr);
    QPushButton* arrow = block->title()->findChild<QPushButton*>();
    QLabel* caption = block->title()->findChild<QLabel*>();
    ASSERT_TRUE(arrow && caption);
    // A slider wider than 100 shows that the rows have been laid out. Measured earlier, `before`
    // could hold sizes that change without any folding.
    TOVI_WAIT_OR_STOP(slider->isVisible() && slider->width() > 100);
    const std::vector<int> before = layout();
    const int groupHeight = block->height();

    // The same spot twice: it folds, stays where it was, and unfolds.
    const QPoint onArrow = arrow->mapToGlobal(arrow->rect().center());
    for (const bool folded : {true, false}) {
        clickAt(onArrow);
        TOVI_WAIT_OR_STOP(block->panel()->isHidden() == folded);
        // The panel's hidden state can change before the layout has settled, so a late shift of
        // the areas gets time to show.
        QTest::qWait(100);
        QCoreApplication::processEvents();
        EXPECT_EQ(layout(), before) << "folded " << folded;
        // One check for both rounds: folded, the block must be lower than at the start; unfolded,
        // it must not be.
        EXPECT_EQ(block->height() < groupHeight, folded);
    }

    // The caption folds the group as the arrow does.
    for (const bool folded : {true, false}) {
        clickAt(caption->mapToGlobal(caption->rect().center()));
        TOVI_WAIT_OR_STOP(block->panel()->isHidden() == folded);
        QTest::qWait(100);
        EXPECT_EQ(layout(), before) << "folded by the caption " << folded;
    }
    // Stricter than the check in the first loop: after two folds and two unfolds the block has
    // exactly its first height.
    EXPECT_EQ(block->height(), groupHeight);
}

TEST_F(PropertyGroupFoldTest, TabAndShiftTabWalkEveryFieldInTheOrderOfTheRows)
{
    QWidget* grid = group()->parentWidget();
    QLineEdit* name = grid->findChild<QLineEdit*>();
    QComboBox* width = grid->findChild<QComboBox*>();
    QCheckBox* check = grid->findChild<QCheckBox*>();
    ASSERT_TRUE(name && width);
    std::vector<QWidget*> fields {name, width};
    // The check may be drawn by a button that is no QCheckBox. The search then starts at the
    // group's panel, which leaves out the arrow in its title.
    if (check)
        fields.push_back(check);
    else
        for (QAbstractButton* box : group()->panel()->findChildren<QAbstractButton*>())
            fields.push_back(box);
    fields.push_back(slider);
    // Name, list, check and slider: any other number means that the search found too few buttons
    // or too many, and the expected order below would be wrong.
    ASSERT_EQ(fields.size(), 4u);
    clickAt(name->mapToGlobal(name->rect().center()));
    TOVI_WAIT_OR_STOP(name->hasFocus());
    // Starts at 1, because the click has already put the focus on field 0.
    for (std::size_t i = 1; i < fields.size(); ++i) {
        input::pointer({QStringLiteral("key"), QStringLiteral("Tab")});
        TOVI_WAIT_FOR(fields[i]->hasFocus())
            << "Tab " << i << " reached "
            << (QApplication::focusWidget() ? QApplication::focusWidget()->metaObject()->className() : "nothing");
    }
    // The condition compares first and then counts down, so from 3 the body runs with 2, 1 and 0.
    // The unsigned index is never used below zero.
    for (std::size_t i = fields.size() - 1; i-- > 0;) {
        input::pointer({QStringLiteral("key"), QStringLiteral("shift+Tab")});
        TOVI_WAIT_FOR(fields[i]->hasFocus()) << "Shift+Tab back to " << i;
    }
}

}  // namespace
}  // namespace tovi::test
