/*
 * Turns the calls that a button control or a drop-down menu control makes on its bound view into
 * short text lines, so a test can compare a whole sequence at once. Each recorder subscribes
 * itself to the control in its constructor, and the overrides append to `log` in the order the
 * control calls them. Wide captions and paths go through `text` first, since the lines are narrow
 * strings.
 */
#pragma once

#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/InputControls/ButtonControl.h>
#include <tovi/Base/InputControls/DropdownMenuControl.h>

#include <plix/StringUtil.h>

#include <string>
#include <vector>

namespace tovi::test {

/// A button bound to a button control that writes down what the control told it, one line each.
class RecordingButton : public ButtonControlAdpatation {
public:
    explicit RecordingButton(ButtonControl* control) { control->subscribe(this); }

    std::vector<std::string> log;

    void onVisibilityChanged(bool visible) override { log.push_back(visible ? "shown" : "hidden"); }
    void onAbilityChanged(bool enabled) override { log.push_back(enabled ? "enabled" : "disabled"); }
    // Selection changes leave no line, so a log that matches says nothing about them.
    void onSelectionChanged(bool) override { }
    void onCollectLocation(std::set<const plix::UniqueString*>&) const override { }
    void onClicked() override { log.push_back("clicked"); }
    void setButtonInfo(const Info& info) override
    {
        // A caption Cut with the tooltip Remove and the folder icons gives "info
        // Cut|Remove|icons"; an empty part leaves its bars in place.
        log.push_back("info " + text(info.caption()) + "|" + text(info.tooltip()) + "|" + text(info.iconDir()));
    }
    void assignCustomizeArrowInfo(const Info& info) override { log.push_back("arrow " + text(info.iconDir())); }
    void setCustomizeAppearanceSetting(plix::OwnerPtr<ButtonAppearanceSetting>& setting) override
    {
        log.push_back("look");
        // The setting arrives by reference and is moved out, so the caller's pointer gives it up
        // and `look` owns the latest one.
        look = std::move(setting);
    }

    plix::OwnerPtr<ButtonAppearanceSetting> look;

private:
    static std::string text(const std::wstring& wide) { return plix::StringUtil::ToString(wide); }
};

/// A board bound to a drop-down menu control that writes down every edit, one line each.
class RecordingBoard : public DropdownMenuControlAdpatation {
public:
    explicit RecordingBoard(DropdownMenuControl* control) { control->subscribe(this); }

    std::vector<std::string> log;

    void onCollectLocation(std::set<const plix::UniqueString*>&) const override { }
    void addMenuItem(const Info& info, MenuItemType type) override
    {
        // The type is written as its enum number, whereas an insertion below leaves its type out.
        log.push_back("add " + text(info.caption()) + " " + std::to_string(type));
    }
    void insertMenuItem(int index, const Info& info, MenuItemType) override
    {
        log.push_back("insert " + std::to_string(index) + " " + text(info.caption()));
    }
    void addMenuGroup() override { log.push_back("group"); }
    void removeMenuItem(int index) override { log.push_back("remove " + std::to_string(index)); }
    void renameMenuItem(int index, const std::wstring& caption) override
    {
        log.push_back("rename " + std::to_string(index) + " " + text(caption));
    }
    void selectMenuItem(int index) override { log.push_back("select " + std::to_string(index)); }
    void setCustomizeArrowPathforIndexOfButton(int index, const Info& info) override
    {
        log.push_back("arrow " + std::to_string(index) + " " + text(info.iconDir()));
    }
    void setBoardEnable(bool enabled) override { log.push_back(enabled ? "board enabled" : "board disabled"); }
    void onVisibilityChanged(bool visible) override { log.push_back(visible ? "shown" : "hidden"); }

private:
    static std::string text(const std::wstring& wide) { return plix::StringUtil::ToString(wide); }
};

}  // namespace tovi::test
