/*
 * Drives a CheckGroup and its QtCheckGroup view through clicks and direct calls, then compares the
 * Qt buttons' checked states with the group's own state and with the changes reported to the host.
 * The show() helper fills the group from a CheckGroupControl, subscribes it and only then builds
 * the view, so a test varies just style, exclusivity and starting states. Button lists depend on
 * what the root answers when asked whether it is a toolbar, which the two derived fixtures change.
 * The fixture's member order and destructor decide which object lets go of which first.
 */
#include "support/Diagnostics.h"
#include "support/Palette.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/InputControls/CheckGroupControl.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/CheckGroup.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/Qt/QtCheckGroup.h>
#include <tovi/Base/Items/RootItem.h>

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>

namespace tovi {
namespace {

/// A root of the given kind, which may stand for a toolbar as well; button lists need a toolbar.
class GroupRoot : public RootItem {
public:
    explicit GroupRoot(EItemType kind, bool standsForToolbar)
        : RootItem("tovi::GroupRoot::GroupRoot", kind, nullptr), m_standsForToolbar(standsForToolbar)
    {
    }

protected:
    void onDisconnectFromMyQtItem() override { }
    bool onIsA(EItemType type) const override
    {
        // A root built with ContextMenu and true keeps ContextMenu as its kind, yet answers yes
        // when asked for Toolbar.
        return RootItem::onIsA(type) || (m_standsForToolbar && type == EItemType::Toolbar);
    }

private:
    bool m_standsForToolbar;
};

// Keeps each report in order of arrival, so a test can check both what was reported and how often.
struct GroupEvents : IItemEventHandler {
    std::vector<std::pair<int, bool>> changes;
    void onCheckStatusChanged(CheckGroup*, int index, bool checked) override { changes.emplace_back(index, checked); }
};

// The control needs a handler, but this one drops what it hears; the tests read reports from
// GroupEvents instead.
struct GroupHandler : ICheckGroupControlHandler {
    std::pair<int, bool> onGetCheckState() override { return {0, false}; }
    void onCurrentIndexChanged(int) override { }
    void onCheckStatusChanged(int, bool) override { }
};

class QtCheckGroupTest : public ::testing::Test {
protected:
    explicit QtCheckGroupTest(EItemType rootKind = EItemType::Toolbar, bool standsForToolbar = false)
        : root(rootKind, standsForToolbar)
    {
        // Root and group already exist when this body runs; the look still arrives in time,
        // because views are only made in show().
        plix::OwnerPtr<AppearanceSetting> appearance
            = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::PanelNameValuePairs);
        root.setAppearanceSetting(appearance);
        root.setEventHandler(&events);
    }
    // Runs before the members are destroyed, so view, control and group are all still alive while
    // their links are cut. The control is null when a test never called show().
    ~QtCheckGroupTest() override
    {
        group.disconnectFromQtItem();
        if (control)
            control->unsubscribe(&group);
    }

    /// Fills the group as a panel does from a value input, and shows it.
    QtCheckGroup* show(ECheckGroupStyle style, bool exclusive, std::vector<bool> states)
    {
        plix::OwnerPtr<Info> info = plix::makeOwner<Info>(L"Mode");
        std::vector<plix::OwnerPtr<Info>> entries;
        for (const wchar_t* caption : {L"Line", L"Arc", L"Spline"})
            entries.push_back(plix::makeOwner<Info>(caption, caption, L":/images/File"));
        control = plix::makeOwner<CheckGroupControl>(&handler, style, info, entries, states);
        std::vector<const Info*> infos;
        // The entries are read back from the control instead of being taken from the local list,
        // so the group shows what the control really offers.
        control->GetList(infos);
        for (size_t index = 0; index < infos.size(); ++index) {
            group.AddItem(plix::makeOwner<Info>(infos[index]));
            // Indexes the states by entry, so a caller must pass at least three of them, one for
            // each caption above.
            group.SetCheckStatus(int(index), states[index], true);
        }
        // Mode and subscription are settled before the view exists, so its constructor finds a
        // complete group.
        group.SetExclusive(exclusive);
        control->subscribe(&group);
        // The window becomes the view's parent and deletes it; the returned pointer is good until
        // the fixture goes.
        auto* view = new QtCheckGroup(&group);
        view->setParent(&window);
        window.show();
        return view;
    }

    // Reads the Qt buttons and not the group, so a test that looks at both proves that they agree.
    static std::vector<bool> checked(const QtCheckGroup& view)
    {
        std::vector<bool> result;
        for (QAbstractButton* button : view.buttons())
            result.push_back(button->isChecked());
        return result;
    }

    test::ScopedPalette palette {ETheme::Light};
    GroupEvents events;
    GroupHandler handler;
    GroupRoot root;
    CheckGroup group {&root};
    plix::OwnerPtr<CheckGroupControl> control;
    // Declared last and so destroyed first, taking the view with it while the group the view was
    // built on still exists.
    QWidget window;
};

TEST_F(QtCheckGroupTest, OpenBoxesKeepTheirOwnStates)
{
    QtCheckGroup* view = show(ECheckGroupStyle::CheckBoxes, false, {true, false, true});
    ASSERT_EQ(3u, view->buttons().size());
    EXPECT_EQ(std::vector<bool>({true, false, true}), checked(*view));
    view->buttons()[1]->click();
    EXPECT_TRUE(group.GetCheckStatus(1));
    EXPECT_EQ((std::vector<std::pair<int, bool>>({{1, true}})), events.changes);

    // All three boxes are ticked by now, so clearing entry 0 must leave false, true, true, and the
    // list of reports must stay at one.
    group.SetCheckStatus(0, false, true);
    EXPECT_EQ(std::vector<bool>({false, true, true}), checked(*view));
    EXPECT_EQ(1u, events.changes.size()) << "showing a state reports nothing";
}

TEST_F(QtCheckGroupTest, ARadioGroupSelectsTheClickedEntry)
{
    // Selected before the group has entries. The fill then passes false for all three states, and
    // the view must still start on entry 0.
    group.SetSelectedIndex(0, false);
    QtCheckGroup* view = show(ECheckGroupStyle::RadioButtons, true, {false, false, false});
    EXPECT_EQ(std::vector<bool>({true, false, false}), checked(*view)) << "it starts from the selected index";
    view->buttons()[2]->click();
    EXPECT_EQ(2, group.GetSelectedIndex());
    EXPECT_EQ(std::vector<bool>({false, false, true}), checked(*view));
    // Entry 0 lost its tick as well, but only the newly chosen entry is reported.
    EXPECT_EQ((std::vector<std::pair<int, bool>>({{2, true}})), events.changes);

    // An index of -1 selects nothing, which leaves even an exclusive group without a ticked
    // button.
    group.SetSelectedIndex(-1, true);
    EXPECT_EQ(std::vector<bool>({false, false, false}), checked(*view));
}

TEST_F(QtCheckGroupTest, RadioButtonsWearTheThemesPicturesAndChangeThemWithIt)
{
    test::tolerateDiagnostic("does not support");
    group.SetSelectedIndex(0, false);
    QtCheckGroup* view = show(ECheckGroupStyle::RadioButtons, true, {false, false, false});
    QCoreApplication::processEvents();
    const QString light = view->styleSheet();
    EXPECT_TRUE(
        light.contains(QStringLiteral("QRadioButton::indicator:checked{image:url(:/images/Radio/CheckStatus/Checked")))
        << light.toStdString();
    // Without this check, finding the word after the switch to the dark theme would prove nothing.
    EXPECT_FALSE(light.contains(QStringLiteral("Dark")));

    palette.setTheme(ETheme::Dark);
    view->refresh(QtItem::eAppearanceSetting);
    QCoreApplication::processEvents();
    EXPECT_TRUE(view->styleSheet().contains(QStringLiteral("Dark"))) << view->styleSheet().toStdString();
}

TEST_F(QtCheckGroupTest, AButtonListInAToolbarMakesOneIconButtonPerEntry)
{
    QtCheckGroup* view = show(ECheckGroupStyle::ButtonList, true, {false, false, false});
    ASSERT_EQ(3u, view->buttons().size());
    ASSERT_EQ(3u, group.GetButtonItems().size());
    const CheckButton& first = *group.GetButtonItems()[0];
    // The entry was given the same word as caption and tooltip; its button keeps only the tooltip,
    // next to the icon.
    EXPECT_TRUE(first.info()->caption().empty());
    EXPECT_EQ(L"Line", first.info()->tooltip());
    EXPECT_FALSE(first.hasIndicator());
    EXPECT_LT(view->buttons()[0]->x(), view->buttons()[1]->x()) << "a button list runs horizontally";
    view->buttons()[1]->click();
    EXPECT_EQ(1, group.GetSelectedIndex());
    EXPECT_EQ(std::vector<bool>({false, true, false}), checked(*view));
}

TEST_F(QtCheckGroupTest, AButtonListTakesTheColoursOfANewTheme)
{
    QtCheckGroup* view = show(ECheckGroupStyle::ButtonList, true, {false, false, false});
    view->buttons()[1]->click();
    // Looks the colour up at each call, so the same lambda gives the light value now and the dark
    // one after the switch.
    const auto background = [] { return QString::fromStdString(Color::fromCode(ColorCode::Input01).hex(true)); };
    const QString light = background();
    palette.setTheme(ETheme::Dark);
    // If both themes shared this colour, the two checks in the loop below would contradict each
    // other.
    ASSERT_NE(light, background());
    // Sets the style to the value it already has; what counts is that a change passes through the
    // root, which makes the buttons take their colours anew.
    root.changeAppearanceSetting([](AppearanceSetting* setting) { setting->setStyle(setting->style()); });
    QCoreApplication::processEvents();
    for (QAbstractButton* button : view->buttons()) {
        const QString sheet = button->styleSheet();
        EXPECT_TRUE(sheet.contains(background())) << sheet.toStdString();
        EXPECT_FALSE(sheet.contains(light)) << sheet.toStdString();
    }
    EXPECT_EQ(std::vector<bool>({false, true, false}), checked(*view));
}

class QtCheckGroupOutsideToolbarTest : public QtCheckGroupTest {
protected:
    QtCheckGroupOutsideToolbarTest() : QtCheckGroupTest(EItemType::ContextMenu) { }
};

TEST_F(QtCheckGroupOutsideToolbarTest, AButtonListElsewhereHasNoButtons)
{
    // Announced before show(), which sets them off: three messages for three entries.
    test::expectDiagnostic("pToolbar is nullptr", 3);
    QtCheckGroup* view = show(ECheckGroupStyle::ButtonList, true, {false, false, false});
    EXPECT_TRUE(view->buttons().empty());
    EXPECT_TRUE(group.GetButtonItems().empty());
}

// Differs from the fixture above only in the flag, so the buttons depend on the root's answer to
// the toolbar question and not on its kind.
class QtCheckGroupUnderAToolbarOfItsOwnKindTest : public QtCheckGroupTest {
protected:
    QtCheckGroupUnderAToolbarOfItsOwnKindTest() : QtCheckGroupTest(EItemType::ContextMenu, true) { }
};

TEST_F(QtCheckGroupUnderAToolbarOfItsOwnKindTest, AButtonListGetsItsButtons)
{
    QtCheckGroup* view = show(ECheckGroupStyle::ButtonList, true, {false, false, false});
    EXPECT_EQ(3u, view->buttons().size());
    EXPECT_EQ(3u, group.GetButtonItems().size());
}

}  // namespace
}  // namespace tovi
