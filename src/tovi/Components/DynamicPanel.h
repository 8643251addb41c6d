#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Components/Component.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>

#include <plix/Any.h>
#include <plix/OwnerPtr.h>
#include <plix/WeakPtr.h>

#include <list>
#include <string>

namespace tovi {

class ArrangementArea;
class Block;
class ButtonEx;
class Info;
class Item;
class Pallet;
class ValueInputSet;

/// Fills the block of a button panel: command buttons one by one, then, when the builder is
/// destroyed, the block's widgets and the one pending click. It refers to the block and the
/// button weakly: once the panel was cleared, shown again or destroyed, its old block counts as
/// gone even while it still waits in the trash bin, so the builder adds nothing ("btn为空") and
/// clicks nothing ("m_block为空").
class TOVI_EXPORT BlockBuilder {
public:
    /// Empties the block at once.
    BlockBuilder(Block* block, const IToolbarWatcher* watcher);
    BlockBuilder(const BlockBuilder&) = default;
    BlockBuilder& operator=(const BlockBuilder&) = default;
    ~BlockBuilder();

    /// Adds an icon-only button bound to the command of `key`. With `clickWhenBuilt` it is the
    /// button clicked at the end (a later one replaces it); otherwise `selected` marks it
    /// selected. A given `info` lends its tooltip and icon.
    void addButton(const std::wstring& key, bool clickWhenBuilt, bool selected, plix::OwnerPtr<Info> info);

private:
    plix::WeakPtr<Block> m_block;
    plix::WeakPtr<ButtonEx> m_buttonToClick;
    const IToolbarWatcher* m_watcher;
};

/// A component that the host builds in code for the dynamic zone: either a property grid fed by
/// value inputs (kind `NameValuePairs`) or one block of command buttons (kind `Block`), wrapped
/// in a docked pallet captioned by the panel. The grid or block exists only while the panel is
/// shown, and every showing starts empty: the host fills it with `setValueInputSet` or through a
/// `blockBuilder`.
class TOVI_EXPORT DynamicPanel : public Component, public IItemEventHandler {
public:
    DynamicPanel(
        const std::wstring& key, const plix::UniqueString* uniqueKey, const std::wstring& caption, EItemType kind);
    ~DynamicPanel() override;

    const std::wstring& caption() const { return m_caption; }
    /// A new caption shows at once on a shown panel.
    void setCaption(const std::wstring& caption);
    EItemType itemKind() const { return m_kind; }

    const plix::Any& userData() const { return m_userData; }
    void setUserData(const plix::Any& data) { m_userData = data; }

    /// A builder for the empty block of a shown button panel; empty otherwise.
    plix::OwnerPtr<BlockBuilder> blockBuilder();
    /// Fills the empty grid of a shown property-grid panel; the panel keeps no hold on `set`.
    void setValueInputSet(ValueInputSet* set) const;
    /// Shows a button panel while one of its buttons is visible, and hides it otherwise.
    void onRefreshStatus();

    QWidget* qtWidget() const override;
    void onPostGeometryChanged() override;
    void onPostOpacityChanged() override;
    void onEvent(ArrangementAreaEvent* event) override;
    void onPostConnectedWithArrangementArea() override;
    void onPreDisconnectedFromArrangementArea() override;

    void onHovered(Item* item, bool hovered, void* context) override;
    /// Fits the area's height to the content reported by the toolbar.
    void onHeightChanged(Toolbar* toolbar, int height) override;

protected:
    void initialize(Toolbar* toolbar) override;
    plix::OwnerPtr<QtToolbar> createQtToolBar(Toolbar* toolbar) override;

private:
    /// The grid or block, while the panel is shown and holds exactly that one item.
    Item* getItem(EItemType kind) const;
    int getBlockStretch(const ArrangementArea* area) const;
    int getNameValuePairsStretch(const ArrangementArea* area) const;
    int getStretchHeight(const ArrangementArea* area, EItemType kind) const;

    plix::OwnerPtr<Pallet> m_pallet;
    std::wstring m_caption;
    EItemType m_kind;
    plix::Any m_userData;
};

/// Sent on `eOutput` by the dynamic zone when it is placed: the host's handlers `add` the panels
/// the zone is to own, in order. Panels never taken die with the request.
class TOVI_EXPORT GetDynamicPanelEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    GetDynamicPanelEventArgs() = default;
    GetDynamicPanelEventArgs(const GetDynamicPanelEventArgs&) = delete;
    GetDynamicPanelEventArgs& operator=(const GetDynamicPanelEventArgs&) = delete;
    ~GetDynamicPanelEventArgs();

    /// Moves `panel` to the end of the list; `panel` is empty afterwards.
    void add(plix::OwnerPtr<DynamicPanel>& panel);
    /// Replaces the contents of `out` by the collected panels, in order.
    void take(std::list<plix::OwnerPtr<DynamicPanel>>& out);

private:
    std::list<plix::OwnerPtr<DynamicPanel>> m_panels;
};

}  // namespace tovi
