#pragma once

#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Components/Component.h>
#include <tovi/Components/Qt/Window/IQtWindowTitleBar.h>
#include <tovi/Export.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>

#include <plix/OwnerPtr.h>
#include <plix/WeakPtr.h>

#include <QPointer>

#include <cstdint>
#include <string>

namespace tovi {

class ArrangementArea;
class ButtonAppearanceSetting;
class ButtonEx;
class DropDownButton;
class IAssetDisplay;
class Preferences;
class QtWindow;
class Text;

/// The title bar of a frameless top-level window: the main window's, and one for each isolated
/// view window. Its toolbar file decides what it holds; the bar works on push buttons inside
/// blocks bound to the window commands ("toviMinimizeWindow", "toviMaximizeRestoreWindow",
/// "toviCloseWindow", "toviReturnToMainWindow"), on its first `Text` as the window title and on
/// its first drop-down button as the project menu.
///
/// The bar carries the window buttons out itself, keeps the title in step with the active view,
/// shows balloons for its other buttons and tells the window where its blank space is, so that
/// the window moves and maximises there. It is never placed by a layout file: it builds its
/// toolbar when it is made, and the window that asked for it owns it.
class TOVI_EXPORT WindowTitleBar : public Component,
                                   public IItemEventHandler,
                                   public INotificationCenterEventHandler,
                                   public IQtWindowTitleBar {
public:
    /// The look of a window button: minimise, maximise/restore and return share one, close its own.
    enum ButtonType { WindowButton = 0, CloseButton = 1 };

    static const wchar_t* const defaultKey;  // "WindowTitleBar"
    static const wchar_t* const defaultConfig;  // "WindowTitleBar.xml"
    static constexpr int defaultFixedHeight = 28;

    /// Registers under `key`, listens to `eInput` and reads its toolbar file (relative to the
    /// configuration folder when `relative`). A null window only warns.
    WindowTitleBar(QtWindow* window, const std::wstring& key, const std::wstring& configuration, bool relative);
    /// The window must uncouple first.
    ~WindowTitleBar() override;

    /// The maker that `QtWindow::Hosting::makeTitleBar` takes: a new bar for `window`.
    static plix::OwnerPtr<IQtWindowTitleBar> make(
        QtWindow& window, const std::wstring& key, const std::wstring& fileName, bool relative);

    /// The main window's bar, registered under `defaultKey`; null when there is none.
    static WindowTitleBar* get();

    static const char* ClassType();
    const char* ObjectKind() const override;
    void* QueryObject(const char* classType) const override;

    /// The toolbar's widget; null without a toolbar.
    QWidget* qtWidget() const override;

    /// The area whose content the window shows. Coupling while coupled, or with null, only warns;
    /// so does uncoupling from an area that is not the coupled one.
    void coupleWith(ArrangementArea* area) override;
    void uncoupleFrom(ArrangementArea* area) override;
    ArrangementArea* coupledArrangementArea() const { return m_coupledArea; }

    /// Whether the global point is blank title-bar space: the toolbar's background, the empty
    /// space of its blocks or the title; false on a button and outside the bar.
    bool hasNothingAt(int x, int y) const override;
    /// A left press on blank space activates the display unit of the coupled area.
    void mouseClickOnBlank() override;
    /// The maximise/restore button shows restore while the window is maximised.
    void updateIconBy(bool maximized) override;

    /// The first `Text` of the bar, which does not change the Qt window title; nothing without one.
    void setWindowTitle(const std::wstring& title);
    /// Empty without a title text.
    const std::wstring& windowTitle() const;
    void setWindowTitleVisible(bool visible);
    bool isWindowTitleVisible() const;
    /// From now on the active view no longer sets the title.
    void donotWantToSyncWindowTitle() { m_syncWindowTitle = false; }
    /// Shows `title` until `releaseTitle`, as the welcome stage does with the default title: the
    /// views activated or renamed meanwhile are noted, and their captions wait.
    void holdTitle(const std::wstring& title);
    /// Shows the long caption of the view activated last, as the project stage does when it comes
    /// back; the held title stays when that view has been closed or has gone.
    void releaseTitle();

    bool hasProjectDropdown() const;
    bool isProjectDropdownVisible() const;
    bool isProjectDropdownEnable() const;
    void setProjectDropdownVisible(bool visible);
    /// Enabling also enables every entry of the menu; disabling leaves the entries alone.
    void setProjectDropdownEnable(bool enable);

    /// The whole bar, the project menu and the push buttons of its blocks; nothing when unchanged
    /// or without a toolbar.
    void setEnabled(bool enabled);
    bool enabled() const { return m_enabled; }

    /// Gives the return button the back picture; isolated windows call it.
    void assignBackIcon();

    /// Restyles the bar for a saved change of the preferences, the window buttons included.
    void respondTo(const Preferences* preferences) override;

    /// IQtWindowTitleBar: the bar itself.
    WindowTitleBar* windowTitleBar() override { return this; }

protected:
    void initialize(Toolbar* toolbar) override;
    plix::OwnerPtr<QtToolbar> createQtToolBar(Toolbar* toolbar) override;
    void onPostToolbarCreated() override;

    void onClicked(Item* item) override;
    void onHovered(Item* item, bool hovered, void* qtWidget) override;
    void onEvent(INotificationCenterEventArgs* args) override;
    using Component::onEvent;

private:
    static plix::OwnerPtr<ButtonAppearanceSetting> createCustomizeBtnAppearanceSetting(ButtonType type);
    void setCustomizeBtnAppearanceSetting(Toolbar* toolbar);

    Text* titleText() const;
    DropDownButton* projectDropdown() const;
    ButtonEx* pushButtonBoundTo(const wchar_t* key) const;
    void returnToMainWindow();
    /// The title text and the window's own title, both.
    void showViewTitle(const std::wstring& title);

    QPointer<QtWindow> m_window;
    ArrangementArea* m_coupledArea = nullptr;
    bool m_syncWindowTitle = true;
    bool m_enabled = true;
    // As set: the title text shows an escaped copy when the title looks like markup.
    std::wstring m_title;
    // The id of the view the title names, the one activated last, and that view while the host
    // has not closed it.
    std::string m_titledView;
    plix::WeakPtr<IAssetDisplay> m_titled;
    std::uint64_t m_titledSerial = 0;
    bool m_titleHeld = false;
};

}  // namespace tovi
