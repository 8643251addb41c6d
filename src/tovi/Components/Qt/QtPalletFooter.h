#pragma once

#include <tovi/Export.h>

#include <QWidget>

#include <vector>

class QLabel;

namespace tovi {

class Pallet;
class QtPalletButton;

/// The footer row of a pallet, built once from its `PalletFooter`: labels and buttons at the
/// left, buttons at the right, one button current. The model's current button index follows
/// the current button. A click makes the button current, tells the pallet's handler and, unless
/// the handler answers false, asks the pallet to close (`onClose`).
class TOVI_EXPORT QtPalletFooter : public QWidget {
    Q_OBJECT
public:
    explicit QtPalletFooter(Pallet* pallet);
    ~QtPalletFooter() override;

    /// The pallet, or null once it has gone.
    Pallet* pallet() const { return m_pallet; }
    void detachPallet() { m_pallet = nullptr; }

    QtPalletButton* currentButton() const { return m_current; }
    /// The buttons of the left items first, then the right buttons.
    const std::vector<QtPalletButton*>& buttons() const { return m_buttons; }
    const std::vector<QLabel*>& labels() const { return m_labels; }

    void setCurrentButton(QtPalletButton* button);
    /// The button after the current one becomes current, wrapping to the first.
    void selectNextButton();
    /// The button before the current one becomes current, wrapping to the last.
    void selectPreviousButton();
    /// Gives the current button the keyboard focus.
    void focusCurrentButton();
    void onButtonClicked(QtPalletButton* button);
    /// Re-applies the colours and the buttons' states.
    void refresh();

Q_SIGNALS:
    void onClose();

private:
    void build();
    void applyColors();
    int indexOf(const QtPalletButton* button) const;

    Pallet* m_pallet;
    QtPalletButton* m_current = nullptr;
    std::vector<QLabel*> m_labels;
    std::vector<QtPalletButton*> m_buttons;
};

}  // namespace tovi
