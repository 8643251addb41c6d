#pragma once

#include <tovi/Base/Items/CheckGroup.h>
#include <tovi/Base/Items/Qt/DeferredLook.h>
#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Export.h>

#include <QGroupBox>

#include <vector>

class QAbstractButton;

namespace tovi {

/// The view of a `CheckGroup`: a borderless group box with one button per entry, lined up as the
/// group's direction says: check boxes, radio buttons, or icon buttons (each with a `CheckButton`
/// item of its own, held by the group). Clicks become the group's state and an
/// `onCheckStatusChanged` of its dispatcher. Entries added after it was made show in a new view.
/// A restyle gives the icon buttons the colours of the theme now current.
class TOVI_EXPORT QtCheckGroup : public QtItemWith<QGroupBox, CheckGroup> {
    Q_OBJECT
public:
    explicit QtCheckGroup(CheckGroup* item);

    void refresh(QtItem::EWhatDirty whatDirty) override;
    /// Shows the group's states on the buttons, without reporting them back.
    void refreshCheckStates();
    void SetStyle();

    const std::vector<QAbstractButton*>& buttons() const { return m_buttons; }

public slots:
    void onGroupBoxItemClicked(bool checked);

protected:
    bool event(QEvent* event) override;

private:
    void BuildCheckGroup();
    QAbstractButton* GenerateButtonListItem(const Info& entry);
    void renewButtonListLooks();
    void applyStyle();

    std::vector<QAbstractButton*> m_buttons;
    DeferredLook m_look;
};

}  // namespace tovi
