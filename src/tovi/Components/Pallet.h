#pragma once

#include <tovi/Components/IPalletEventHandler.h>
#include <tovi/Components/PalletFooter.h>
#include <tovi/Components/PalletHeader.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>
#include <plix/WeakPtr.h>

#include <QPointer>
#include <QWidget>

#include <functional>

namespace tovi {

class ArrangementArea;
class QtPallet;

/// A panel of a header row, one content widget and a footer row. It comes in two kinds, fixed
/// at construction:
///
/// - an area pallet lives in an arrangement area of a desktop: shown docked, dragged out by its
///   header into a floating area, docked again where it is dropped over a docking place, and
///   sent back home by a double click on the header; it may have a side handle;
/// - a free pallet is a frameless window of its own above the main window, modal or modeless,
///   optionally with a resize grip.
///
/// The pallet owns its Qt shell, built on the first show and laid out once from the header, the
/// content and the footer. `hide(true)` and the destructor hide the shell at once and delete it
/// later; from then on the shell and its rows no longer reach the pallet. A shell that died with
/// its Qt parent counts as none, and the next show builds a new one.
class TOVI_EXPORT Pallet {
public:
    /// An area pallet for `area`, which must outlive it; with `needHandle` its shell gets a side
    /// handle. A null area warns; such a pallet cannot be shown.
    Pallet(ArrangementArea* area, bool needHandle);
    /// A free pallet, with a resize grip when `resizable`.
    explicit Pallet(bool resizable = false);
    ~Pallet();
    Pallet(const Pallet&) = delete;
    Pallet& operator=(const Pallet&) = delete;

    /// Shows an area pallet, building its shell first when there is none.
    void show();
    /// Shows a free pallet at its remembered position and size (each when positive); when
    /// `modal`, returns once the window has closed. An existing window is refreshed first and the
    /// handler hears `onRefreshStyle`; a handler that destroys the pallet there, or retires its
    /// shell, ends the show. After a modal show nothing about the pallet is assumed: the handler
    /// may have destroyed it.
    void show(bool modal);
    /// With `destroy` the shell goes (a content the pallet does not own is handed back
    /// parentless, an owned one goes with it; either way the pallet forgets it); without, the
    /// shell only closes, which ends a modal show, and stays for the next show.
    void hide(bool destroy);
    bool visible() const;
    /// Move or resize the shell when it exists.
    void moveTo(int x, int y);
    void resize(int width, int height);
    /// Re-applies the colours and styles of the shell and its rows.
    void refresh();
    /// The shell widget, or null.
    QWidget* qtWidget() const;
    /// The shell, or null.
    QtPallet* qtPallet() const;

    /// The area of an area pallet; null for a free pallet (or when the area has gone).
    ArrangementArea* area() const;
    bool doesOperateArrangementArea() const { return m_operator != nullptr; }
    bool needHandle() const { return m_needHandle; }
    bool resizable() const { return m_resizable; }

    const PalletHeader& header() const { return m_header; }
    PalletHeader& rHeader() { return m_header; }
    const PalletFooter& footer() const { return m_footer; }
    PalletFooter& rFooter() { return m_footer; }

    QWidget* qtContent() const { return m_content; }
    /// The widget shown between header and footer. With `ownsContent` it goes with the shell;
    /// without, it stays the caller's and is handed back before the shell goes, however the shell
    /// goes. Given the content that the shell shows, only its ownership changes; a content other
    /// than the one the shell was laid out with makes the next show build a new shell.
    void setQtContent(QWidget* content, bool ownsContent);
    bool ownsContent() const { return m_ownsContent; }

    IPalletEventHandler* eventHandler() const { return m_eventHandler; }
    void setEventHander(IPalletEventHandler* handler) { m_eventHandler = handler; }

    bool wantBorder() const { return m_wantBorder; }
    void setWantBorder(bool want) { m_wantBorder = want; }

    /// Screen position and size of a free pallet, restored on show and kept up to date by its
    /// window. A value of 0 or less counts as unset.
    int x() const { return m_x; }
    void setX(int x) { m_x = x; }
    int y() const { return m_y; }
    void setY(int y) { m_y = y; }
    int width() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    int height() const { return m_height; }
    void setHeight(int height) { m_height = height; }
    bool positionIsValid() const { return m_x > 0 && m_y > 0; }
    bool sizeIsValid() const { return m_width > 0 && m_height > 0; }

    /// Given to the shell when positive; setting one also sets the width or height.
    int minWidth() const { return m_minWidth; }
    void setMinWidth(int width);
    int minHeight() const { return m_minHeight; }
    void setMinHeight(int height);

    /// The height of the header row, written by the header widget.
    int headerHeight() const { return m_headerHeight; }
    void setHeaderHeight(int height);
    /// The margin of the shell's layout, written when the shell is built.
    int padding() const { return m_padding; }
    void setPadding(int padding) { m_padding = padding; }

    /// Runs on a free pallet's window once it is built, before it first shows: for window
    /// flags, attributes or an opacity that must hold from the first paint.
    void setWindowSetup(std::function<void(QWidget&)> setup) { m_windowSetup = std::move(setup); }

    // The header widget's gestures.

    bool isDraggingAndMoving() const { return m_dragging; }
    /// Starting undocks an area pallet into a floating area at opacity 0.7; ending restores the
    /// opacity and docks it where the docking search found a place.
    void setDraggingAndMoving(bool on);
    /// The cursor moved from (x0, y0) to (x1, y1), in global coordinates, during a drag.
    void dragAndMove(int x0, int y0, int x1, int y1);
    /// Docks a floating area pallet back where it was undocked from.
    void doubleClickOnHeader();

private:
    friend class QtPallet;
    class ArrangementAreaOperator;

    /// For a shell that goes while the pallet still has it, as with its Qt parent: the content it
    /// shows and does not own leaves `shell` first.
    void handBackShellContent(const QWidget& shell);

    void buildShell(bool free);
    /// Hides the shell at once, cuts it off from the pallet and deletes it later.
    void retireShell();
    void showFreeShell(bool modal);

    plix::OwnerPtr<ArrangementAreaOperator> m_operator;
    bool m_needHandle = false;
    bool m_resizable = true;
    bool m_dragging = false;
    QPoint m_dragPos;
    QtPallet* m_shell = nullptr;
    /// Tracks the shell's life: the shell counts only while this holds.
    QPointer<QWidget> m_shellWidget;
    /// What the shell was laid out with, and whether it owned it.
    QPointer<QWidget> m_shellContent;
    bool m_shellOwnsContent = true;
    PalletHeader m_header;
    PalletFooter m_footer;
    QPointer<QWidget> m_content;
    bool m_ownsContent = true;
    IPalletEventHandler* m_eventHandler = nullptr;
    bool m_wantBorder = false;
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
    int m_minWidth = -1;
    int m_minHeight = -1;
    int m_headerHeight = 0;
    int m_padding = 0;
    std::function<void(QWidget&)> m_windowSetup;
    /// Goes with the pallet: a handler's answer may destroy the pallet that asked.
    plix::WeakReferenceable m_life;
};

}  // namespace tovi
