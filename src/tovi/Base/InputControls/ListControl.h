#pragma once

#include <tovi/Base/InputControls/InputControl.h>

#include <plix/OwnerPtr.h>

#include <vector>

namespace tovi {

class Info;

/// The handler of a list: it keeps the current index, which items made later ask it for, and hears
/// each change once. The control never deletes it.
class TOVI_EXPORT IListControlHandler : public IInputControlHandler {
public:
    virtual int onGetCurrentIndex() const = 0;
    virtual void onCurrentIndexChanged(int index) = 0;

protected:
    ~IListControlHandler() = default;
};

/// The mix-in of a list item: `onCurrentIndexChanged` brings choices made on the other items that
/// show the list, never the item's own.
class TOVI_EXPORT ListControlAdpatation : public InputControlAdaptation {
public:
    void onVisibilityChanged(bool) override { }
    void onSelectionChanged(bool) override { }
    virtual void onCurrentIndexChanged(int index) = 0;

protected:
    ListControlAdpatation();
    ~ListControlAdpatation() override = default;
};

/// A list to choose from, shared by the items that show it. Keeps the entries' `Info`s, not the
/// current index.
class TOVI_EXPORT ListControl : public InputControl {
public:
    static const EItemType Type;

    /// Moves each entry `Info` out of `itemInfos`, which keeps its length. `flag` is only stored.
    ListControl(IListControlHandler* handler, bool flag, std::vector<plix::OwnerPtr<Info>>& itemInfos,
        plix::OwnerPtr<Info>& info);
    ~ListControl() override;

    const std::vector<plix::OwnerPtr<Info>>& GetList() const { return m_itemInfos; }
    const Info* info() const { return m_info.get(); }
    bool flag() const { return m_flag; }

    void setCurrentIndex(int index, const ListControlAdpatation* source);

private:
    bool m_flag;
    std::vector<plix::OwnerPtr<Info>> m_itemInfos;
    plix::OwnerPtr<Info> m_info;
};

}  // namespace tovi
