#pragma once

#include <tovi/Base/Items/Qt/DeferredLook.h>
#include <tovi/Base/Items/Qt/QtItemWith.h>
#include <tovi/Base/Items/Text.h>
#include <tovi/Export.h>

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include <optional>
#include <string>

namespace tovi {

/// The cell that shows a text: a plain label or line edit, optionally with a unit label inside
/// it at its right end.
template<class T> class QtTextCell : public T {
public:
    explicit QtTextCell(QWidget* parent) : T(parent) { }
    /// Gives the cell its unit label; a line edit keeps typed text clear of it.
    void initialize(const std::wstring& suffix);
    QLabel* suffixLabel() const { return m_suffix; }

private:
    QLabel* m_suffix = nullptr;
};

/// The widget of a `Text`: a label while the text is read-only, a line edit while it is editable,
/// styled by the decorator of the text's style. An edit reaches the item when editing finishes;
/// a rejected text shows the validator's message in a balloon. Escape takes the edit back: the
/// field shows the item's text again and hands nothing in. A shortened read-only label shows
/// its full text in a balloon while the mouse is over it.
class TOVI_EXPORT QtText : public QtItemWith<QWidget, Text, QWidget*> {
    Q_OBJECT
public:
    QtText(Text* item, QWidget* parent);
    ~QtText() override;

    /// 1 visibility, 2 ability, 4 appearance and 6 read-only flag; 4 and 6 rebuild the cell.
    void refresh(QtItem::EWhatDirty what) override;

    /// Shows the text, touching the cell only when it shows something else.
    void setText(const std::wstring& text);
    std::wstring text() const;
    void setTextAlignment(Qt::Alignment alignment);
    /// Takes an edit back, as Escape does: the field shows the item's text again, so that losing
    /// the keyboard afterwards hands nothing in.
    void takeBackEdit();
    /// The validator's message above the field for five seconds; nothing for an empty message.
    void showBalloonTip(const std::wstring* message);
    /// The text cut at the right to `width` in the label's font, remembering whether it was cut;
    /// empty without a label.
    std::wstring elidedText(const QString& text, int width);
    /// Fixes the view's width to the label's text plus `extra`, centred. The width is measured again
    /// whenever the label is styled, which for a view not shown yet comes at its first showing.
    void setFixedWidthToWrapText(int extra);

    QLabel* labelCell() const { return m_label; }
    QLineEdit* lineEditCell() const { return m_lineEdit; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private slots:
    void onEditingFinished();
    void onTextChanged(const QString& text);

private:
    void refreshImplementation();
    void decorateCell();
    void wrapLabel();
    void showFullTextBalloon();
    bool hoverBalloonApplies() const;

    QtTextCell<QLabel>* m_label = nullptr;
    QtTextCell<QLineEdit>* m_lineEdit = nullptr;
    bool m_elided = false;
    std::optional<int> m_wrapExtra;
    DeferredLook m_look;
};

}  // namespace tovi
