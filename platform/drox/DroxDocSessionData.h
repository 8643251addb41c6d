#pragma once

#include <plix/Export.h>

#include <string>

namespace drox {

/// The product model's values per document for as long as it is open, each under a document's
/// identifier and a key; a value is a flag or a text. A host installs its own; there is none until
/// then.
class PLIX_EXPORT IDroxDocSessionData {
public:
    /// The flag set while a profile view of the document is being customised.
    static const wchar_t* const kCustomizeProfileViewStateKey;
    /// The id, in decimal, of the view that was active in the document before that.
    static const wchar_t* const kPreActiveUiViewKey;

    virtual ~IDroxDocSessionData() = default;

    /// The flag, false when it is not set.
    virtual bool GetBool(const std::wstring& documentId, const std::wstring& key) const = 0;
    /// The text, empty when it is not set.
    virtual std::wstring GetText(const std::wstring& documentId, const std::wstring& key) const = 0;
    /// Forgets the value: the text kept under `key` when `isText`, the flag otherwise.
    virtual void RemoveValue(const std::wstring& documentId, const std::wstring& key, bool isText) = 0;

    /// The installed store, or null.
    static IDroxDocSessionData* GetInstance();
    /// Installs `store` (not owned), or none with null.
    static void SetInstance(IDroxDocSessionData* store);
};

}  // namespace drox
