#include "support/Diagnostics.h"
#include "support/EventLoop.h"

#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Components/Bulletin.h>
#include <tovi/Components/Desktop.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtBulletin.h>
#include <tovi/Components/Qt/Window/QtWorkBenchWindow.h>
#include <tovi/Components/WorkBench.h>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QTest>

namespace tovi {
namespace {

using test::recoverFromQuit;
using test::tolerateDiagnostic;

/// A work bench at its project stage, whose desktop a modal bulletin masks and whose canvas places
/// the cards.
class BulletinTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tolerateDiagnostic("Failed to get the arrangement area content!");
        tolerateDiagnostic("Failed to get the button definition of");
        tolerateDiagnostic("pApp为空!");
        tolerateDiagnostic("Hotkey duplicated!");
        tolerateDiagnostic("Failed to add the hotkey!");
        tolerateDiagnostic("does not support propagateSizeHints()");
        workBench = plix::makeOwner<WorkBench>();
        workBench->initialize();
        workBench->setWorkStage(EWorkStage::Initialized);
        workBench->setWorkStage(EWorkStage::WelcomePanel);
        workBench->setWorkStage(EWorkStage::Desktop);
        ASSERT_TRUE(workBench->desktop());
        root = workBench->desktop()->rootArrangementArea();
        ASSERT_TRUE(root);
    }

    void TearDown() override
    {
        workBench->setWorkStage(EWorkStage::Closed);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        workBench = nullptr;
        recoverFromQuit();
    }

    /// The labels of a card's row, in their order: its icons and its text.
    static int labelsIn(const QtBulletin& card)
    {
        return static_cast<int>(card.findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly).size());
    }

    plix::OwnerPtr<WorkBench> workBench;
    ArrangementArea* root = nullptr;
};

TEST_F(BulletinTest, TheDesktopStaysMaskedUntilTheLastModalBulletinGoes)
{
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
}

TEST_F(BulletinTest, ACardOpensBelowTheTopOfTheCanvasCentredOnTheMainWindowOneAtATime)
{
    Bulletin bulletin;
    bulletin.setText(L"Saved");
    bulletin.setRange(0, 10);
    bulletin.setValue(4);
    bulletin.setHasCloseButton(true);
    bulletin.show(BulletinType::Text, false, false);
    QPointer<QtBulletin> first = bulletin.card();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->height(), QtBulletin::kHeight);
    ASSERT_TRUE(first->textLabel());
    EXPECT_EQ(first->textLabel()->text(), QStringLiteral("Saved"));
    EXPECT_FALSE(first->progressBar());

    QWidget* window = workBench->qtWorkBenchWindow();
    ArrangementAreaContent* canvas = ArrangementAreaContentManager::get()->contentBy(L"GraphicsCanvas");
    ASSERT_TRUE(window && canvas && canvas->qtWidget());
    const QPoint centred = window->mapToGlobal(QPoint((window->width() - bulletin.pallet()->width()) / 2, 0));
    EXPECT_EQ(bulletin.pallet()->x(), centred.x());
    EXPECT_EQ(bulletin.pallet()->y(), canvas->qtWidget()->mapToGlobal(QPoint(0, QtBulletin::kCanvasOffset)).y());

    // The text gives way to a progress bar of the stored range and value; the row keeps one
    // front icon and one close mark.
    const int labels = labelsIn(*first);
    bulletin.switchType(BulletinType::Progress);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first->textLabel());
    ASSERT_TRUE(first->progressBar());
    EXPECT_EQ(first->progressBar()->maximum(), 10);
    EXPECT_EQ(first->progressBar()->value(), 4);
    EXPECT_EQ(labelsIn(*first), labels - 1);
    bulletin.switchType(BulletinType::Progress);
    EXPECT_EQ(labelsIn(*first), labels - 1);

    // A second show retires the first card before it makes its own.
    bulletin.show(BulletinType::Progress, false, false);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(first);
    ASSERT_TRUE(bulletin.card());
    // The card class has no meta-object of its own, so a search by class would find every widget.
    int cards = 0;
    for (QWidget* widget : bulletin.pallet()->qtWidget()->findChildren<QWidget*>())
        cards += dynamic_cast<QtBulletin*>(widget) != nullptr;
    EXPECT_EQ(cards, 1);
    bulletin.close();
}

TEST_F(BulletinTest, ACardFadesInAndIsRetiredWhenItHasFadedOut)
{
    tolerateDiagnostic("does not support setting window opacity");
    Bulletin bulletin;
    bulletin.fadeIn(BulletinType::Text, 40, true);
    EXPECT_TRUE(root->isMasked());
    QWidget* shell = bulletin.pallet()->qtWidget();
    ASSERT_TRUE(shell);
    EXPECT_TRUE(QTest::qWaitFor([&] { return shell->windowOpacity() == 1.0; }));

    bulletin.fadeOut(40);
    EXPECT_FALSE(root->isMasked()) << "a fade-out unmasks at once";
    EXPECT_TRUE(bulletin.card()) << "the card stays while it fades";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bulletin.card() && !bulletin.pallet()->qtWidget(); }));
}

}  // namespace
}  // namespace tovi
