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
/// a double click docks the pallet back. Tab changes and header-button clicks go to the pallet's
/// handler. Once the pallet has gone the row ignores all of this.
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
    void dragTo(const QPoint& globalPos);
    void endDrag();
    void holdPointer(QWidget* window);
    void letPointerGo();

    Pallet* m_pallet;
    std::vector<QtPalletButton*> m_buttons;
    QPoint m_pressPos;
    /// The window that held the pointer when the drag began; it keeps it until the release,
    /// since the header itself moves to another window.
    QPointer<QWidget> m_pointerHolder;
};

}  // namespace tovi
