#pragma once

#include <tovi/Base/InputControls/ButtonControl.h>
#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Base/Items/Qt/QtItem.h>

#include <plix/OwnerPtr.h>

#include <string>

namespace tovi {

class ButtonAppearanceSetting;
class Info;
class QtButtonEx;

/// The item behind every button of a toolbar, block, board, property row or tree. It keeps what the
/// button shows (its own copy of an `Info`, a second one for the toggled state, an optional pixmap
/// in text form, an optional appearance of its own), a toggle state, display flags and a selected
/// flag, and it is the partner of a `ButtonControl`, so that one command shows in several buttons.
/// Owns its copies; not its view, its control or its parent.
class TOVI_EXPORT ButtonEx : public ItemWith<QtButtonEx, Item>, public ButtonControlAdpatation {
public:
    static const EItemType Type;

    /// A new button of `kind` (push, check, colour, drop-down or combo-box) under `parent`; an empty
    /// owner, with the warning "Don't support this kind of button!", for any other kind.
    static plix::OwnerPtr<ButtonEx> make(EItemType kind, Item* parent);

    ~ButtonEx() override;

    /// Copies caption, tooltip and icon folder; the view refreshes, even for an equal `Info`. Each
    /// of these setters may be handed the button's own faces or stream, swapped or not.
    void assignInfo(const Info& info);
    void assignInfo(const Info& info, const Info& toggledInfo);
    /// With a non-empty `pixmapStream` the button shows that picture and drops the icon folder.
    void assignInfo(const Info& info, const std::wstring& pixmapStream);
    void assignToggledInfo(const Info& toggledInfo);

    /// Takes `setting` over; an empty owner removes the customisation.
    void assignCustomizeAppearanceSetting(plix::OwnerPtr<ButtonAppearanceSetting>&& setting);
    const ButtonAppearanceSetting* customizeAppearanceSetting() const { return m_customizeAppearanceSetting.get(); }
    bool hasCustomizeAppearanceSetting() const { return m_customizeAppearanceSetting != nullptr; }

    /// Shown instead of the own `Info` while toggled; null when the button cannot toggle.
    const Info* toggledInfo() const { return m_toggledInfo.get(); }
    bool isToggled() const { return m_toggleState == kToggled; }
    /// Flips the toggle state while there is a toggled `Info`.
    void toggle();

    void showIcon(bool visible);
    void showText(bool visible);
    void showTooltip(bool visible);
    bool isIconVisible() const { return m_iconVisible; }
    bool isTextVisible() const { return m_textVisible; }
    bool isTooltipVisible() const { return m_tooltipVisible; }

    void setSelected(bool selected) { onSelectionChanged(selected); }
    bool isSelected() const { return m_selected; }

    /// Whether the UI journal records this button's events.
    void setIsRecordUI(bool record) { m_recordUI = record; }
    bool isRecordUI() const { return m_recordUI; }

    const std::wstring& pixmapStream() const { return m_pixmapStream; }

    /// With a view, a real click that travels the whole click road; without one, only `onClicked`.
    /// A row whose click its board is reporting is not clicked again from inside the answer: a
    /// host that selects the row it has just heard of is not told of it once more.
    virtual void click();
    /// A row of this button's board was clicked; nothing here.
    virtual void onChildItemClicked(Item* child);

    /// Reports the click to the board that holds this button as a row.
    void onClicked() override;
    /// Stores a changed selection and passes it on to the button that owns this button's board.
    void onSelectionChanged(bool selected) override;

    QtItem* getQtItem() const override;

protected:
    ButtonEx(Item* parent, EItemType kind, const char* constructorName);

    void onPostInfoChanged() override;
    void onPostVisibilityChanged() override;
    void onPostAbilityChanged() override;
    void onPostAppearanceSettingChanged() override;
    void onPostBadgeVisibilityChanged() override;
    void onDisconnectFromMyQtItem() override;
    bool onIsA(EItemType type) const override { return type == Type; }

    void onVisibilityChanged(bool visible) override { setVisible(visible); }
    void onAbilityChanged(bool enabled) override { setEnabled(enabled); }
    void onCollectLocation(std::set<const plix::UniqueString*>& locations) const override;
    void setButtonInfo(const Info& info) override { assignInfo(info); }
    void setCustomizeAppearanceSetting(plix::OwnerPtr<ButtonAppearanceSetting>& setting) override;

    /// Asks the view, when there is one, to bring `whatDirty` up to date.
    void refreshView(QtItem::EWhatDirty whatDirty) const;

private:
    static constexpr int kToggled = 0;
    static constexpr int kUntoggled = 1;

    void replaceInfo(plix::OwnerPtr<Info>&& info);

    int m_toggleState = kUntoggled;
    plix::OwnerPtr<Info> m_info;
    plix::OwnerPtr<Info> m_toggledInfo;
    plix::OwnerPtr<ButtonAppearanceSetting> m_customizeAppearanceSetting;
    bool m_selected = false;
    bool m_iconVisible = true;
    bool m_textVisible = true;
    bool m_tooltipVisible = true;
    bool m_recordUI = true;
    bool m_reportingClick = false;
    std::wstring m_pixmapStream;
};

}  // namespace tovi
