#pragma once

#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

namespace tovi {

class DropDownBoardAppearanceSetting;
class QtDropDownBoard;
class ToolButton;

/// The view of a tool button: a button view with an arrow and the board view of its item's board,
/// which it places beside itself and opens on click or on hover, and closes when the mouse wanders
/// off. It watches the application's mouse moves only while its board is open.
///
/// Exported, unlike the views of the three kinds built on it, as their shared interface.
class TOVI_EXPORT QtToolButton : public QtButtonEx {
    Q_OBJECT

public:
    /// 0: the board below the button, a Down arrow; 1: the board to the right, a Right arrow.
    enum EDropLayoutStyle { DropBelow = 0, DropRight = 1 };

    ~QtToolButton() override;

    void refresh(EWhatDirty whatDirty) override;

    QtDropDownBoard* dropDownBoard() const { return m_dropDownBoard; }
    /// Nested drop-down rows open their boards sideways.
    void setDropLayoutStyle(EDropLayoutStyle style);
    /// Whether a click opens the board (else the mouse hovering does).
    bool popupOnClick() const { return m_popupOnClick == 1; }
    QLabel* arrowLabel() const { return m_arrowLabel; }
    const Info& arrowInfo() const { return *m_arrowInfo; }

public slots:
    void popup();
    void closeDropWidget();

protected:
    QtToolButton(const char* className, ToolButton* item, const ButtonAppearanceSetting* setting,
        ELayoutStyle layoutStyle, QWidget* parent, const DropDownBoardAppearanceSetting* boardSetting);

    /// Takes the arrow, the opening and the alignment that the item's own look asks for, or those
    /// the view was built with once it has none; the kinds call it again after construction, and a
    /// restyle does, so that a look given to a shown button is followed as one given before.
    void followOwnLook();
    /// Whether the board opens on click (1) or on hover (0) under the item's own look `own`, which
    /// may be null. A click opens it too unless the look the view was built with asked for hover
    /// alone. 1 by default.
    virtual int popupOnClickFor(const ButtonAppearanceSetting* own) const;

    void refreshIcon(const Info* info) override;
    void updateIcon() override;
    virtual void updateCustomizeAppearanceSetting(ButtonEx* item);
    void updateArrowInfo();

    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Qt's own tooltip stays away while the button's board is open: it would cover its first rows.
    bool event(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    QtDropDownBoard* m_dropDownBoard = nullptr;
    int m_popupOnClick = 1;
    int m_dropLayoutStyle = DropBelow;
    QLabel* m_arrowLabel = nullptr;
    QIcon m_arrowIcon;
    plix::OwnerPtr<Info> m_arrowInfo;
    bool m_arrowVisible = true;
    bool m_popupAlignRight = false;
    bool m_clickedPopup = false;

private:
    void watchMouse(bool watch);
    bool isOverOpenBoard(const QPoint& global) const;

    QMetaObject::Connection m_clickConnection;
    bool m_watching = false;
};

}  // namespace tovi
