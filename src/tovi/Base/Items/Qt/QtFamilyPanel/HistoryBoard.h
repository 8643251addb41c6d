#pragma once

#include <tovi/Export.h>

#include <QObject>
#include <QPointer>

#include <string>

class QFrame;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace tovi {

/// The drop-down of recent search terms under a search box's line edit. When the box takes the
/// focus with an empty text it lists the terms, newest first; Up and Down walk them, Return or a
/// click puts one into the box. When the box loses the focus with a term in it, the term goes to
/// the top (at most ten terms, no two equal) and, unless the history was empty, a usage event
/// "droxLogEventTrackingSearchComponent" carries it to `vop::VopClientUtil`. The history lives in
/// memory only. Terms are shown as the plain text they are.
///
/// Owned by whoever made it, not by the editor, which may go first; its list is a tool window of
/// the editor that never takes the focus from it.
class TOVI_EXPORT HistoryBoard : public QObject {
    Q_OBJECT

public:
    /// At most this many terms are kept.
    static constexpr int kLimit = 10;

    /// Without `editor` ("m_editor为空") the board does nothing.
    explicit HistoryBoard(QLineEdit* editor);
    ~HistoryBoard() override;

    /// Shows the terms under an empty editor; nothing while the editor holds text, the list is
    /// open or there are no terms.
    void popup();
    /// Closes the list and forgets its current term.
    void hide();
    /// Puts the current term, if any, into the editor and closes the list.
    void select();
    /// The editor gives up its focus at the next pass of the event loop, which files its term.
    void lostFocus();

    /// The terms, newest first.
    QStringList terms() const;
    QFrame* board() const { return m_mainBoard; }
    QTreeWidget* list() const { return m_popup.data(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void onItemClicked(QTreeWidgetItem* item, int column);
    void onTextEdited(const QString& text);

private:
    void initialize();
    void onKeyPress(int key);
    void onFocusIn();
    void onFocusOut();
    void file(const QString& term);
    void putOnTop(const QString& term);

    bool m_selectOnFocus = true;
    /// Whether the editor holds the focus, as its focus events told.
    bool m_editorFocused = false;
    QPointer<QLineEdit> m_editor;
    QPointer<QFrame> m_mainBoard;
    QPointer<QTreeWidget> m_popup;
};

/// The search term as the usage event carries it: every ',' and every '，' becomes a space.
TOVI_EXPORT std::wstring usageSearchTerm(const std::wstring& term);

}  // namespace tovi
