#pragma once

#include <tovi/Base/Items/Button/ButtonEx.h>
#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Base/Items/Qt/TreeOwned.h>
#include <tovi/Export.h>

#include <QIcon>
#include <QPushButton>

class QLabel;

namespace tovi {

class ButtonAppearanceSetting;
class Info;
class QtButtonLabel;

/// The widget behind every button item: a checkable push button with an icon label and an eliding
/// caption. It mirrors the item (caption, tooltip, icon, visibility, ability, selection, look,
/// badge), keeps a visual state that picks the icon and the text colour, and sends the user's click
/// and toggle back to the item.
///
/// Speed: widget, name and state exist from the start; while the button is hidden, its style sheets
/// and pictures, and after its first layout the sizes and font of a new setting, are only marked
/// stale and are applied when it is next shown.
///
/// Exported, unlike the views of the single kinds, as the one interface through which tests and a
/// host that holds a button's view (`getQtItem`) reach any button.
class TOVI_EXPORT QtButtonEx : public QtItemWith<QPushButton, ButtonEx, QWidget*> {
    Q_OBJECT
    Q_PROPERTY(bool ShouldIgnoreRecord READ ShouldIgnoreRecord)

public:
    enum EButtonState { Normal = 0, Hovered = 1, Pressed = 2, Selected = 3, Disabled = 4 };
    enum ELayoutStyle : unsigned char { Horizontal = 0, Vertical = 1 };

    ~QtButtonEx() override;

    /// `refresh` of every aspect: look, info, visibility, ability, selection.
    void refreshAll();
    void refresh(EWhatDirty whatDirty) override;

    bool ShouldIgnoreRecord() const;

    /// The button's content is laid out by its own layout, which the size follows.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    EButtonState state() const { return m_state; }
    /// The setting in use: the item's own when it has one, else the one the view was built with;
    /// null once the item has gone, since its tree took the setting along.
    const ButtonAppearanceSetting* appearanceSetting() const { return m_appearanceSetting.get(); }
    QtButtonLabel* textLabel() const { return m_textLabel; }
    QLabel* iconLabel() const { return m_iconLabel; }
    /// Applies a stale look now, when the button is about to show with its container, so that the
    /// container's layout measures it once, with its look. A button hidden of its own waits.
    void prepareToShow();

protected:
    QtButtonEx(const char* className, ButtonEx* item, const ButtonAppearanceSetting* setting, ELayoutStyle layoutStyle,
        QWidget* parent);

    virtual void initialize();
    virtual void setInfo(const Info* info);
    virtual void setText(const std::wstring& text);
    virtual void setToolTip(const std::wstring& text);
    /// Reads the pictures of `info` (or of the item's pixmap) into the four-state icon.
    virtual void refreshIcon(const Info* info);
    /// Shows the picture of the current state.
    virtual void updateIcon();
    virtual void setStyle();
    virtual void setSelection(bool selected);
    virtual void updateStateAppearance();
    virtual QString textStyleSheet() const;

    /// The `Info` that the button shows now: the toggled one while toggled.
    const Info* shownInfo() const;
    /// Whether sheets and pictures may be applied now; false marks the look stale for the next show.
    bool lookApplicable();
    /// The button's own style sheet, applied now or when next shown.
    const QString& buttonSheet() const { return m_sheet; }
    void setButtonSheet(const QString& sheet);
    /// Sets a style sheet only when it differs from the one in place.
    static void applyStyleSheet(QWidget* widget, const QString& sheet);
    /// Fixes the size of `widget` unless it has that size already.
    static void fixSize(QWidget* widget, const QSize& size);
    /// Sets a pixmap only when it differs from the one shown.
    static void applyPixmap(QLabel* label, const QPixmap& pixmap);
    /// The pixmap of `path`, decoded once per path.
    static QPixmap loadPixmap(const QString& path);
    /// The four-state icon of a folder at a size.
    /// The four pictures of a folder; `dark` takes the dark set whatever the theme.
    static QIcon loadIcon(const Info& info, int width, int height, bool dark = false);
    /// The picture of `icon` for the current state; disabled pictures get `disabledAlpha`.
    QPixmap statePixmap(const QIcon& icon, QSize size, int disabledAlpha) const;

    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

    EButtonState m_state = Normal;
    QtButtonLabel* m_textLabel;
    QIcon m_icon;
    QLabel* m_iconLabel;
    TreeOwned<const ButtonAppearanceSetting> m_appearanceSetting;
    ELayoutStyle m_layoutStyle;
    bool m_pressed = false;
    bool m_toggleable = false;
    bool m_selected = false;

protected slots:
    void onToggle();
    void onClicked();

private:
    /// Takes the item's own setting, or the one the view was built with.
    void chooseSetting();
    void applyLook();
    void reportHover(bool hovered);

    // The setting given at construction, the fallback once the item's own setting is gone.
    TreeOwned<const ButtonAppearanceSetting> m_builtSetting;
    QString m_sheet;
    QString m_textSheet;
    bool m_iconStale = false;
    bool m_lookStale = false;
    // Laid out for a setting once; a later setting's sizes, font and layout may wait for a show.
    bool m_styled = false;
    bool m_styleStale = false;
    bool m_hoverReported = false;
    // Set while `prepareToShow` applies the look of a button that is not visible yet.
    bool m_preparing = false;
};

}  // namespace tovi
