#include "support/Diagnostics.h"
#include "support/EventLoop.h"

#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Components/Bulletin.h>
#include <tovi/Components/Desktop.h>
#include <tovi/Components/WorkBench.h>

#include <gtest/gtest.h>

#include <QCoreApplication>

namespace tovi {
namespace {

using test::recoverFromQuit;
using test::tolerateDiagnostic;

TEST(ModalBulletins, TheDesktopStaysMaskedUntilTheLastModalBulletinGoes)
{
    tolerateDiagnostic("Failed to get the arrangement area content!");
    tolerateDiagnostic("Failed to get the button definition of");
    tolerateDiagnostic("pApp为空!");
    tolerateDiagnostic("Hotkey duplicated!");
    tolerateDiagnostic("Failed to add the hotkey!");
    tolerateDiagnostic("does not support propagateSizeHints()");
    auto workBench = plix::makeOwner<WorkBench>();
    workBench->initialize();
    workBench->setWorkStage(EWorkStage::Initialized);
    workBench->setWorkStage(EWorkStage::WelcomePanel);
    workBench->setWorkStage(EWorkStage::Desktop);
    ASSERT_TRUE(workBench->desktop());
    ArrangementArea* root = workBench->desktop()->rootArrangementArea();
    ASSERT_TRUE(root);

    auto first = plix::makeOwner<Bulletin>();
    Bulletin second;
    first->show(BulletinType::Text, true, false);
    second.show(BulletinType::Text, true, false);
    EXPECT_TRUE(root->isMasked());
    second.close();
    EXPECT_TRUE(root->isMasked());  // the first is still up and modal
    first = nullptr;  // destroyed while up
    EXPECT_FALSE(root->isMasked());

    second.show(BulletinType::Text, true, false);
    EXPECT_TRUE(root->isMasked());
    workBench->setWorkStage(EWorkStage::Closed);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    second.close();  // the masked desktop has gone with its stage
    workBench = nullptr;
    recoverFromQuit();
}

}  // namespace
}  // namespace tovi
