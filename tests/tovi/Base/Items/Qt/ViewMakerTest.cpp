#include "tovi/Base/Items/ToolbarTree.h"

#include <tovi/Base/Items/Block.h>
#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Qt/QtText.h>
#include <tovi/Base/Items/Qt/ViewMaker.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Base/Items/WidgetAgent.h>

#include <gtest/gtest.h>

namespace tovi {
namespace {

TEST(ViewRows, ChooseTheViewByKindWithEveryButtonBeforeTheGenericOne)
{
    test::StyledToolbar bar(AppearanceSetting::EStyle::PanelNameValuePairs);
    Block* block = bar->addBlock();
    struct Case {
        Item* item;
        EItemType row;
        bool hasMaker;
    };
    for (const Case& c : {
             Case {block->addButton(EItemType::PushButton), EItemType::PushButton, true},
             Case {block->addButton(EItemType::CheckButton), EItemType::CheckButton, true},
             Case {block->addButton(EItemType::ComboBoxButton), EItemType::ComboBoxButton, true},
             Case {block->addButton(EItemType::ColorButton), EItemType::ButtonEx, false},
             Case {block->addText(), EItemType::Text, true},
             Case {block, EItemType::Block, true},
             Case {bar->addContent<WidgetAgent>(), EItemType::WidgetAgent, true},
         }) {
        const ViewRow* row = viewRowFor(c.item);
        ASSERT_NE(row, nullptr) << int(c.item->type());
        EXPECT_EQ(row->kind, c.row) << int(c.item->type());
        EXPECT_EQ(row->make != nullptr, c.hasMaker) << int(c.item->type());
    }
    EXPECT_EQ(viewRowFor(bar.root.get()), nullptr);
    EXPECT_EQ(viewRowFor(nullptr), nullptr);

    QtItem* view = viewRowFor(block->rawContents()[4])->make(block->rawContents()[4], ViewPlace {});
    EXPECT_NE(dynamic_cast<QtText*>(view), nullptr);
    delete view->castQWidget();
}

}  // namespace
}  // namespace tovi
