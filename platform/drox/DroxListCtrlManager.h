#pragma once

#include <plix/Export.h>

#include <string>

namespace drox {

/// The product model's keeper of list controls: it brings their states up to date and hears which
/// row the user picked in a list of the status bar. A host installs its own; there is none until
/// then.
class PLIX_EXPORT IDroxListCtrlManager {
public:
    virtual ~IDroxListCtrlManager() = default;

    /// Brings the states of the product's lists up to date.
    virtual void RefreshStatus() = 0;
    /// The user picked row `index` of the list keyed `listKey`.
    virtual void SetCurrentSelection(const std::wstring& listKey, int index) = 0;

    /// The installed manager, or null.
    static IDroxListCtrlManager* Get();
    /// Installs `manager` (not owned), or none with null.
    static void Set(IDroxListCtrlManager* manager);
};

}  // namespace drox
