#pragma once

#include <tovi/Export.h>

namespace tovi {

class Preferences;

/// Who reacts to saved preferences: told by `Preferences::save` of every save that changed
/// something, before the user file is written, while the preferences answer what changed. The
/// work bench installs itself; a test installs its own. Without one, saving still writes the file.
class TOVI_EXPORT IPreferencesResponder {
public:
    virtual ~IPreferencesResponder() = default;

    virtual void respondTo(const Preferences* preferences) = 0;

    /// The installed responder, or null.
    static IPreferencesResponder* get();
    /// Installs `responder` (not owned; null removes it) and answers the one installed before.
    /// The caller keeps it alive while it is installed.
    static IPreferencesResponder* install(IPreferencesResponder* responder);
};

}  // namespace tovi
