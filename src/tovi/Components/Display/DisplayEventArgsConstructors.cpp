// The display events' constructors: a weak reference to a display needs its whole type, which the
// events' own layer does not see.

#include <tovi/Components/Display/IAssetDisplay.h>
#include <tovi/Components/Display/IDisplayManager.h>
#include <tovi/Components/Display/IProjectDisplay.h>
#include <tovi/Components/Display/ReportedClosed.h>
#include <tovi/NotificationCenter/EventArgs/DisplayEventArgs.h>

#include <algorithm>
#include <vector>

namespace tovi {
namespace {

std::uint64_t& lastSerial()
{
    static std::uint64_t serial = 0;
    return serial;
}

std::vector<plix::WeakPtr<IAssetDisplay>>& reportedClosed()
{
    static std::vector<plix::WeakPtr<IAssetDisplay>> views;
    return views;
}

/// The news of a close marks its view from the moment the host makes it, before any handler
/// hears it; the news of an opening clears the mark.
void noteReport(AssetDisplayEventArgs::EType type, IAssetDisplay* view)
{
    const bool closed = type == AssetDisplayEventArgs::EType::Closed;
    if (!view || (!closed && type != AssetDisplayEventArgs::EType::Opened))
        return;
    std::vector<plix::WeakPtr<IAssetDisplay>>& views = reportedClosed();
    views.erase(std::remove_if(views.begin(), views.end(),
                    [view](const plix::WeakPtr<IAssetDisplay>& one) { return !one || one.get() == view; }),
        views.end());
    if (closed)
        views.emplace_back(view);
}

}  // namespace

bool isReportedClosed(const IAssetDisplay* view)
{
    const std::vector<plix::WeakPtr<IAssetDisplay>>& views = reportedClosed();
    return view && std::any_of(views.begin(), views.end(), [view](const plix::WeakPtr<IAssetDisplay>& one) {
        return one.get() == view;
    });
}

AssetDisplayEventArgs::AssetDisplayEventArgs(EType type, IAssetDisplay* assetDisplay)
    : m_type(type), m_assetDisplay(assetDisplay), m_named(assetDisplay != nullptr), m_serial(++lastSerial())
{
    noteReport(type, assetDisplay);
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
