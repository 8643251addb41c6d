#pragma once

#include <tovi/Components/Qt/QtHeader.h>
#include <tovi/Export.h>

#include <QPoint>
#include <QPointer>

#include <vector>

namespace tovi {

class Pallet;

/// The header row of a pallet: a header with the pallet's header buttons at its right end. It
/// turns gestures into the pallet's drag: a press on a draggable header starts it (undocking an
/// area pallet), moves beyond the start-drag distance move the pallet, the release ends it, and
/// a double click docks the pallet back. A tab pressed and dragged out of the pallet starts the
/// same drag, and its release switches no tab; a click on a tab only switches tabs. Tab changes
/// and header-button clicks go to the pallet's handler. Once the pallet has gone the row ignores
/// all of this.
class TOVI_EXPORT QtPalletHeader : public QtHeader {
    Q_OBJECT
public:
    explicit QtPalletHeader(Pallet* pallet);
    ~QtPalletHeader() override;

    Pallet* pallet() const { return m_pallet; }
    void detachPallet();
    const std::vector<QtPalletButton*>& headerButtons() const { return m_buttons; }

    void click(QtPalletButton* button) override;
    void refresh() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    /// The drag of the pallet by one of its tabs; true when the event was the drag's.
    bool dragByTab(QtPalletButton& tab, QEvent* event);
    /// Whether a pointer pressed on a tab has left the pallet, so the tab drags the pallet.
    bool tornOutOfTheRow(const QPoint& globalPos) const;
    void dragTo(const QPoint& globalPos);
    void endDrag();
    void holdPointer(QWidget* window);
    void letPointerGo();

    Pallet* m_pallet;
    std::vector<QtPalletButton*> m_buttons;
    QPoint m_pressPos;
    /// The tab that the left button holds pressed, where the press was, and whether that tab
    /// now drags the pallet.
    QPointer<QtPalletButton> m_pressedTab;
    QPoint m_tabPressPos;
    bool m_draggingByTab = false;
    /// The window that held the pointer when the drag began; it keeps it until the release,
    /// since the header itself moves to another window.
    QPointer<QWidget> m_pointerHolder;
};

}  // namespace tovi
