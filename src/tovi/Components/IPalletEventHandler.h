#pragma once

#include <tovi/Export.h>

namespace tovi {

class Pallet;

/// What a pallet's user hears of it. The pallet does not own its handler; every call may be the
/// last thing the handler does before it destroys the pallet.
class TOVI_EXPORT IPalletEventHandler {
public:
    enum class EKey : int {
        Escape = 0,
    };

    /// The header's current tab changed; the header holds the new index.
    virtual void onHeaderTabChanged(Pallet* pallet);
    /// A header button was clicked; the header holds its index as the clicked button.
    virtual void onHeaderButtonClicked(Pallet* pallet);
    /// A footer button was clicked; the footer holds its index as the current button. True asks a
    /// free pallet's window to close.
    virtual bool onFooterButtonClicked(Pallet* pallet);
    /// A free pallet whose window exists is shown again: the handler re-applies its own colours.
    virtual void onRefreshStyle();
    /// A key of interest was pressed in a free pallet's window.
    virtual void onKeyEvent(Pallet* pallet, EKey key);

protected:
    ~IPalletEventHandler() = default;
};

}  // namespace tovi
