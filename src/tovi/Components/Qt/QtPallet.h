#pragma once

#include <tovi/Components/Qt/QtPalletFooter.h>
#include <tovi/Components/Qt/QtPalletHeader.h>
#include <tovi/Components/Qt/Window/QtWindow.h>
#include <tovi/Export.h>

#include <QPointer>
#include <QWidget>

namespace tovi {

class Pallet;
class QtPalletHandle;
class QtResizeGrip;

/// What both pallet shells share: the layout of header row, content and footer row, the frame,
/// and the refresh of their colours. The shell belongs to its pallet, which cuts it off
/// (`detachPallet`) before it deletes it later; a detached shell and its rows ignore input.
class TOVI_EXPORT QtPallet {
public:
    virtual ~QtPallet();
    QtPallet(const QtPallet&) = delete;
    QtPallet& operator=(const QtPallet&) = delete;

    virtual QWidget* qtWidget() = 0;
    /// Builds the layout and the decorations; called once, right after construction.
    virtual void decorate() = 0;
    /// Re-applies the rows' styles and the background, as after a change of theme.
    virtual void refresh();
    /// The pallet is going: from now on the shell and its rows do not reach it.
    virtual void detachPallet();

    /// The pallet, or null once detached.
    Pallet* pallet() const { return m_pallet; }
    QtPalletHeader* headerWidget() const { return m_header; }
    QtPalletFooter* footerWidget() const { return m_footer; }

protected:
    explicit QtPallet(Pallet* pallet) : m_pallet(pallet) { }

    /// Stacks header, content (or a stretch) and footer with `margin` around them.
    void initialize(int margin);
    /// The one-pixel frame, when the pallet wants one.
    void paintFrame(QWidget& widget) const;
    /// For a shell that goes while its pallet still has it, as when a Qt parent takes it down: a
    /// content that the pallet does not own leaves `shell` first, hidden and without parent.
    void handBackContent(QWidget& shell) const;

    Pallet* m_pallet;
    QPointer<QtPalletHeader> m_header;
    QPointer<QtPalletFooter> m_footer;
};

/// The shell of an area pallet: a plain widget placed in the widget of its area's host, with a
/// side handle when the pallet wants one. The handle may die first with its own Qt parent.
/// Escape that no widget of the pallet takes gives the keyboard back to the view on the canvas, and
/// a letter that none takes, as on a slider, goes to the typed hotkeys, with the Space, Return or
/// Escape that completes or cancels it.
class TOVI_EXPORT QtPalletWithArrangementArea : public QWidget, public QtPallet {
public:
    explicit QtPalletWithArrangementArea(Pallet* pallet);
    ~QtPalletWithArrangementArea() override;

    QWidget* qtWidget() override { return this; }
    void decorate() override;
    void detachPallet() override;
    /// Also gives the side handle the pictures of the current theme.
    void refresh() override;
    QtPalletHandle* handle() const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void refreshHandle();
    bool surfaceMismatch() const;
    /// Gives a native shell a new surface when the one it has does not suit its window.
    void matchWindowSurface();

    QPointer<QtPalletHandle> m_handle;
};

/// The shell of a free pallet: a frameless window above the main window. Escape closes it (the
/// handler hears of the key first), Tab moves the footer's current button, Return presses it,
/// and the pallet
/// remembers where the window was moved and how it was sized.
class TOVI_EXPORT QtPalletWithoutArrangementArea : public QtWindow, public QtPallet {
public:
    explicit QtPalletWithoutArrangementArea(Pallet* pallet);
    ~QtPalletWithoutArrangementArea() override;

    QWidget* qtWidget() override { return this; }
    void decorate() override;
    /// Moves and sizes the window as the pallet remembers, then runs it modally (returning when
    /// it closes) or shows it. Without a remembered position the window is centred on its parent
    /// window, or on the screen under the cursor when that is hidden; without a size it takes
    /// the size its layout asks for.
    void show(bool modal);

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void placeCentred();

    QtResizeGrip* m_grip = nullptr;
};

}  // namespace tovi
