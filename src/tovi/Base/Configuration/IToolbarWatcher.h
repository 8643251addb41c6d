#pragma once

#include <tovi/Export.h>

#include <string>

namespace tovi {

class ButtonEx;

/// Told by the toolbar readers of every button that names a command ("ID"), right after the
/// button's own attributes and before its children, so that it can bind the button to the command.
/// It may also take the button away again (one it finds no command for, say): the reader then goes
/// on without it, and the button's children, having no parent, are not made.
class TOVI_EXPORT IToolbarWatcher {
public:
    virtual void onAdded(const std::wstring& key, ButtonEx* button) const = 0;

protected:
    ~IToolbarWatcher() = default;
};

}  // namespace tovi
