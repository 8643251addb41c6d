#pragma once

#include <tovi/Base/Items/ContextMenu.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Components/IPalletEventHandler.h>

#include <plix/OwnerPtr.h>

#include <QPointer>

class HostileHost;
class QWidget;

namespace tovi {
class Pallet;
}

/// The host's own layout content, placed by its layout under "HostileContent": a docked pallet with
/// two header tabs and a header button, whose sheet pops up a context menu of the host's on a right
/// click, and a free pallet of the same handler that the host floats on request. Each hook is
/// answered from the table; the pallets and the menu may go inside any answer.
class HostileContent : public tovi::ArrangementAreaContent,
                       public tovi::IPalletEventHandler,
                       private tovi::IItemEventHandler {
public:
    explicit HostileContent(HostileHost& host);
    ~HostileContent() override;

    QWidget* qtWidget() const override;
    void onPostParentChanged() override;
    void onPostGeometryChanged() override;
    void onPostVisibilityChanged() override;
    void onPostOpacityChanged() override;
    void onEvent(tovi::ArrangementAreaEvent* event) override;
    void onPostConnectedWithArrangementArea() override;
    void onPreDisconnectedFromArrangementArea() override;

    void onHeaderTabChanged(tovi::Pallet* pallet) override;
    void onHeaderButtonClicked(tovi::Pallet* pallet) override;
    void onKeyEvent(tovi::Pallet* pallet, EKey key) override;

    /// The pallet goes while its area shows it; the next connection makes a new one.
    void deletePallet();
    /// The pallet a call came through goes, docked or free.
    void deletePallet(const tovi::Pallet* pallet);
    /// Shows the free pallet, modeless, made anew when it has gone.
    void floatPallet();
    /// Hides the content's area, or shows it again, as a host's command for its panel does; a
    /// pallet deleted before comes back first.
    void toggleArea();
    /// Makes the docked pallet again when it has gone.
    void showPallet();
    /// The shells of the two pallets, as the user's side aims at them; null while they are not shown.
    QWidget* palletWidget() const;
    QWidget* floatingWidget() const;
    /// The context menu goes, to the trash bin when it is on event.
    void deleteMenu();
    void popupMenu(const QPoint& globalPosition);

private:
    void onCurrentIndexChanged(tovi::ContextMenu* menu) override;
    void makePallet();

    HostileHost& m_host;
    plix::OwnerPtr<tovi::Pallet> m_pallet;
    plix::OwnerPtr<tovi::Pallet> m_floating;
    plix::OwnerPtr<tovi::ContextMenu> m_menu;
    int m_menus = 0;
};
