#pragma once

#include <tovi/Base/Layout/ArrangementAreaContent.h>

#include <QPointer>
#include <QWidget>

#include <functional>

/// The drafter's welcome page, a content that the welcome layout places by its key "DrafterWelcome".
class WelcomePage : public tovi::ArrangementAreaContent {
public:
    /// `startPlan` runs when the user asks for a new plan.
    explicit WelcomePage(std::function<void()> startPlan);
    ~WelcomePage() override;

    QWidget* qtWidget() const override { return m_widget; }
    void onPostGeometryChanged() override;
    void onPostVisibilityChanged() override;
    void onPostConnectedWithArrangementArea() override;
    void onPreDisconnectedFromArrangementArea() override;
    /// A change of the theme while the page is up recolours its texts.
    void onEvent(tovi::ArrangementAreaEvent* event) override;

private:
    std::function<void()> m_startPlan;
    QPointer<QWidget> m_widget;
};
