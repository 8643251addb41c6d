#pragma once

#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Components/Component.h>

namespace tovi {

/// The developer toolbar of a work stage, a row of big icons with captions above the stage's
/// desktop. Hidden unless the host enabled it before the welcome stage was built.
class DeveloperToolbar : public Component, public IItemEventHandler {
public:
    DeveloperToolbar(const std::wstring& contentKey, const std::wstring& toolbarConfiguration);
    ~DeveloperToolbar() override;

    /// Shows or hides the widget with the area.
    void onPostVisibilityChanged() override;
    /// The toolbar grew or shrank: the widget keeps its width and takes the new height.
    void onHeightChanged(Toolbar* toolbar, int height) override;

protected:
    void initialize(Toolbar* toolbar) override;
    plix::OwnerPtr<QtToolbar> createQtToolBar(Toolbar* toolbar) override;
};

}  // namespace tovi
