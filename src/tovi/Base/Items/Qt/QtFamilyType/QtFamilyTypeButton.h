#pragma once

#include <tovi/Base/Items/FamilyType/FamilyTypeButton.h>
#include <tovi/Base/Items/Qt/DeferredLook.h>
#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Base/Items/Qt/TreeOwned.h>
#include <tovi/Export.h>

#include <QPushButton>

class QBoxLayout;
class QLabel;

namespace tovi {

class ButtonAppearanceSetting;
class Info;

/// The widget of a `FamilyTypeButton`: a push button that never takes the focus, with an icon
/// label, a caption label and, for the family-type picker, a down arrow. The caption is plain text
/// and may run over several lines. Each label is hidden while it has nothing to show. A click goes
/// to the tree's event dispatcher as `onClicked` of the item.
///
/// Speed: sizes and texts follow the item at once; the style sheets of a hidden button wait for
/// its next show.
class TOVI_EXPORT QtFamilyTypeButton : public QtItemWith<QPushButton, FamilyTypeButton, QWidget*> {
    Q_OBJECT

public:
    enum EDirection : int { Horizontal = 0, Vertical = 1 };

    /// Without `setting` ("appearanceSetting is nullptr!!!") the button stays empty. The setting
    /// belongs to the item's tree and must outlive the view's item.
    QtFamilyTypeButton(FamilyTypeButton* item, QWidget* parent, const ButtonAppearanceSetting* setting,
        EDirection direction = Horizontal, bool withArrow = false);
    ~QtFamilyTypeButton() override;

    /// 0 (info), 1 (visibility), 2 (ability) and 4 (look, then info) follow the item.
    void refresh(EWhatDirty whatDirty) override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    QLabel* iconLabel() const { return m_iconLabel; }
    QLabel* captionLabel() const { return m_captionLabel; }
    /// Null without the arrow.
    QLabel* arrowLabel() const { return m_arrowLabel; }

    /// The button's own sheet and its caption's, in the colours of `setting`.
    static QString buttonSheet(const ButtonAppearanceSetting& setting);
    static QString captionSheet(const ButtonAppearanceSetting& setting);

protected:
    bool event(QEvent* event) override;

private slots:
    void onClicked();

private:
    /// Shows the tooltip in the library's balloon below the button.
    void showBalloon();
    void initialize();
    void setInfo(const Info* info);
    void setIcon(const Info& info);
    void setStyle();
    void applySheets();

    QLabel* m_iconLabel = nullptr;
    QLabel* m_captionLabel = nullptr;
    QLabel* m_arrowLabel = nullptr;
    TreeOwned<const ButtonAppearanceSetting> m_appearanceSetting;
    EDirection m_direction;
    bool m_withArrow;
    DeferredLook m_look;
};

}  // namespace tovi
