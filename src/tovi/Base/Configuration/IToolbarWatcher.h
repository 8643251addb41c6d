#pragma once

#include <tovi/Export.h>

#include <string>

namespace tovi {

class ButtonEx;

/// Told by the toolbar readers of every button that names a command ("ID"), right after the
/// button's own attributes and before its children, so that it can bind the button to the command.
class TOVI_EXPORT IToolbarWatcher {
public:
    virtual void onAdded(const std::wstring& key, ButtonEx* button) const = 0;

protected:
    ~IToolbarWatcher() = default;
};

}  // namespace tovi
