#pragma once

#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tovi::test {

/// A content that records which hooks ran and may own a plain widget.
class RecordingContent : public ArrangementAreaContent {
public:
    explicit RecordingContent(const std::wstring& key, bool withWidget = false, bool blank = false)
        : ArrangementAreaContent(key), m_blank(blank)
    {
        if (withWidget)
            m_widget = std::make_unique<QWidget>();
    }
    ~RecordingContent() override
    {
        if (arrangementArea())
            arrangementArea()->disconnectFromArrangementAreaContent();
    }

    QWidget* qtWidget() const override { return m_widget.get(); }
    /// Makes the widget anew, as a host does that rebuilds its view; the old one goes with its
    /// children.
    void renewWidget() { m_widget = std::make_unique<QWidget>(); }
    void onPostGeometryChanged() override
    {
        hooks.push_back("geometry");
        if (onGeometry)
            onGeometry();
    }
    void onPostVisibilityChanged() override
    {
        hooks.push_back("visibility");
        if (onVisibility)
            onVisibility();
    }
    void onPostOpacityChanged() override { hooks.push_back("opacity"); }
    void onPostParentChanged() override
    {
        hooks.push_back("parent");
        if (onParentChanged)
            onParentChanged();
    }
    void onEvent(ArrangementAreaEvent* event) override
    {
        hooks.push_back("event");
        if (onAnyEvent)
            onAnyEvent(event);
    }
    bool onIsBlank() const override { return m_blank; }
    void onPostConnectedWithArrangementArea() override { hooks.push_back("connected"); }
    void onPreDisconnectedFromArrangementArea() override
    {
        hooks.push_back("disconnected");
        if (onDisconnected)
            std::exchange(onDisconnected, nullptr)();
    }

    int count(const std::string& hook) const
    {
        int found = 0;
        for (const std::string& entry : hooks)
            found += entry == hook;
        return found;
    }

    std::vector<std::string> hooks;
    /// What a host's hook does besides being recorded, such as changing the tree.
    std::function<void()> onGeometry;
    std::function<void()> onVisibility;
    std::function<void(ArrangementAreaEvent*)> onAnyEvent;
    std::function<void()> onParentChanged;
    /// Runs once, at the first disconnection.
    std::function<void()> onDisconnected;

private:
    std::unique_ptr<QWidget> m_widget;
    bool m_blank;
};

/// A desktop of the given size, laid out as a row, and the contents that its leaves show: an
/// area without content only groups its children and hides when none of them is shown.
class LayoutTree {
public:
    LayoutTree(int width, int height) : desktop(std::make_unique<DesktopArrangementArea>())
    {
        desktop->setX(0);
        desktop->setY(0);
        desktop->setWidth(width);
        desktop->setHeight(height);
        desktopContent.emplace(L"desktop" + std::to_wstring(s_serial++), true);
        desktop->setArrangementAreaContent(&*desktopContent);
    }

    /// A new child of `parent` that shows a content of its own.
    ArrangementArea* leaf(ArrangementArea* parent, ELayoutPattern pattern = ELayoutPattern::Row)
    {
        ArrangementArea* area = parent->addArrangementArea(pattern);
        contents.push_back(std::make_unique<RecordingContent>(L"leaf" + std::to_wstring(s_serial++)));
        area->setArrangementAreaContent(contents.back().get());
        return area;
    }
    ArrangementArea* leaf() { return leaf(desktop.get()); }

    std::optional<RecordingContent> desktopContent;
    std::vector<std::unique_ptr<RecordingContent>> contents;
    std::unique_ptr<DesktopArrangementArea> desktop;

private:
    static inline int s_serial = 0;
};

}  // namespace tovi::test
