#pragma once

#include <tovi/Base/InputControls/InputControl.h>

#include <plix/OwnerPtr.h>

namespace tovi {

class Info;

/// The handler of a check box: it keeps the value and hears each change once, whichever item
/// showing the box it came from. The control never deletes it.
class TOVI_EXPORT ICheckControlHandler : public IInputControlHandler {
public:
    virtual void onCheckStateChanged(bool checked) = 0;

protected:
    ~ICheckControlHandler() = default;
};

/// The mix-in of a check item: `onCheckStateChanged` brings changes made on the other items that
/// show the box, never the item's own.
class TOVI_EXPORT CheckControlAdpatation : public InputControlAdaptation {
public:
    void onVisibilityChanged(bool) override { }
    void onSelectionChanged(bool) override { }
    virtual void onCheckStateChanged(bool checked) = 0;

protected:
    CheckControlAdpatation();
    ~CheckControlAdpatation() override = default;
};

/// A check box shared by the items that show it. It keeps no state: the value lives in the handler
/// and in the items.
class TOVI_EXPORT CheckControl : public InputControl {
public:
    static const EItemType Type;

    CheckControl(ICheckControlHandler* handler, plix::OwnerPtr<Info>& info);
    CheckControl(ICheckControlHandler* handler, plix::OwnerPtr<Info>&& info);
    ~CheckControl() override;

    const Info* info() const { return m_info.get(); }

    void check(bool checked, const CheckControlAdpatation* source);

private:
    plix::OwnerPtr<Info> m_info;
};

}  // namespace tovi
