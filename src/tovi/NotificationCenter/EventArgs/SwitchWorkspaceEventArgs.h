#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>

#include <string>

namespace tovi {

/// Asked on `eOutput` when the user picks another workspace tab. A handler that clears `approved`
/// keeps the current workspace.
class TOVI_EXPORT SwitchWorkspaceEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    SwitchWorkspaceEventArgs(const std::wstring& oldWorkspace, const std::wstring& newWorkspace)
        : m_oldWorkspace(oldWorkspace), m_newWorkspace(newWorkspace)
    {
    }

    const std::wstring& oldWorkspace() const { return m_oldWorkspace; }
    const std::wstring& newWorkspace() const { return m_newWorkspace; }
    bool approved() const { return m_approved; }
    void setApproved(bool approved) { m_approved = approved; }

private:
    const std::wstring m_oldWorkspace;
    const std::wstring m_newWorkspace;
    bool m_approved = true;
};

}  // namespace tovi
