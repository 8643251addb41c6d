#pragma once

#include <tovi/Components/IPalletEventHandler.h>
#include <tovi/Export.h>

#include <QWidget>

class QLabel;

namespace tovi {

class MessageBoard;

/// The content of a message board: front icon, text and second text. Made anew for each popup.
class TOVI_EXPORT QtMessageBoard : public QWidget, public IPalletEventHandler {
public:
    explicit QtMessageBoard(MessageBoard* board);
    ~QtMessageBoard() override;

    /// Runs the board's pallet modally and answers the footer index that ended it; -1 when the
    /// board was destroyed while it was up.
    int popup(int x, int y);
    /// The board is going; the widget no longer reaches it.
    void forgetBoard() { m_board = nullptr; }

    QLabel* textLabel() const { return m_textLabel; }
    QLabel* auxiliaryLabel() const { return m_auxiliaryLabel; }

    void onHeaderButtonClicked(Pallet* pallet) override;
    bool onFooterButtonClicked(Pallet* pallet) override;

private:
    QLabel* makeTextLabel(QWidget* parent, const std::wstring& text, int colorCode);

    MessageBoard* m_board;
    QLabel* m_textLabel = nullptr;
    QLabel* m_auxiliaryLabel = nullptr;
};

}  // namespace tovi
