#pragma once

#include "support/Palette.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Items/WorkspaceTabBar.h>

#include <gtest/gtest.h>

#include <QWidget>

namespace tovi::test {

/// Records what the views under test report, and answers the questions they ask.
struct ViewEvents : IItemEventHandler {
    std::vector<bool> checks;
    std::vector<int> listIndexes;
    std::vector<std::pair<int, bool>> groupChanges;
    int tabIndexChanges = 0;
    std::vector<Tab*> closedTabs;
    int dragOffs = 0;
    bool tearOff = false;
    std::vector<int> workspaceIndexes;
    bool approveSwitching = true;
    std::vector<bool> hovers;
    std::vector<int> toolbarHeights;

    void onCheckStatusChanged(Check*, bool checked) override { checks.push_back(checked); }
    void onHovered(Item*, bool hovered, void*) override { hovers.push_back(hovered); }
    void onHeightChanged(Toolbar*, int height) override { toolbarHeights.push_back(height); }
    void onCurrentIndexChanged(List*, int index) override { listIndexes.push_back(index); }
    void onCheckStatusChanged(CheckGroup*, int index, bool checked) override
    {
        groupChanges.emplace_back(index, checked);
    }
    void onCurrentIndexChanged(TabBar*) override { ++tabIndexChanges; }
    void onTabCloseButtonClicked(Tab* tab) override { closedTabs.push_back(tab); }
    bool onDragOff(Tab*) override
    {
        ++dragOffs;
        return tearOff;
    }
    void onCurrentIndexChanged(WorkspaceTabBar* bar) override;
    bool onDoesApproveOfSwitching(WorkspaceTabBar*, WorkspaceTab*, WorkspaceTab*) override { return approveSwitching; }
};

/// A toolbar styled as `style` in the shipped palette, with `handler` installed, and a shown
/// window that the views under test are put into.
class ViewFixture : public ::testing::Test {
protected:
    explicit ViewFixture(
        AppearanceSetting::EStyle style = AppearanceSetting::EStyle::Panel, ETheme theme = ETheme::Light)
        : palette(theme)
    {
        plix::OwnerPtr<AppearanceSetting> appearance = plix::makeOwner<AppearanceSetting>(style);
        toolbar.setAppearanceSetting(appearance);
        toolbar.setEventHandler(&handler);
        window.resize(600, 400);
    }

    ~ViewFixture() override { toolbar.disconnectFromQtItem(); }

    /// Puts `view` into the window at the top left and shows the window.
    template<class View> View* place(View* view)
    {
        view->setParent(&window);
        view->move(0, 0);
        view->show();
        window.show();
        return view;
    }

    ScopedPalette palette;
    ViewEvents handler;
    Toolbar toolbar {plix::UniqueString::Find("ViewFixture")};
    QWidget window;
};

inline void ViewEvents::onCurrentIndexChanged(WorkspaceTabBar* bar)
{
    workspaceIndexes.push_back(bar->currentIndex());
}

}  // namespace tovi::test
