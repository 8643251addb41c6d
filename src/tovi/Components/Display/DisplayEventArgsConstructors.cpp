// The display events' constructors: a weak reference to a display needs its whole type, which the
// events' own layer does not see.

#include <tovi/Components/Display/IAssetDisplay.h>
#include <tovi/Components/Display/IDisplayManager.h>
#include <tovi/Components/Display/IProjectDisplay.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>

namespace tovi {

AssetDisplayEventArgs::AssetDisplayEventArgs(EType type, IAssetDisplay* assetDisplay)
    : m_type(type), m_assetDisplay(assetDisplay), m_named(assetDisplay != nullptr)
{
}

ProjectDisplayEventArgs::ProjectDisplayEventArgs(EType type, IProjectDisplay* projectDisplay)
    : m_type(type), m_projectDisplay(projectDisplay), m_named(projectDisplay != nullptr)
{
}

DisplayManagerEventArgs::DisplayManagerEventArgs(EType type, IDisplayManager* displayManager)
    : m_type(type), m_displayManager(displayManager), m_named(displayManager != nullptr)
{
}

}  // namespace tovi
