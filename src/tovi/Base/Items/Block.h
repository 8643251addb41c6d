#pragma once

#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <tovi/Base/Items/Contents.h>

#include <list>
#include <set>
#include <string>
#include <vector>

namespace tovi {

class ButtonEx;
class Check;
class CheckListButton;
class List;
class NameValuePair;
class ProgressBar;
class QtBlock;
class Text;
class Toolbar;

/// A group of controls: the unit in which a toolbar is laid out, or the value cell of a property
/// row that holds several controls. Owns its controls and carries the spacings its view uses.
class TOVI_EXPORT Block : public ItemWith<QtBlock, Item> {
public:
    static constexpr EItemType Type = EItemType::Block;

    /// Sizes in pixels, read from the block's element in a toolbar file.
    struct BlockAppearanceSetting {
        int fixedWidth = -1;  // 0 or less: none
        int leftSpacing = 0;
        int topSpacing = 0;
        int rightSpacing = 0;
        int bottomSpacing = 0;
        int spacingBetweenControls = 0;
        int spacingShrink = 0;  // taken off the spacings in the compact style
    };

    explicit Block(Toolbar* parent);
    /// The value cell of a property row.
    explicit Block(NameValuePair* parent);
    ~Block() override;

    /// Factories: each appends a new control and answers it; the block owns it.
    /// `addButton` answers null, adding nothing, for a kind that has no button.
    ButtonEx* addButton(EItemType kind);
    Check* addCheck();
    CheckListButton* addCheckList();
    List* addList();
    ProgressBar* addProgressBar();
    Text* addText();
    /// Appends a property row named by `info` with a value of `valueKind`, and answers the
    /// row's value item (null when the row can make none of that kind; the row is kept).
    Item* addNameValuePair(plix::OwnerPtr<Info> info, EItemType valueKind, bool isTagNameType);

    const Contents& contents() const { return m_contents; }
    bool hasContents() const { return !m_contents.empty(); }
    std::vector<Item*> rawContents();

    /// Drops the view's child widgets, then deletes every control; a control that is handling an
    /// event is unbound and goes to the trash bin instead, so a command may rebuild its own block.
    void clearContents();
    /// Builds the view's child widgets when it has none yet, then reports the block's height.
    void dumpContents();

    /// The block's position on its toolbar, or -1 when its parent is no toolbar.
    int index() const;

    /// Spacings, with the shrink taken off in the compact style.
    int leftSpacing() const;
    int topSpacing() const;
    int rightSpacing() const;
    int bottomSpacing() const;
    int spacingBetweenControls() const;
    /// The fixed width, or with `forControls` the width that the spacings leave for the controls.
    int fixedWidth(bool forControls) const;

    const BlockAppearanceSetting& blockAppearanceSetting() const { return m_setting; }
    BlockAppearanceSetting& rBlockAppearanceSetting() { return m_setting; }

    /// Adds the comma-separated workspace names; earlier names stay.
    void setWorkspace(const std::wstring& names);
    const std::set<std::wstring>& workspace() const { return m_workspace; }

    /// The visibility the host asks for; a change shows or hides the block.
    void setExpectedVisible(bool visible);
    bool expectedVisible() const { return m_expectedVisible; }

protected:
    void onChildHeightChanged(Item* child, int height) override;
    void onPostVisibilityChanged() override;
    void onPostAppearanceSettingChanged() override;
    void onDisconnectFromMyQtItem() override;

private:
    bool isCompactStyle() const;
    template<class T> T* append(plix::OwnerPtr<T> owner);

    Contents m_contents;
    BlockAppearanceSetting m_setting;
    std::set<std::wstring> m_workspace;
    bool m_expectedVisible = true;
};

/// The height a block reports to its parent once it has built its widgets.
constexpr int kBlockHeight = 84;

/// A spacing as the compact style shrinks it: spacings not above the shrink stay as they are.
constexpr int shrunkSpacing(int spacing, int shrink, bool compact)
{
    return compact && spacing > shrink ? spacing - shrink : spacing;
}

}  // namespace tovi
