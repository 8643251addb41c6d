// Filling a shown tree with text rows and filtering it, for the library's tree board and for a
// `QTreeWidget` whose filter hides rows with `setHidden`.

#include "Harness.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/Qt/QtTree/QtTreeBoard.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Items/Tree/TreeBoard.h>
#include <tovi/Base/Items/Tree/TreeNode.h>

#include <plix/UniqueString.h>

#include <QTreeWidget>

namespace bench {
namespace {

/// Rows come in groups: a root and its leaves.
constexpr int kRowsPerGroup = 100;
/// What the filter looks for: about one leaf in a hundred has it.
const wchar_t* const kFilter = L"构件 37";
const QSize kWindowSize(500, 800);

std::wstring rootText(int group)
{
    return L"分组 " + std::to_wstring(group);
}

// Group 0 has its match at leaf 37 ("构件 37-37") and group 1 at leaf 30, since 7 + 30 is 37. The
// leaves 1 to 99 give 99 different numbers, so a group has at most one match. Group 91 has none:
// 637 % 100 is already 37, which would need a leaf 0.
std::wstring leafText(int group, int leaf)
{
    return L"构件 " + std::to_wstring((group * 7 + leaf) % 100) + L"-" + std::to_wstring(leaf);
}

// The view is shown and settled while still empty, so "fill" covers adding rows to a visible tree
// and repainting it, without the cost of opening the window.
Results ours(int rows)
{
    Looks looks(tovi::ETheme::Light);
    tovi::Toolbar toolbar(plix::UniqueString::Find("BenchTree"));
    plix::OwnerPtr<tovi::AppearanceSetting> appearance
        = plix::makeOwner<tovi::AppearanceSetting>(tovi::AppearanceSetting::EStyle::TreeWithNodeButtons);
    toolbar.setAppearanceSetting(appearance);
    tovi::TreeBoard* board = toolbar.addTreeBoard();
    auto* view = new tovi::QtTreeBoard(board);
    view->resize(kWindowSize);
    view->show();
    Application::get()->settle(Application::get()->now());

    Results results;
    results["fill"] = timeUntilPainted("fill", [&] {
        // Whole groups only: 250 rows give 2 groups, and fewer than 100 give an empty tree.
        for (int group = 0; group < rows / kRowsPerGroup; ++group) {
            tovi::TreeNode* root = board->addTree();
            root->setInfo(0, tovi::Info(rootText(group)), L"");
            // Starts at 1 because the root counts as one of the group's 100 rows.
            for (int leaf = 1; leaf < kRowsPerGroup; ++leaf)
                root->addSubNode()->setInfo(0, tovi::Info(leafText(group, leaf)), L"");
        }
    });
    results["filter"]
        = timeUntilPainted("filter", [&] { static_cast<tovi::SearchDataModel*>(board)->search(kFilter); });
    // The toolbar lets go of its Qt side before the view is deleted; both `toolbar` and `board`
    // are still there at that point.
    toolbar.disconnectFromQtItem();
    delete view;
    return results;
}

Results baseline(int rows)
{
    QTreeWidget view;
    view.setHeaderHidden(true);
    view.resize(kWindowSize);
    view.show();
    Application::get()->settle(Application::get()->now());

    Results results;
    results["fill"] = timeUntilPainted("fill", [&] {
        for (int group = 0; group < rows / kRowsPerGroup; ++group) {
            // Passing the parent to the constructor inserts the item and gives the parent
            // ownership, so `view` frees the roots and they free their leaves.
            auto* root = new QTreeWidgetItem(&view, {QString::fromStdWString(rootText(group))});
            for (int leaf = 1; leaf < kRowsPerGroup; ++leaf)
                new QTreeWidgetItem(root, {QString::fromStdWString(leafText(group, leaf))});
        }
    });
    results["filter"] = timeUntilPainted("filter", [&] {
        const QString text = QString::fromStdWString(kFilter);
        for (int group = 0; group < view.topLevelItemCount(); ++group) {
            QTreeWidgetItem* root = view.topLevelItem(group);
            // Becomes true once one leaf matches. The root's own caption is not compared, so a
            // group stays visible only through its leaves.
            bool any = false;
            for (int leaf = 0; leaf < root->childCount(); ++leaf) {
                QTreeWidgetItem* row = root->child(leaf);
                const bool matches = row->text(0).contains(text);
                row->setHidden(!matches);
                any = any || matches;
            }
            root->setHidden(!any);
            // Items start out collapsed, so a matching leaf would stay out of sight unless its
            // root is expanded.
            root->setExpanded(any);
        }
    });
    return results;
}

Register tree("tree", [](bool isOurs, int rows) { return isOurs ? ours(rows) : baseline(rows); });

}  // namespace
}  // namespace bench
