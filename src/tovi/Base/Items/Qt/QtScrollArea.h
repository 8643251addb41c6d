#pragma once

#include <tovi/Base/Items/Qt/DeferredLook.h>
#include <tovi/Base/Items/Qt/Direction.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>
#include <plix/WeakPtr.h>

#include <QScrollArea>

#include <string>

class QPushButton;
class QScrollBar;

namespace tovi {

class AppearanceSetting;
class Item;
class PushButton;

/// The enabled states of a scroll area's two arrows for a scroll bar's value and range.
struct ArrowStates {
    bool shown = false;
    bool backEnabled = false;
    bool forwardEnabled = false;
};
/// Both arrows hide when the content fits (a range of 0 to 0); otherwise the back arrow works
/// above the minimum and the forward arrow below the maximum.
TOVI_EXPORT ArrowStates arrowStates(int value, int minimum, int maximum);
/// Where a glide of `distance` from `value` ends: clamped to the range.
constexpr int glideTarget(int value, int distance, int minimum, int maximum)
{
    const long long target = static_cast<long long>(value) + distance;
    return target > maximum ? maximum : target < minimum ? minimum : static_cast<int>(target);
}

/// The framework's frameless scroll area, scrolling one content widget in one direction. For the
/// main toolbars it hides its scroll bars and offers back and forward arrows that glide; for the
/// other scrolling toolbars and for boards it shows a thin scroll bar when needed.
///
/// The arrows are button items owned by the area; their widgets are made by `useExcessButton` and
/// placed by the toolbar view in its own layout.
class TOVI_EXPORT QtScrollArea : public QScrollArea {
    Q_OBJECT
public:
    /// `item` is the toolbar or board whose appearance styles the area; it must not be null.
    QtScrollArea(Item* item, Direction direction, QWidget* parent);
    ~QtScrollArea() override;

    /// True makes the arrows and hides the scroll bars; false restores the scroll bar of the
    /// scrolling direction, shown as needed.
    void useExcessButton(bool use);
    bool hasExcessButton() const { return m_excessButtons; }
    QPushButton* exBackButton() const { return m_backButton; }
    QPushButton* exForwardButton() const { return m_forwardButton; }

    /// Whether the arrows glide over 640 pixels instead of stepping 120.
    void enableWheelAnimation(bool enable) { m_wheelAnimation = enable; }
    bool wheelAnimation() const { return m_wheelAnimation; }

    void setContentWidget(QWidget* widget) { setWidget(widget); }
    QWidget* contentWidget() const { return widget(); }

    /// One step of 120 pixels; the scroll bar clamps it.
    void scrollBack();
    void scrollForward();

    /// Deletes the arrow items now; the owner view calls it before it lets go of its item.
    void preDestory();
    /// Composes the scroll-bar style sheet of both bars again, after a change of theme or style.
    void refresh();
    void setScrollStyleSheet(const std::wstring& styleSheet);

    /// The framework's thin scroll-bar look for a setting; empty, with a warning, when the
    /// setting or its scroll-bar part is missing.
    static QString scrollBarStyleSheet(const AppearanceSetting* setting);

public slots:
    void onForwardBtnClick();
    void onBackBtnClick();
    void onRangeChanged(int minimum, int maximum);
    void onValueChanged(int value);

protected:
    bool event(QEvent* event) override;

private:
    void createExcessButton();
    void restore();
    void scrollAnimation(int distance);
    void applyArrowStates(const ArrowStates& states);
    QScrollBar* directionBar() const;
    void applyStyleSheet();

    plix::WeakPtr<Item> m_item;  // the area may outlive it until its deletion runs
    Direction m_direction;
    plix::OwnerPtr<PushButton> m_backItem;
    plix::OwnerPtr<PushButton> m_forwardItem;
    QPushButton* m_backButton = nullptr;
    QPushButton* m_forwardButton = nullptr;
    bool m_excessButtons = false;
    bool m_wheelAnimation = false;
    DeferredLook m_look;

    static QString s_style;
};

}  // namespace tovi
