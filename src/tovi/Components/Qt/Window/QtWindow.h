#pragma once

#include <tovi/Components/Qt/Window/IQtWindowFramelessStyle.h>
#include <tovi/Components/Qt/Window/IQtWindowTitleBar.h>
#include <tovi/Export.h>
#include <tovi/Util/ModalListing.h>

#include <plix/OwnerPtr.h>

#include <QDialog>
#include <QPointer>

#include <functional>
#include <string>
#include <vector>

namespace tovi {

class ArrangementArea;
class ArrangementAreaContent;
class IQtWindowUser;

/// The top-level window of the system: a frameless dialog that draws its own title bar and embeds
/// the widget of one arrangement-area content, yet moves by its title bar, resizes at its borders
/// and maximises like a framed window through its frameless style. Its owner takes part through
/// `IQtWindowUser`: it hears of moves, state changes and the window's end, and grants closes.
class TOVI_EXPORT QtWindow : public QDialog {
    Q_OBJECT
    Q_PROPERTY(bool ShouldIgnoreRecord READ ShouldIgnoreRecord)

public:
    enum ELayout {
        eNoLayout = 0,
        /// A vertical layout without margins or spacing; needed for a title bar or a content.
        eVerticalLayout = 1,
    };

    /// What windows need from the work bench and the components, installed by them.
    struct Hosting {
        /// The main window, parent of the windows that ask for it; null while there is none.
        std::function<QWidget*()> mainWindow;
        /// The icon file of every window; empty for none.
        std::function<std::wstring()> windowIcon;
        /// Makes a window's title bar from its key and toolbar file (relative to the configuration
        /// folder when `relative`); empty when it cannot.
        std::function<plix::OwnerPtr<IQtWindowTitleBar>(
            QtWindow& window, const std::wstring& key, const std::wstring& fileName, bool relative)>
            makeTitleBar;
    };
    /// Replaces the hosting of windows made from now on and answers the one it replaces.
    static Hosting setHosting(Hosting hosting);

    QtWindow(IQtWindowUser* user, bool useMainWindowAsParent, ELayout layout);
    ~QtWindow() override;

    /// Whether Escape in a window with a parent asks to close it (true at first). A window that
    /// shows a view leaves Escape to the view, where it cancels the command under way.
    bool closesOnEscape() const { return m_closesOnEscape; }
    void setClosesOnEscape(bool closes) { m_closesOnEscape = closes; }

    /// Makes the title bar once and lays it out on top with `fixedHeight`, with a new frameless
    /// style; later calls return the first bar unchanged. Null, with a warning, when no bar could
    /// be made.
    WindowTitleBar* addWindowTitleBar(const wchar_t* key, const wchar_t* fileName, bool relative, int fixedHeight);
    /// Puts the content's widget into the window (or takes it out) and couples the title bar with
    /// the content's area. The content must be connected with an area and have a widget. The
    /// widget stays its content's: the window never deletes it.
    void embed(bool embedding, ArrangementAreaContent* content);
    /// The same for a widget that fills the window for `area`, such as an isolated area's own.
    void embed(bool embedding, QWidget* widget, ArrangementArea* area);
    /// Releases title bar and style, hands back the embedded widgets (hidden, without parent),
    /// hides the window, schedules its deletion and lets its user go.
    void discard();
    /// Tells the user, then maximises, unless the window was discarded in the meantime.
    void showMaximized();

    /// Whether the title bar shows nothing clickable at the global point; true without a bar.
    bool hasNothingAt(int x, int y) const;
    /// A press on the non-client area, passed on to the title bar.
    void mouseClickOnBlank();

    IQtWindowUser* user() const { return m_user; }
    WindowTitleBar* windowTitleBar() const;
    /// The title bar as the window sees it; null before `addWindowTitleBar`.
    IQtWindowTitleBar* titleBar() const { return m_titleBar.get(); }
    IQtWindowFramelessStyle* framelessStyle() const { return m_framelessStyle.get(); }

    /// Shows or hides the window; one shown modal leaves Qt's modal windows as it hides
    /// (`ModalListing`).
    void setVisible(bool visible) override;

    /// The journal records nothing of the window itself.
    virtual bool ShouldIgnoreRecord() const { return true; }

Q_SIGNALS:
    void onClosed();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, long* result) override;
    void changeEvent(QEvent* event) override;
    /// Draws the edge that the contents margins leave around the window in the theme's line colour.
    void paintEvent(QPaintEvent* event) override;

    /// Sets a user where none is, or clears it with null; anything else only warns.
    void setUser(IQtWindowUser* user);

private:
    friend class QtWindowFramelessStyle_Win;

    /// Notes, as the window shows, the widget of another window that has the keyboard.
    void noteFocusElsewhere();
    /// As the window hides with the keyboard, gives it back to that widget.
    void giveFocusBack();
    /// Takes the embedded widgets that are still in the window out of it, hidden.
    void handBackEmbedded();

    IQtWindowUser* m_user = nullptr;
    bool m_closesOnEscape = true;
    bool m_discarded = false;
    QPointer<QWidget> m_focusBefore;
    ModalListing m_modalListing;
    std::vector<QPointer<QWidget>> m_embedded;
    plix::OwnerPtr<IQtWindowTitleBar> m_titleBar;
    plix::OwnerPtr<IQtWindowFramelessStyle> m_framelessStyle;
};

}  // namespace tovi
