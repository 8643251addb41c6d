#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>

namespace tovi {

/// Sent on `eOutput` by the confirm bar over a view: which of its two buttons was clicked.
class TOVI_EXPORT OkCancelEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    explicit OkCancelEventArgs(bool okButtonClicked) : m_okButtonClicked(okButtonClicked) { }

    bool isOkButtonClicked() const { return m_okButtonClicked; }
    bool isCancelButtonClicked() const { return !m_okButtonClicked; }

private:
    const bool m_okButtonClicked;
};

}  // namespace tovi
