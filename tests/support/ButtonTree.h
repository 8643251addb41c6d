#pragma once

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/RootItem.h>

#include <functional>
#include <string>
#include <vector>

namespace tovi::test {

/// A bare root for item trees of buttons and boards in tests; with a style it carries an appearance
/// of that style (a palette must be in use then).
class ButtonTreeRoot : public RootItem {
public:
    ButtonTreeRoot() : RootItem("tovi::ButtonTreeRoot::ButtonTreeRoot", EItemType::Toolbar, nullptr) { }
    explicit ButtonTreeRoot(AppearanceSetting::EStyle style) : ButtonTreeRoot()
    {
        plix::OwnerPtr<AppearanceSetting> setting = plix::makeOwner<AppearanceSetting>(style);
        setAppearanceSetting(setting);
    }
    ~ButtonTreeRoot() override { disconnectFromQtItem(); }

protected:
    void onDisconnectFromMyQtItem() override { }
};

/// A tree's handler that writes down what reaches it and may react to a click.
class ButtonTreeHandler : public IItemEventHandler {
public:
    void onPreClicked(Item*) override { log.push_back("preClicked"); }
    void onClicked(Item*) override
    {
        log.push_back("clicked");
        if (onClick)
            onClick();
    }
    void onCheckStatusChanged(CheckButton*) override { log.push_back("checkButton"); }
    void onCheckStatusChanged(DropDownBoard*, const std::vector<bool>& statuses) override
    {
        log.push_back("boardStates");
        boardStates = statuses;
        if (onStates)
            onStates();
    }
    void onCurrentIndexChanged(DropDownBoard*, int index, Item*) override
    {
        log.push_back("index " + std::to_string(index));
        if (onIndex)
            onIndex(index);
    }
    void onHovered(Item*, bool hovered, void*) override { log.push_back(hovered ? "hovered" : "left"); }

    std::vector<std::string> log;
    std::vector<bool> boardStates;
    std::function<void()> onClick;
    std::function<void()> onStates;
    std::function<void(int)> onIndex;
};

}  // namespace tovi::test
