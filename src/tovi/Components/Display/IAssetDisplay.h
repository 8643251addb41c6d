#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/Export.h>

#include <plix/WeakPtr.h>

#include <string>

class QWidget;

namespace tovi {

class IProjectDisplay;

/// One view of the host, shown by a graphics canvas. The host implements it, owns it and announces
/// its changes with `AssetDisplayEventArgs` on `eInput`; the library only calls back.
class TOVI_EXPORT IAssetDisplay : public plix::WeakReferenceable {
public:
    IAssetDisplay(const IAssetDisplay&) = default;
    IAssetDisplay& operator=(const IAssetDisplay&) = default;

    static const char* ClassType()
    {
        static const char* const type = internClassType("IAssetDisplay");
        return type;
    }
    virtual const char* ObjectKind() const { return ClassType(); }
    virtual void* QueryObject(const char* classType) const
    {
        return classType == ClassType() ? const_cast<IAssetDisplay*>(this) : nullptr;
    }

    /// The project the view belongs to; may be null.
    virtual IProjectDisplay* projectDisplay() = 0;
    /// Asks the host to close the view; it answers with a "closed" event.
    virtual void close() = 0;
    /// Asks the host to make the view the active one; it answers with an "activated" event.
    virtual void activate() = 0;
    /// Whether the view's entry in the show-more list is checked: answer true for the current
    /// view only, as the list marks the view shown.
    virtual bool isChecked() = 0;
    /// The view's identity, compared byte for byte.
    virtual const std::string& id() const = 0;
    /// The short caption: tab text, list entries.
    virtual const std::wstring& caption() = 0;
    /// The long caption: tooltips, window titles, the project drop-down button's text.
    virtual const std::wstring& fullCaption() = 0;
    /// The view's widget, owned by the host; a canvas borrows it while the view is its current one.
    virtual QWidget* qtWidget() = 0;

protected:
    IAssetDisplay() = default;
    ~IAssetDisplay() override = default;
};

}  // namespace tovi
