#pragma once

#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <QString>

#include <functional>

class QWidget;

namespace tovi {

/// The window that a colour button's dialog opens in: free, not resizable, with a caption, showing
/// one content at a time and modally. The application installs the kind of window it wants
/// (`install`); until it does, a plain top-level window is used.
///
/// The window never deletes its content: before the window goes, by `close` or by any other
/// means, it takes the content out, unparented and hidden.
class TOVI_EXPORT IColorDialogWindow {
public:
    virtual ~IColorDialogWindow();

    virtual void setCaption(const QString& caption) = 0;
    /// Shows `content` in a new window and returns once that window has gone, whoever closed it.
    /// This object may be destroyed meanwhile; the call then returns without touching it.
    virtual void showModally(QWidget* content) = 0;
    /// The content shown now, or null.
    virtual QWidget* content() const = 0;
    /// Takes the content out and lets the window go, which ends `showModally`. Without a window
    /// it does nothing, so it may be called again.
    virtual void close() = 0;
    /// The style sheet for the content: the application's composed sheet, or empty.
    virtual QString styleSheet() const = 0;

    using Maker = std::function<plix::OwnerPtr<IColorDialogWindow>()>;
    /// Installs the maker of colour dialog windows and answers the one it replaces; an empty maker
    /// restores the plain window.
    static Maker install(Maker maker);
    /// A new window object from the installed maker; never null.
    static plix::OwnerPtr<IColorDialogWindow> make();
};

}  // namespace tovi
