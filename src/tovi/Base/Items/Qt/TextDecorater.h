#pragma once

#include <plix/OwnerPtr.h>
#include <tovi/Export.h>

class QWidget;

namespace tovi {

class NameValuePairsAppearanceSetting;
class Text;
class TextAppearanceSetting;

/// Turns a text's style, its read-only flag and its tree's appearance into the style sheet and
/// minimum sizes of the cell that shows it. Made for one use and dropped.
class TOVI_EXPORT TextDecorater {
public:
    /// The decorator of the text's style; null for a text without appearance setting, and for an
    /// unknown style (with a warning).
    static plix::OwnerPtr<TextDecorater> make(Text* text);

    TextDecorater(const TextAppearanceSetting* setting, Text* text) : m_setting(setting), m_text(text) { }
    virtual ~TextDecorater() = default;

    /// A framed field or label.
    virtual void decorate(QWidget* cell);

protected:
    const TextAppearanceSetting* m_setting;
    Text* m_text;
};

/// The name cell of a property row: text and background colours only.
class TOVI_EXPORT FramlessTextDecorater : public TextDecorater {
public:
    FramlessTextDecorater(
        const TextAppearanceSetting* setting, Text* text, const NameValuePairsAppearanceSetting* pairs)
        : TextDecorater(setting, text), m_pairs(pairs)
    {
    }
    void decorate(QWidget* cell) override;

private:
    const NameValuePairsAppearanceSetting* m_pairs;
};

/// The name cell of a tag-type property row, drawn as a coloured tag.
class TOVI_EXPORT TagTextDecorater : public TextDecorater {
public:
    TagTextDecorater(const TextAppearanceSetting* setting, Text* text, const NameValuePairsAppearanceSetting* tag)
        : TextDecorater(setting, text), m_tag(tag)
    {
    }
    void decorate(QWidget* cell) override;

private:
    const NameValuePairsAppearanceSetting* m_tag;
};

}  // namespace tovi
