#pragma once

#include "Drafter.h"
#include "Splash.h"

#include "support/Diagnostics.h"
#include "support/EventLoop.h"
#include "support/RealInput.h"
#include "support/Wait.h"

#include <tovi/Components/Qt/Window/QtWorkBenchWindow.h>
#include <tovi/ToolDefinitions/ToolDefinitionManager.h>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace drafter::test {

/// The one configuration folder of this process, the drafter's own files in it, as the drafter
/// prepares its folder at each start. The library fixes its folder when it first reads a file.
inline const QString& configurationFolder()
{
    static QTemporaryDir folder;
    static const QString prepared = Drafter::prepareConfigurationFolder(folder.path() + QStringLiteral("/config"));
    return prepared;
}

/// The visible widget under `root` that shows `text`, by its text property; null when none does.
inline QWidget* showing(QWidget* root, const QString& text)
{
    if (!root)
        return nullptr;
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        const QVariant shown = widget->property("text");
        if (widget->isVisible() && shown.isValid() && shown.toString() == text)
            return widget;
    }
    return nullptr;
}

/// The middle of `widget` on the screen.
inline QPoint centreOf(const QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

/// Moves the real pointer onto the middle of `widget` and clicks there.
inline void clickOn(const QWidget* widget)
{
    ASSERT_TRUE(widget);
    tovi::test::input::moveTo(centreOf(widget));
    tovi::test::input::pointer({QStringLiteral("click"), QStringLiteral("1")});
}

/// The class of the widget that has the keyboard, for a failure's message.
inline QString focusName()
{
    const QWidget* focus = QApplication::focusWidget();
    return focus ? QString::fromLatin1(focus->metaObject()->className()) : QStringLiteral("nothing");
}

/// The first field on the screen that takes typing, in the order the window made its fields: the
/// plan's Name in the properties pallet.
inline QLineEdit* firstEditableField(const QWidget& window)
{
    for (QLineEdit* one : window.findChildren<QLineEdit*>())
        if (one->isVisible() && !one->isReadOnly())
            return one;
    return nullptr;
}

/// A drafter started as its program starts it, its main window up at the welcome stage.
class DrafterRun : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Each test's work bench reads the same hotkeys as the one before it.
        tovi::test::tolerateDiagnostic("Hotkey duplicated!");
        tovi::test::tolerateDiagnostic("Failed to add the hotkey!");
        splash = std::make_unique<Splash>(QPixmap(QStringLiteral(":/images/SplashScreen/1000x1000")));
        splash->show();
        drafter = std::make_unique<Drafter>(configurationFolder(), true);
        drafter->start();
        splash->setMainWindowId(static_cast<WId>(drafter->workBench().windowId()));
        drafter->workBench().setWorkStage(tovi::EWorkStage::WelcomePanel);
        window = drafter->workBench().qtWorkBenchWindow();
        ASSERT_TRUE(window);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        TOVI_WAIT_OR_STOP(window->isActiveWindow());
    }

    void TearDown() override
    {
        drafter.reset();
        splash.reset();
        // The work bench that went took its desktop widget with it, which quit the application.
        tovi::test::recoverFromQuit();
    }

    /// Runs a drafter command as a click on its ribbon button does.
    static void run(const wchar_t* key)
    {
        auto* command = dynamic_cast<DrafterCommand*>(tovi::ToolDefinitionManager::get()->toolDefinitionBy(key));
        ASSERT_TRUE(command) << QString::fromWCharArray(key).toStdString();
        command->onClicked();
    }

    /// The plan of the active project, opened by "New plan" when there is none.
    FloorPlan& openPlan()
    {
        if (!drafter->plans().activePlan())
            run(L"DrafterNewPlan");
        return *drafter->plans().activePlan();
    }

    std::unique_ptr<Splash> splash;
    std::unique_ptr<Drafter> drafter;
    QPointer<tovi::QtWorkBenchWindow> window;
};

}  // namespace drafter::test
