/*
 * Drives the text, colour, widget, check-group and check-list controls directly, with small local
 * structs that play the observer or handler and record what reaches them. Much of it concerns
 * lifetime and ownership: an observer, a widget or a list of captions is handed to a control, and
 * the tests check who still holds it after a take-away, a move or a deletion. The rest checks
 * which listeners hear a change and how status vectors are rewritten.
 */
#include "support/Diagnostics.h"

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/InputControls/CheckGroupControl.h>
#include <tovi/Base/InputControls/CheckListControl.h>
#include <tovi/Base/InputControls/ColorInputControl.h>
#include <tovi/Base/InputControls/TextControl.h>
#include <tovi/Base/InputControls/WidgetAgentControl.h>
#include <tovi/Base/Items/WidgetAgent.h>

#include <gtest/gtest.h>

#include <QWidget>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace tovi;

namespace {

TEST(TextControl, ValidatesThroughItsObserverWhileItLives)
{
    TextControl control(nullptr, false, plix::makeOwner<Info>(L"Length"));
    // The preset text shows that an accepted value leaves the caller's message alone.
    std::wstring message = L"untouched";
    EXPECT_TRUE(control.validateText(L"12", &message));
    EXPECT_EQ(message, L"untouched");

    struct Positive : ITextControlObserver {
        bool onValidateText(const std::wstring& text, std::wstring* message) const override
        {
            if (!text.empty() && text[0] != L'-')
                return true;
            *message = L"must be positive";
            return false;
        }
    };
    auto observer = std::make_unique<Positive>();
    control.setObserver(observer.get());
    EXPECT_FALSE(control.validateText(L"-3", &message));
    EXPECT_EQ(message, L"must be positive");
    // Destroying the observer clears the control's pointer to it. With no observer left the
    // control accepts any text again, so the "-3" refused above now passes.
    observer.reset();
    EXPECT_EQ(control.observer(), nullptr);
    EXPECT_TRUE(control.validateText(L"-3", &message));
}

/// A colour item that writes down what its control tells it.
struct ColorShown : ColorControlAdpatation {
    std::vector<std::string> log;
    void onVisibilityChanged(bool visible) override { log.push_back(visible ? "shown" : "hidden"); }
    void onAbilityChanged(bool) override { }
    void onCollectLocation(std::set<const plix::UniqueString*>&) const override { }
    // With true, the alpha byte comes first: Color(10, 20, 30, 255) is logged as "colour
    // #FF0A141E", where FF is the 255.
    void onColorChanged(const Color& color) override { log.push_back("colour " + color.hex(true)); }
    void onSmartColorEnabled(bool enabled) override { log.push_back(enabled ? "smart" : "plain"); }
};

TEST(ColorInputControl, HandsTheHandlerTheFourBytes)
{
    struct Handler : IColorControlHandler {
        void onColorChanged(unsigned char r, unsigned char g, unsigned char b, unsigned char a) override
        {
            bytes = {r, g, b, a};
        }
        void onSmartColorEnabled(bool) override { }
        std::vector<int> bytes;
    } handler;
    ColorInputControl control(&handler);
    ColorShown source;
    ColorShown other;
    control.subscribe(&source);
    control.subscribe(&other);
    // Passing &source marks it as the origin of the change, so it is not told back; the handler
    // and the other item are.
    control.setColor(Color(10, 20, 30, 255), &source);
    EXPECT_EQ(handler.bytes, (std::vector<int> {10, 20, 30, 255}));
    EXPECT_TRUE(source.log.empty());
    EXPECT_EQ(other.log, std::vector<std::string> {"colour #FF0A141E"});

    // Without a handler a change reaches nobody, not even the items; a state broadcast still does.
    ColorInputControl lonely(nullptr);
    ColorShown item;
    lonely.subscribe(&item);
    lonely.setColor(Color(1, 2, 3, 4), nullptr);
    TOVI_EXPECT_WARNING("handler为空");
    lonely.setSmartColorEnabled(true, nullptr);
    EXPECT_FALSE(lonely.isNotifying());
    EXPECT_TRUE(item.log.empty());
    lonely.setVisible(false);
    EXPECT_EQ(item.log, std::vector<std::string> {"hidden"});
}

TEST(WidgetAgentControl, HandsItsWidgetOnOnceAndNeverDeletesIt)
{
    QWidget widget;
    plix::OwnerPtr<Info> info;
    {
        // The inner scope ends the control's life before the widget's. The widget lives on the
        // stack, so a control that deleted it would break the program here.
        WidgetAgentControl control(nullptr, &widget, info, true);
        EXPECT_EQ(control.takeAwayQtWidget(), &widget);
        EXPECT_EQ(control.takeAwayQtWidget(), nullptr);
        EXPECT_EQ(control.qtWidget(), nullptr);
    }
    widget.setObjectName(QStringLiteral("still here"));
}

TEST(WidgetAgentControl, AWidgetTheHostDeletedBeforeItWasHandedOnIsNotHandedOn)
{
    // Made on the heap so the test can delete it as a host would, while the control still refers
    // to it.
    auto* widget = new QWidget;
    plix::OwnerPtr<Info> info;
    WidgetAgentControl control(nullptr, widget, info, true);
    delete widget;
    EXPECT_EQ(control.qtWidget(), nullptr);
    EXPECT_EQ(control.takeAwayQtWidget(), nullptr);

    // The item that took a widget over forgets it too once the host deletes it.
    auto* shown = new QWidget;
    WidgetAgent agent(nullptr);
    agent.setQtWidget(shown);
    delete shown;
    EXPECT_EQ(agent.qtWidget(), nullptr);
    EXPECT_EQ(agent.takeAwayQtWidget(), nullptr);
}

TEST(CheckGroupControl, KeepsItsBoxesAndCurrentStatuses)
{
    plix::OwnerPtr<Info> info;
    std::vector<plix::OwnerPtr<Info>> boxes;
    boxes.push_back(plix::makeOwner<Info>(L"X"));
    boxes.push_back(plix::makeOwner<Info>(L"Y"));
    CheckGroupControl control(nullptr, ECheckGroupStyle::RadioButtons, info, boxes, {true, false});
    EXPECT_EQ(boxes.size(), 2u);
    // The control moves the infos out of the caller's vector but leaves its size alone, so two
    // empty pointers remain.
    EXPECT_FALSE(boxes[0]);
    Info before(L"before");
    std::vector<const Info*> list {&before, &before};
    control.GetList(list);
    // GetList appends to what the caller passes in: two entries already there plus the two boxes
    // make four, which puts "Y" at index 3.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[3]->caption(), L"Y");
    // Items made later start from the current statuses.
    control.setCheckStatus(1, true, nullptr);
    EXPECT_EQ(control.GetCheckStatus(), (std::vector<bool> {true, true}));
    // Unlike setCheckStatus, which left both radio boxes on, picking an index rewrites the whole
    // vector: {true, true} becomes {true, false}.
    control.setCurrentIndex(0, nullptr);
    EXPECT_EQ(control.GetCheckStatus(), (std::vector<bool> {true, false}));
}

TEST(CheckListControl, OwnsADropDownControlWithTheSameHandler)
{
    struct Handler : ICheckListControlHandler {
    } handler;
    std::vector<plix::OwnerPtr<Info>> rows;
    for (const wchar_t* caption : {L"A", L"B", L"C"})
        rows.push_back(plix::makeOwner<Info>(caption));
    CheckListControl control(&handler, std::move(rows), plix::makeOwner<Info>(L"Sides"), {true, false, true});
    EXPECT_EQ(control.type(), EItemType::ButtonControl);
    EXPECT_EQ(control.getList().size(), 3u);
    DropdownMenuControl* menu = control.dropdownMenuControl();
    EXPECT_EQ(menu->type(), EItemType::DropdownMenuControl);
    EXPECT_EQ(menu->inputControlHandler(), control.inputControlHandler());
    ASSERT_TRUE(menu->info());
    // The menu gets an info of its own with an empty caption; "Sides" is not passed down to it.
    EXPECT_TRUE(menu->info()->caption().empty());
    control.setCurrentStatus({false, false, false});
    EXPECT_EQ(control.getCheckStatus(), (std::vector<bool> {false, false, false}));
}

}  // namespace
