#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>

#include <plix/Any.h>

namespace tovi {

/// A button of the welcome panel was clicked; offered to hosts, not sent by the library.
class TOVI_EXPORT WelcomePanelEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    explicit WelcomePanelEventArgs(const plix::Any* buttonClicked) : m_buttonClicked(buttonClicked) { }

    /// The user datum of the clicked button; not owned.
    const plix::Any* buttonClicked() const { return m_buttonClicked; }

private:
    const plix::Any* m_buttonClicked;
};

}  // namespace tovi
