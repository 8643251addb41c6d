#pragma once

#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Components/Component.h>

namespace tovi {

class ProgressBar;
class Text;

/// The status bar at the bottom of the main window, read from "BottomToolbar.xml" and placed by
/// the layouts under the key "BottomToolbar". It offers its progress bar and status text (the
/// first `Text` shows the typed-hotkey prompt), shows a delayed balloon for its items, and passes
/// a pick in one of its lists, with the list's key, to the product's list manager.
///
/// One instance exists from load to unload; it has a toolbar only while a layout connects it.
class TOVI_EXPORT BottomToolbar : public Component, public IItemEventHandler {
public:
    BottomToolbar();
    ~BottomToolbar() override;

    /// The one registered under "BottomToolbar", or null.
    static BottomToolbar* get();

    /// The first progress bar, respectively text, in the toolbar or one of its blocks; null
    /// without a toolbar.
    ProgressBar* getProgressBar() const;
    Text* getText() const;

    /// A list whose user data holds its key as a wide string reports a real pick.
    void onCurrentIndexChanged(List* list, int index) override;
    /// Shows the item's tooltip one second after the mouse came, for three seconds.
    void onHovered(Item* item, bool hovered, void* context) override;

protected:
    void initialize(Toolbar* toolbar) override;
    plix::OwnerPtr<QtToolbar> createQtToolBar(Toolbar* toolbar) override;
};

}  // namespace tovi
