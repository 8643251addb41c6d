#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/Base/Configuration/IToolbarWatcher.h>
#include <tovi/Base/Items/EItemType.h>
#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <functional>
#include <string>

namespace plix {
class UniqueString;
}

namespace tovi {

class ButtonControl;
class ButtonEx;
class Item;
class QtToolbar;
class Toolbar;

/// The base of every toolbar component of the work bench: a content that layout files place by
/// key. Connected with an area, it reads its toolbar file into a `Toolbar`, lets the concrete
/// component install its event handler and appearance (`initialize`), has it make the widget
/// (`createQtToolBar`) and hangs that widget into the area's. Disconnected, it takes both down
/// again, so a component may build its toolbar several times in its life.
///
/// While the file is read, every button that names a command is bound to the tool definition of
/// that key: it shows the command's `Info`, carries the key as a wide string in its user data,
/// and a click runs the command. A check button shows the command's state once a box or the host
/// has set it; before that its file's `CheckState` (unticked without one) becomes the command's
/// state. Nobody is told of that; from then on the command hears every change of the box through
/// `onChecked`. A button whose key names no fitting definition is logged and stays unbound.
///
/// A component that overrides `onPreDisconnectedFromArrangementArea` disconnects from its area in
/// its own destructor; this one does so for its own hook.
class TOVI_EXPORT Component : public ArrangementAreaContent, public IToolbarWatcher {
public:
    TOVI_CLASS_TYPE_DECLARE()

public:
    ~Component() override;

    /// The toolbar's widget; null without a toolbar.
    QWidget* qtWidget() const override;
    void onPostGeometryChanged() override;
    void onPostVisibilityChanged() override;
    /// A saved change of the theme re-fills the toolbar's appearance for it.
    void onEvent(ArrangementAreaEvent* event) override;
    void onPostConnectedWithArrangementArea() override;
    void onPreDisconnectedFromArrangementArea() override;

    /// Shows or hides the component's area and lays the desktop out again; nothing when not
    /// connected or when the area already is so.
    void setVisible(bool visible);
    /// The connected area's visibility; false when not connected.
    bool visible() const;

    Toolbar* rawToolbar() const { return m_toolbar.get(); }
    const std::wstring& toolbarConfiguration() const { return m_toolbarConfiguration; }
    const plix::UniqueString* uniqueKey() const { return m_uniqueKey; }

protected:
    /// Registers under `contentKey`; the toolbar's key is the content key, interned.
    Component(const std::wstring& contentKey, const std::wstring& toolbarConfiguration);
    Component(
        const std::wstring& contentKey, const plix::UniqueString* uniqueKey, const std::wstring& toolbarConfiguration);

    /// Installs the concrete component's event handler and appearance setting on a new toolbar.
    virtual void initialize(Toolbar* toolbar) = 0;
    /// Makes the widget of a new toolbar.
    virtual plix::OwnerPtr<QtToolbar> createQtToolBar(Toolbar* toolbar) = 0;
    /// After the toolbar and its widget exist; does nothing by default.
    virtual void onPostToolbarCreated();

    /// Builds the toolbar once: from the toolbar file (relative to the configuration folder when
    /// `relative`), or empty when the component names no file or the file holds no toolbar.
    void createToolbar(bool relative);
    /// Takes the toolbar down: its items go to the trash bin and stop telling this component of
    /// their events, its widget is deleted later.
    void deleteToolbar();

    void onAdded(const std::wstring& key, ButtonEx* button) const override;

    /// The first item of kind `type` that sits in the toolbar or in one of its blocks, in child
    /// order, and that `accept` accepts (an empty `accept` accepts all); null when none does.
    Item* searchItem(EItemType type, const std::function<bool(const Item*)>& accept) const;

    /// Shows the shared balloon with the item's tooltip beside its widget, with an arrow, after
    /// `delayToShow` milliseconds (-1 for the balloon's own delay); a button's view speaks with its
    /// own tooltip when it has one. Hides the balloon when `show` is false or the item has nothing
    /// to say.
    void showBalloon(const Item* item, bool show, void* widget, int delayToShow = -1);

private:
    void onButtonAdded(ButtonControl* control, const std::wstring& key, ButtonEx* button) const;

    const plix::UniqueString* m_uniqueKey;
    std::wstring m_toolbarConfiguration;
    plix::OwnerPtr<Toolbar> m_toolbar;
    plix::OwnerPtr<QtToolbar> m_qtToolbar;
};

}  // namespace tovi
