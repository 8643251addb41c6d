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

    /// Opening on click (1) or on hover (0); the kinds choose after construction.
    void setPopupOnClick(int popupOnClick);

    void refreshIcon(const Info* info) override;
    void updateIcon() override;
    virtual void updateCustomizeAppearanceSetting(ButtonEx* item);
    void updateArrowInfo();

    bool eventFilter(QObject* watched, QEvent* event) override;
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
