#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/Base/InputControls/TextControl.h>
#include <tovi/Base/ValueInput/ValueInput.h>

#include <plix/OwnerPtr.h>

#include <string>

namespace tovi {

class Info;

/// A text, optionally read-only, with a unit shown after it. Owns its text control and is its
/// handler.
class TOVI_EXPORT TextValueInput : public ValueInput<std::wstring>, public ITextControlHandler {
public:
    TOVI_CLASS_TYPE_DECLARE()

    TextValueInput(std::uint16_t id, const std::wstring& value, bool readonly, plix::OwnerPtr<Info>& info,
        const std::wstring& suffix);
    ~TextValueInput() override;

    TextControl* textControl() const { return m_control.get(); }
    /// The unit a panel shows after the value.
    std::wstring textSuffix() const { return m_suffix; }

protected:
    void onPostValueChanged() override;
    void onPostAbilityChanged() override;
    /// A text from a bound item: stored, and announced even when equal.
    void onTextChanged(const std::wstring& text) override;

private:
    plix::OwnerPtr<TextControl> m_control;
    std::wstring m_suffix;
};

}  // namespace tovi
