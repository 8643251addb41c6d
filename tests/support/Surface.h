#pragma once

#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaContent.h>

#include <QWidget>

#include <string>

namespace tovi::test {

/// The root content of a test desktop: a plain widget for the components' widgets to hang in.
class Surface : public ArrangementAreaContent {
public:
    explicit Surface(const std::wstring& key) : ArrangementAreaContent(key) { }
    ~Surface() override
    {
        if (ArrangementArea* area = arrangementArea())
            area->disconnectFromArrangementAreaContent();
    }
    QWidget* qtWidget() const override { return const_cast<QWidget*>(&m_widget); }
    void onPostGeometryChanged() override { }
    void onPostVisibilityChanged() override { }
    void onPostConnectedWithArrangementArea() override { }
    void onPreDisconnectedFromArrangementArea() override { }

private:
    QWidget m_widget;
};

}  // namespace tovi::test
