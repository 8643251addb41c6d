#pragma once

#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <cstdint>
#include <list>
#include <string>

namespace plix {
class UniqueString;
}

namespace tovi {

class ArrangementArea;
class DynamicPanel;

/// The place of the dynamic panels, put into a layout under the key "DynamicZone". When placed it
/// asks the host once for its panels (a `GetDynamicPanelEventArgs` on `eOutput`) and owns them
/// until it is taken down; it then shows, hides and rebuilds each panel, by index, in a child
/// area of its own. Shown panels keep the order of the list. It has no widget of its own.
class TOVI_EXPORT DynamicZone : public ArrangementAreaContent {
public:
    static constexpr const wchar_t* kKey = L"DynamicZone";

    DynamicZone();
    ~DynamicZone() override;

    /// The one registered under "DynamicZone", or null.
    static DynamicZone* get();

    /// The panel at `index` of the list, shown or not; null outside the list.
    DynamicPanel* getDynamicPanelAt(int index) const;
    bool isDynamicPanel(const plix::UniqueString* uniqueKey) const;
    /// Shows the panel at `index` in a new, empty area right behind the last shown panel before
    /// it; null when there is no such panel or it cannot be placed.
    DynamicPanel* refreshDynamicPanelAt(int index);
    /// Takes the panel at `index` off the screen; it stays in the list.
    void clearDynamicPanelAt(int index);
    void clearAllDynamicPanel();
    /// Lets every button panel follow the visibility of its commands.
    void refreshStatus();

    QWidget* qtWidget() const override;
    void onPostGeometryChanged() override { }
    void onPostVisibilityChanged() override { }
    bool onIsBlank() const override { return true; }
    void onPostConnectedWithArrangementArea() override;
    void onPreDisconnectedFromArrangementArea() override;

private:
    DynamicPanel* clearDynamicPanel(int index, bool recreate);
    /// Destroys the panels, the list already empty while they go.
    void letPanelsGo();
    /// The area of the last panel before `panel` in the list that is shown; null when none is.
    const ArrangementArea* lastAreaBefore(const DynamicPanel* panel) const;

    std::list<plix::OwnerPtr<DynamicPanel>> m_panels;
    /// Counts the lists let go: a walk that calls out stops once the panels it walks are gone.
    std::uint64_t m_panelsLetGo = 0;
};

}  // namespace tovi
