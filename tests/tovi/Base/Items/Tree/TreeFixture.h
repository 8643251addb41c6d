/*
 * Sets up a toolbar with a tree board and a shown Qt view of it, and logs what the tree reports.
 * The constructor wires handler, board and view, root() and child() grow captioned nodes, and
 * preOrder() turns the tree into one string to compare. The order of set-up, of tear-down and of
 * the members matters, because Qt owns the view while the toolbar owns the board.
 */
#pragma once

#include "support/Palette.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeBoard.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeItem.h>
#include <tovi/Base/Items/SearchBox.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Items/Tree/TreeBoard.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QWidget>

#include <functional>
#include <string>
#include <vector>

namespace tovi::test {

/// Records what a tree reports; each hook may act on the node it is told of.
struct TreeEvents : IItemEventHandler {
    std::vector<std::string> heard;
    std::function<void(TreeNode*)> clicked;
    std::function<void(TreeNode*, int)> iconClicked;
    std::function<void(TreeNode*)> draggedOff;
    int dragOffs = 0;

    void onTreeItemClicked(TreeNode* node) override
    {
        // The entry is logged before the hook runs, so the log stays complete even if the hook
        // removes the node.
        heard.push_back("clicked");
        if (clicked)
            clicked(node);
    }
    void onTreeItemIconButtonClicked(TreeNode* node, int column) override
    {
        heard.push_back("icon " + std::to_string(column));
        if (iconClicked)
            iconClicked(node, column);
    }
    void onSearchFinished(SearchBox*, const std::list<std::wstring>& results) override
    {
        heard.push_back("found " + std::to_string(results.size()));
    }
    void onSearchFinished(const std::wstring& text) override
    {
        heard.push_back("searched " + QString::fromStdWString(text).toStdString());
    }
    bool onDragOff(TreeNode* node) override
    {
        ++dragOffs;
        if (draggedOff)
            draggedOff(node);
        return false;
    }
};

/// A tree board in a toolbar of the tree style, its view shown in a window.
class TreeFixture : public ::testing::Test {
protected:
    explicit TreeFixture(AppearanceSetting::EStyle style = AppearanceSetting::EStyle::TreeWithNodeButtons)
        : palette(ETheme::Light)
    {
        plix::OwnerPtr<AppearanceSetting> appearance = plix::makeOwner<AppearanceSetting>(style);
        toolbar.setAppearanceSetting(appearance);
        toolbar.setEventHandler(&events);
        board = toolbar.addTreeBoard();
        // The setting is in place before the view is made, since a view without one gives
        // diagnostics. The window becomes the view's Qt parent and deletes it.
        view = new QtTreeBoard(board);
        view->setParent(&window);
        view->resize(400, 300);
        window.resize(400, 300);
        window.show();
    }

    ~TreeFixture() override
    {
        // The window is declared after the toolbar and so dies first, taking the view along. The
        // items must let go of their Qt counterparts before that.
        settle();
        toolbar.disconnectFromQtItem();
    }

    /// A node with a text cell in column 0.
    static TreeNode* named(TreeNode* node, const wchar_t* caption)
    {
        // The node must not be null. addTree() gives null on a board without a view, which the
        // constructor rules out here.
        node->setInfo(0, Info(caption), L"");
        return node;
    }
    TreeNode* root(const wchar_t* caption) { return named(board->addTree(), caption); }
    static TreeNode* child(TreeNode* parent, const wchar_t* caption) { return named(parent->addSubNode(), caption); }

    std::wstring preOrder() const
    {
        std::wstring out;
        // A caption is followed by a slash and a root's tree ends in #, so a root A with the sub
        // node X gives "A/X/#".
        board->toString(true, out);
        return out;
    }

    /// Lets the rows that were removed die.
    static void settle() { QCoreApplication::sendPostedEvents(); }

    // Members die in reverse order: events and palette outlive the toolbar that uses them.
    ScopedPalette palette;
    TreeEvents events;
    Toolbar toolbar {plix::UniqueString::Find("TreeFixture")};
    QWidget window;
    TreeBoard* board = nullptr;
    QtTreeBoard* view = nullptr;
};

}  // namespace tovi::test
