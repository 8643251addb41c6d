#pragma once

#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Export.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>

#include <plix/OwnerPtr.h>
#include <plix/WeakPtr.h>

#include <cstdint>
#include <list>
#include <string>

namespace tovi {

class AssetDisplayEventArgs;
class DisplayManagerEventArgs;
class IAssetDisplay;
class IProjectDisplay;
class ProjectDisplayEventArgs;
class QtGraphicsCanvas;

/// The content that shows the host's model views. The host owns every view and announces what
/// happens to them with `AssetDisplayEventArgs`, `ProjectDisplayEventArgs` and
/// `DisplayManagerEventArgs` on `eInput`; the canvas keeps the views it holds (not owned) in
/// activation order, the most recently activated at the back, and borrows the active view's widget
/// for its own Qt widget.
///
/// The main canvas is made at load under "GraphicsCanvas"; every isolated view window holds a
/// clone under a generated key. A canvas keeps its list while it is not connected; its Qt widget
/// exists only while it is connected, and the host's view widget always survives it.
class TOVI_EXPORT GraphicsCanvas : public ArrangementAreaContent, public INotificationCenterEventHandler {
public:
    static const wchar_t* const kKey;

    /// Registers under `key` and subscribes to `eInput`.
    explicit GraphicsCanvas(const std::wstring& key);
    /// Disconnects from its area first, unsubscribes and deletes its Qt widget.
    ~GraphicsCanvas() override;

    static const char* ClassType();
    const char* ObjectKind() const override { return ClassType(); }
    /// This canvas for its own or the content's class type; null for anything else.
    void* QueryObject(const char* classType) const override;

    /// The main canvas, or null.
    static GraphicsCanvas* get();

    /// The views, in activation order. A view the host deleted without closing it is left out.
    std::list<IAssetDisplay*> assetDisplayList() const;
    /// The first view whose id equals `id` byte for byte, or null.
    IAssetDisplay* assetDisplayById(const std::string& id) const;
    /// Moves `assetDisplay` into `target`. With `showNext`, this canvas shows `next` (or none when
    /// it showed the moved view); without, it shows none. The target shows the moved view when it
    /// held no other or showed it already.
    void transfer(GraphicsCanvas* target, const IAssetDisplay* assetDisplay, const IAssetDisplay* next, bool showNext);
    /// Lets go of the project's views, showing none unless a view still listed is shown.
    void dropAssetDisplaysOf(const IProjectDisplay* project);
    /// Gives the shown view's window the activation and the view the keyboard. The end of every
    /// command calls it, so that typed hotkeys work after a click on a ribbon button.
    void activateCanvas();
    /// The id of the view activated last in any canvas; empty before the first.
    static const std::string& lastActivatedId();

    /// The finish overlay: a prompt (shown when `prompt` is not empty) and a finish button that
    /// sends `OkCancelEventArgs` on `eOutput`. It stays until the host hides it.
    void showOkCancelButtons(const std::wstring& prompt);
    void hideOkCancelButtons();
    bool isOkCancelVisible() const;

    /// The Qt widget's native window id; 0 while there is no Qt widget.
    std::uint64_t windowId() const;
    /// The user pressed on the view that `canvas` shows.
    void onMouseButtonClickedOn(const QtGraphicsCanvas* canvas);

    QtGraphicsCanvas* qtGraphicsCanvas() const { return m_qtCanvas.get(); }

    // ArrangementAreaContent
    QWidget* qtWidget() const override;
    void onPostGeometryChanged() override;
    void onPostVisibilityChanged() override;
    void onEvent(ArrangementAreaEvent* event) override;
    /// Accepts tree nodes only.
    bool onDoesAcceptDrop(DragMove* drag) const override;
    void onDrop(DragMove* drag) override;
    plix::OwnerPtr<ArrangementAreaContent> clone() override;
    /// Builds the widget, which shows the view activated last when that view is still listed.
    void onPostConnectedWithArrangementArea() override;
    void onPreDisconnectedFromArrangementArea() override;

    // INotificationCenterEventHandler
    void onEvent(INotificationCenterEventArgs* args) override;

protected:
    /// After the last view closed: while a profile view of the current document is being
    /// customised (a flag in the product model's per-document store, `drox::IDroxDocSessionData`),
    /// the view that was active in the document before it, by the id the store keeps, is activated
    /// again through `plix::IUiDocumentViewManager`, and both values are forgotten. Nothing happens
    /// when either service is missing, or the document, the flag, the id or that view of the
    /// current document.
    void activateAnotherAssetDisplayBeforeDeactivateOne();
    bool isProjectClosing(const IAssetDisplay* assetDisplay) const;

private:
    void handleEvent(AssetDisplayEventArgs* args);
    void handleEvent(DisplayManagerEventArgs* args);
    void handleEvent(ProjectDisplayEventArgs* args);

    /// Whether this canvas is a connected clone inside an isolated window; asks nothing otherwise.
    bool isConnectedInIsolatedWindow() const;
    /// Shows `assetDisplay`'s widget, or none for null; skipped without a Qt widget.
    void show(IAssetDisplay* assetDisplay);
    bool shows(IAssetDisplay* assetDisplay) const;
    /// Shows none unless the shown widget belongs to a view still in the list.
    void showNoneUnlessListed();
    /// Whether the view is shown by a canvas of an isolated window of this canvas's desktop.
    bool isHeldInIsolatedWindow(const IAssetDisplay* assetDisplay) const;

    using Listed = std::list<plix::WeakPtr<IAssetDisplay>>;
    Listed::iterator listed(const IAssetDisplay* assetDisplay);
    /// Drops the entries of views the host deleted without closing them.
    void forgetDeleted();

    /// Weak: a host may delete a view without closing it, and the entry is then passed over.
    Listed m_assetDisplays;
    /// The view the host activated last, shown when the canvas is connected while it is listed.
    plix::WeakPtr<IAssetDisplay> m_lastActivated;
    plix::OwnerPtr<QtGraphicsCanvas> m_qtCanvas;
};

}  // namespace tovi
