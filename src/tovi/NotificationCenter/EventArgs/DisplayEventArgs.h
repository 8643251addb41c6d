#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>

#include <cstdint>

namespace tovi {

class IAssetDisplay;
class IProjectDisplay;
class IDisplayManager;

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

    AssetDisplayEventArgs(EType type, IAssetDisplay* assetDisplay) : m_type(type), m_assetDisplay(assetDisplay) { }

    EType type() { return m_type; }
    IAssetDisplay* assetDisplay() const { return m_assetDisplay; }

private:
    const EType m_type;
    IAssetDisplay* const m_assetDisplay;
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

    ProjectDisplayEventArgs(EType type, IProjectDisplay* projectDisplay)
        : m_type(type), m_projectDisplay(projectDisplay)
    {
    }

    EType type() { return m_type; }
    IProjectDisplay* projectDisplay() const { return m_projectDisplay; }

private:
    const EType m_type;
    IProjectDisplay* const m_projectDisplay;
};

/// The host's news about its set of open projects, sent on `eInput`.
class TOVI_EXPORT DisplayManagerEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    enum class EType : std::uint8_t {
        ShowAllChanged = 1,  ///< the views shown should follow the projects listed
    };

    DisplayManagerEventArgs(EType type, IDisplayManager* displayManager)
        : m_type(type), m_displayManager(displayManager)
    {
    }

    EType type() { return m_type; }
    IDisplayManager* displayManager() const { return m_displayManager; }

private:
    const EType m_type;
    IDisplayManager* const m_displayManager;
};

/// Hands a display event to `visit` as the kind it is: manager, project or view events, in this
/// order of precedence. Any other event, and a null one, passes by.
template<class Visit> void visitDisplayEvent(INotificationCenterEventArgs* args, const Visit& visit)
{
    if (!args)
        return;
    if (auto* manager = static_cast<DisplayManagerEventArgs*>(args->QueryObject(DisplayManagerEventArgs::ClassType())))
        visit(manager);
    else if (auto* project
        = static_cast<ProjectDisplayEventArgs*>(args->QueryObject(ProjectDisplayEventArgs::ClassType())))
        visit(project);
    else if (auto* asset = static_cast<AssetDisplayEventArgs*>(args->QueryObject(AssetDisplayEventArgs::ClassType())))
        visit(asset);
}

}  // namespace tovi
