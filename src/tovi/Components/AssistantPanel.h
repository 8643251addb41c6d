#pragma once

#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Components/Component.h>

#include <plix/OwnerPtr.h>
#include <plix/WeakPtr.h>

#include <string>

namespace tovi {

class Block;
class ButtonEx;
class Info;
class Pallet;

/// Rebuilds one block of the assistant panel: the block is emptied at once, the host adds
/// command buttons, and when the renovator is destroyed the block's widgets are built and the
/// marked button is clicked. Block and button are referred to weakly, so a renovator that
/// outlives its toolbar only warns, also while the discarded toolbar still waits in the trash bin.
class TOVI_EXPORT BlockRenovator {
public:
    BlockRenovator(Block* block, const IToolbarWatcher* watcher);
    BlockRenovator(const BlockRenovator&) = delete;
    BlockRenovator& operator=(const BlockRenovator&) = delete;
    ~BlockRenovator();

    /// Adds an icon-only button bound to the command of `key`. With `click` it is the button
    /// clicked at the end (a later one replaces it); otherwise `selected` marks it selected. A
    /// given `info` lends its tooltip and icon.
    void addButton(const std::wstring& key, bool click, bool selected, plix::OwnerPtr<Info> info);

private:
    plix::WeakPtr<Block> m_block;
    plix::WeakPtr<ButtonEx> m_buttonToClick;
    const IToolbarWatcher* m_watcher;
};

/// The vertical bar of general tools, read from "AssistantPanel.xml" and placed by layouts under
/// the key "AssistantPanel", shown in a docked pallet captioned "通用工具" that cannot be
/// dragged out. One instance exists from load to unload; it has its toolbar and pallet only while
/// connected.
class TOVI_EXPORT AssistantPanel : public Component, public IItemEventHandler {
public:
    AssistantPanel();
    ~AssistantPanel() override;

    /// The one registered under "AssistantPanel", or null.
    static AssistantPanel* get();

    /// A renovator for the index-th block of the toolbar (other items are not counted); empty
    /// when there is no such block.
    plix::OwnerPtr<BlockRenovator> renovateBlockAt(int index);

    QWidget* qtWidget() const override;
    void onPostOpacityChanged() override;
    void onEvent(ArrangementAreaEvent* event) override;
    void onPostConnectedWithArrangementArea() override;
    void onPreDisconnectedFromArrangementArea() override;

    void onHovered(Item* item, bool hovered, void* context) override;

protected:
    void initialize(Toolbar* toolbar) override;
    plix::OwnerPtr<QtToolbar> createQtToolBar(Toolbar* toolbar) override;

private:
    Block* blockAt(int index) const;

    plix::OwnerPtr<Pallet> m_pallet;
};

}  // namespace tovi
