#pragma once

#include <tovi/ToolDefinitions/ButtonToolDefinition.h>

namespace tovi {

/// A button command of the library itself that runs nothing: a click explains, in an information
/// box, that the product runs its commands. A product that wants the command registers a
/// definition of its own under another key.
class TOVI_EXPORT ButtonToolDefinitionEx : public ButtonToolDefinition {
public:
    ButtonToolDefinitionEx(const wchar_t* key, bool interactive, plix::OwnerPtr<Info>& info);

    /// Shows the modal box and returns when the user closes it.
    void onClicked() override;

    /// The box's title and text.
    static const wchar_t* const kMessageTitle;
    static const wchar_t* const kMessageText;
};

}  // namespace tovi
