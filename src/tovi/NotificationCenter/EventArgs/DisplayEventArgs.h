#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>

#include <plix/WeakPtr.h>

#include <cstdint>

namespace tovi {

class IAssetDisplay;
class IProjectDisplay;
class IDisplayManager;

// Each event below holds its display weakly: a handler may call into the host, which may end the
// display before the next handler hears the event. Their constructors are defined beside the
// display interfaces, which this layer does not see.

/// The host's news about one of its views, sent on `eInput`. Other type values are ignored.
class TOVI_EXPORT AssetDisplayEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    enum class EType : std::uint8_t {
        Opened = 1,
        Activated = 2,
        Closed = 4,
        CaptionChanged = 5,
    };

    AssetDisplayEventArgs(EType type, IAssetDisplay* assetDisplay);

    EType type() { return m_type; }
    /// The view, or null once the host has ended it.
    IAssetDisplay* assetDisplay() const { return m_assetDisplay.get(); }
    /// Whether the event named a view that the host has ended since; handlers pass it over.
    bool hasEnded() const { return m_named && !m_assetDisplay; }
    /// The order in which the host made its news of views: news made later has a larger number. A
    /// handler that hears news made inside the send of other news hears the older news last.
    std::uint64_t serial() const { return m_serial; }

private:
    const EType m_type;
    const plix::WeakPtr<IAssetDisplay> m_assetDisplay;
    const bool m_named;
    const std::uint64_t m_serial;
};

/// The host's news about one of its projects, sent on `eInput`. Other type values are ignored.
class TOVI_EXPORT ProjectDisplayEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    enum class EType : std::uint8_t {
        Opened = 1,
        Activated = 2,
        Deactivated = 3,
        Closed = 5,
        CaptionChanged = 6,
        ViewsChanged = 7,  ///< an isolated canvas left without views closes its window
    };

    ProjectDisplayEventArgs(EType type, IProjectDisplay* projectDisplay);

    EType type() { return m_type; }
    /// The project, or null once the host has ended it.
    IProjectDisplay* projectDisplay() const { return m_projectDisplay.get(); }
    /// Whether the event named a project that the host has ended since; handlers pass it over.
    bool hasEnded() const { return m_named && !m_projectDisplay; }

private:
    const EType m_type;
    const plix::WeakPtr<IProjectDisplay> m_projectDisplay;
    const bool m_named;
};

/// The host's news about its set of open projects, sent on `eInput`.
class TOVI_EXPORT DisplayManagerEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    enum class EType : std::uint8_t {
        ShowAllChanged = 1,  ///< the views shown should follow the projects listed
    };

    DisplayManagerEventArgs(EType type, IDisplayManager* displayManager);

    EType type() { return m_type; }
    /// The manager, or null once the host has ended it.
    IDisplayManager* displayManager() const { return m_displayManager.get(); }
    /// Whether the event named a manager that the host has ended since; handlers pass it over.
    bool hasEnded() const { return m_named && !m_displayManager; }

private:
    const EType m_type;
    const plix::WeakPtr<IDisplayManager> m_displayManager;
    const bool m_named;
};

/// Hands a display event to `visit` as the kind it is: manager, project or view events, in this
/// order of precedence. Any other event, a null one, and one whose display the host has ended
/// while an earlier handler called it, passes by.
template<class Visit> void visitDisplayEvent(INotificationCenterEventArgs* args, const Visit& visit)
{
    if (!args)
        return;
    if (auto* manager
        = static_cast<DisplayManagerEventArgs*>(args->QueryObject(DisplayManagerEventArgs::ClassType()))) {
        if (!manager->hasEnded())
            visit(manager);
    } else if (auto* project
        = static_cast<ProjectDisplayEventArgs*>(args->QueryObject(ProjectDisplayEventArgs::ClassType()))) {
        if (!project->hasEnded())
            visit(project);
    } else if (auto* asset
        = static_cast<AssetDisplayEventArgs*>(args->QueryObject(AssetDisplayEventArgs::ClassType()))) {
        if (!asset->hasEnded())
            visit(asset);
    }
}

}  // namespace tovi
