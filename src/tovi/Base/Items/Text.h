#pragma once

#include <tovi/Base/InputControls/TextControl.h>
#include <tovi/Base/Items/ItemWith.h>
#include <tovi/Export.h>

#include <string>

namespace tovi {

class QtText;

/// How a text is drawn: a framed field, a frameless name cell, or a coloured tag.
enum ToviTextStyle : int {
    ePlainText = 0,
    eFramelessText = 1,
    eTagText = 2,
};

/// One line of text: a caption, a read-only value, a row's name or an editable field, with an
/// optional unit shown at the field's right end. Owned by its parent; several texts can show one
/// `TextControl`, which validates what the user types and reports it once.
class TOVI_EXPORT Text : public ItemWith<QtText, Item>, public TextControlAdpatation {
public:
    static constexpr EItemType Type = EItemType::Text;

    explicit Text(Item* parent);
    ~Text() override;

    const std::wstring& text() const { return m_text; }

    /// The only way the text changes. With an event handler at the root, the text is validated
    /// first: a rejected text is not stored, the view shows the validator's message and the old
    /// text again. An accepted text is stored and shown; with `notify` and a new text,
    /// `onTextChanged` goes to the handler and to the bound control. Without a handler the text
    /// is stored and shown unvalidated and nothing is reported.
    void setText(const std::wstring& text, bool notify);

    /// The unit shown inside the field; a view reads it when it next builds its cell.
    const std::wstring& suffix() const { return m_suffix; }
    void setSuffix(const std::wstring& suffix) { m_suffix = suffix; }

    /// A read-only text shows a label, an editable one a line edit.
    bool isReadOnly() const { return m_readOnly; }
    void setReadonly(bool readOnly);

    ToviTextStyle getStyle() const { return m_style; }
    void setStyle(const ToviTextStyle& style);

protected:
    QtItem* getQtItem() const override;
    void onPostVisibilityChanged() override;
    void onPostAbilityChanged() override;
    void onPostAppearanceSettingChanged() override;
    void onDisconnectFromMyQtItem() override;

    void onAbilityChanged(bool enabled) override;
    void onCollectLocation(std::set<const plix::UniqueString*>& locations) const override;
    void onTextChanged(const std::wstring& text) override;

private:
    std::wstring m_text;
    std::wstring m_suffix;
    bool m_readOnly = false;
    ToviTextStyle m_style = ePlainText;
};

}  // namespace tovi
