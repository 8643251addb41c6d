#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>

namespace tovi {

class Preferences;

/// Sent on `eOutput` after the user changed the main preferences. A handler that clears
/// `wantToRespondImmediately` defers the change: the previous theme comes back.
class TOVI_EXPORT PreferencesChangedEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    explicit PreferencesChangedEventArgs(const Preferences* preferences) : m_preferences(preferences) { }

    const Preferences* preferences() const { return m_preferences; }
    bool wantToRespondImmediately() const { return m_wantToRespondImmediately; }
    void setWantToRespondImmediately(bool want) { m_wantToRespondImmediately = want; }

private:
    const Preferences* m_preferences;
    bool m_wantToRespondImmediately = true;
};

}  // namespace tovi
