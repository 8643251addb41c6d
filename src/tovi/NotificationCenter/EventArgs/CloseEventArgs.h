#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>

namespace tovi {

/// Asked on `eOutput` when the main window is to close. A handler that clears
/// `wantToCloseApplication` keeps it open.
class TOVI_EXPORT PreCloseApplicationEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    bool wantToCloseApplication() const { return m_wantToCloseApplication; }
    void setWantToCloseApplication(bool want) { m_wantToCloseApplication = want; }

private:
    bool m_wantToCloseApplication = true;
};

/// Asked on `eOutput` after an unvetoed `PreCloseApplicationEventArgs`. The window closes only
/// when a handler sets `wantToCloseDesktop`.
class TOVI_EXPORT CloseDesktopEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    bool wantToCloseDesktop() const { return m_wantToCloseDesktop; }
    void setWantToCloseDesktop(bool want) { m_wantToCloseDesktop = want; }

private:
    bool m_wantToCloseDesktop = false;
};

}  // namespace tovi
