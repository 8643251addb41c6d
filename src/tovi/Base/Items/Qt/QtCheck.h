#pragma once

#include <tovi/Base/Items/Check.h>
#include <tovi/Base/Items/Qt/DeferredLook.h>
#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Export.h>

#include <QCheckBox>

namespace tovi {

/// The check box of a `Check`: its box shows the item's state with the check-box pictures, its
/// caption is the caption of the item's `Info`. A click goes to the item and its dispatcher.
/// Made without parent by the factory that places it.
class TOVI_EXPORT QtCheck : public QtItemWith<QCheckBox, Check> {
    Q_OBJECT
public:
    explicit QtCheck(Check* item);

    /// Shows `state` without reporting it back.
    void setCheckStatus(int state);
    void refresh(QtItem::EWhatDirty whatDirty) override;
    void setStyle();

protected:
    bool event(QEvent* event) override;

private slots:
    void onCheckStateChanged(int state);

private:
    void applyStyle();

    DeferredLook m_look;
};

}  // namespace tovi
