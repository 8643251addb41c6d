#include "support/Diagnostics.h"
#include "support/TestItems.h"

#include <tovi/Base/DragMove/DragMove.h>

#include <gtest/gtest.h>

namespace tovi::test {
namespace {

TEST(DragMove, OnlyOneAtATimeAndItOutlivesTheWidgetItStartedFrom)
{
    TestRoot root;
    auto* view = new TestView<TestRoot>(&root);
    plix::OwnerPtr<DragMove> drag = DragMove::make(&root, DragMove::Content);
    ASSERT_TRUE(drag);
    EXPECT_EQ(DragMove::current(), drag.get());
    {
        TOVI_EXPECT_WARNING("Failed to create a drag-move object instance!");
        EXPECT_FALSE(DragMove::make(&root, DragMove::Anywhere));
    }

    // Qt deletes the drag with the widget that it started from; the drag-move must not again.
    delete view;
    drag.reset();
    EXPECT_EQ(DragMove::current(), nullptr);

    {
        TOVI_EXPECT_WARNING("Failed to create a drag-move object instance!");
        EXPECT_FALSE(DragMove::make(nullptr, DragMove::Anywhere));
    }
    plix::OwnerPtr<DragMove> again = DragMove::make(&root, DragMove::Anywhere);
    EXPECT_TRUE(again);
}

}  // namespace
}  // namespace tovi::test
