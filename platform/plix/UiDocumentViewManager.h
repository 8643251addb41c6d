#pragma once

#include <plix/Export.h>

#include <string>
#include <vector>

namespace plix {

/// A model document, as the platform's document manager hands it on.
class IDocument {
public:
    virtual ~IDocument() = default;
    /// The key under which per-document stores keep this document's values.
    virtual std::wstring GetIdentifier() const = 0;
};

/// One on-screen view of a document.
class IUiView {
public:
    virtual ~IUiView() = default;
    virtual int GetId() const = 0;
};

/// A document open on screen: its model document and the views that show it.
class IUiDocument {
public:
    virtual ~IUiDocument() = default;
    /// May be null while the document is being opened or closed.
    virtual IDocument* GetDocument() const = 0;
    virtual std::vector<IUiView*> GetUiViews() const = 0;
};

/// The platform's keeper of the documents and views on screen. The host installs its own;
/// without one there is no current document and no view to activate.
class PLIX_EXPORT IUiDocumentViewManager {
public:
    virtual ~IUiDocumentViewManager() = default;

    /// The document whose view is active, or null.
    virtual IUiDocument* GetCurrentUiDocument() const = 0;
    /// The view of that id in any document, or null.
    virtual IUiView* GetUiViewById(int id) const = 0;
    /// Makes `view` the active one. `byUser` is false when the library brings a view back of its
    /// own accord, so that the host need not treat it as the user's choice.
    virtual void ActivateUiView(IUiView* view, bool byUser) = 0;

    /// The installed manager, or null.
    static IUiDocumentViewManager* Get();
    /// Installs `manager` (not owned), or none with null.
    static void Set(IUiDocumentViewManager* manager);
};

}  // namespace plix
