#pragma once

#include <tovi/Base/Items/List.h>
#include <tovi/Base/Items/Qt/DeferredLook.h>
#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Base/Items/Qt/TreeOwned.h>
#include <tovi/Export.h>

#include <QComboBox>
#include <QElapsedTimer>

#include <string>

namespace tovi {

class Color;
struct ListAppearanceSetting;

/// The combo box of a `List`: the captions of its entries, its current index, and the user's
/// choice reported to the item and its dispatcher. Sized and coloured from the root's list
/// setting. A list with a display text shows that text, read-only, instead of the current entry,
/// and a click into it opens the popup. The wheel never changes the entry.
class TOVI_EXPORT QtList : public QtItemWith<QComboBox, List> {
    Q_OBJECT
public:
    explicit QtList(List* item);

    void refresh(QtItem::EWhatDirty whatDirty) override;
    /// Adds the caption of one new entry at the end.
    void appendEntry(const Info& entry);
    /// Puts the item's display text into the line edit, when there is one.
    void showDisplayText();

    void setStyle();
    void showPopup() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool event(QEvent* event) override;

private slots:
    void onCurrentIndexChanged(int index);

private:
    void applyStyle();
    void refreshStyleSheet();
    void fillItems();
    void adjustPopupWidth();
    void setPopupShown(bool shown);
    void forgetPopup();
    bool isOpeningRelease(QObject* watched, const QEvent* event);
    std::string colorText(const Color* color) const;

    TreeOwned<const ListAppearanceSetting> m_setting;
    bool m_popupShown = false;
    // Since a click into the display text opened the popup, whose release then lands on it.
    QElapsedTimer m_openingClick;
    bool m_styledPopup = false;
    DeferredLook m_look;
};

}  // namespace tovi
