/*
 * Sets up a horizontal toolbar in the main toolbar style with captions, and keeps its widget's
 * visibility in step with the area and its height in step with the toolbar.
 */
#include <tovi/Components/DeveloperToolbar.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Base/Items/Toolbar.h>
#include <tovi/Base/Layout/ArrangementArea.h>

namespace tovi {

DeveloperToolbar::DeveloperToolbar(const std::wstring& contentKey, const std::wstring& toolbarConfiguration)
    : Component(contentKey, toolbarConfiguration)
{
}

DeveloperToolbar::~DeveloperToolbar() = default;

void DeveloperToolbar::onPostVisibilityChanged()
{
    // Without an area the widget is hidden, as the condition needs both an area and its visible
    // state.
    if (QWidget* widget = qtWidget())
        widget->setVisible(arrangementArea() && arrangementArea()->visible());
}

void DeveloperToolbar::onHeightChanged(Toolbar*, int height)
{
    if (QWidget* widget = qtWidget())
        widget->resize(widget->width(), height);
}

void DeveloperToolbar::initialize(Toolbar* toolbar)
{
    auto setting = plix::makeOwner<AppearanceSetting>(AppearanceSetting::EStyle::MainToolbar);
    setting->setShowCaption(true);
    // Makes this object the toolbar's event handler; the cast picks the handler base out of the
    // two base classes.
    toolbar->setEventHandler(static_cast<IItemEventHandler*>(this));
    toolbar->setAppearanceSetting(setting);
}

plix::OwnerPtr<QtToolbar> DeveloperToolbar::createQtToolBar(Toolbar* toolbar)
{
    return plix::makeOwner<QtToolbar>(toolbar, Direction::Horizontal);
}

}  // namespace tovi
