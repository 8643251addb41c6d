#pragma once

#include <tovi/Base/Layout/ArrangementAreaEvent.h>
#include <tovi/Export.h>

#include <QLabel>
#include <QPixmap>
#include <QSize>

#include <cstdint>
#include <map>
#include <string>

namespace tovi {

class ArrangementArea;
class QtPallet;

/// The small handle beside a docked area pallet, on the side that faces the area "WorkingArea"
/// of a column. A press hides the pallet's area (the layout closes the gap) or shows it again;
/// the picture tells which way the next press goes. It is a frameless tool window placed in
/// screen coordinates, and never takes the keyboard.
///
/// While the area is shown the handle observes it; while it is hidden, the area's parent, through
/// one forwarder per parent that serves every hidden handle of that parent.
class TOVI_EXPORT QtPalletHandle : public QLabel, public IArrangementAreaObserver {
public:
    enum ESide : std::uint8_t { eNone = 0, eLeft = 1, eTop = 2, eRight = 3, eBottom = 4 };
    static const QSize kSize;

    explicit QtPalletHandle(QtPallet* shell);
    ~QtPalletHandle() override;

    /// Lets go of the pallet's area and of the shell, hides, and goes later: once its press is
    /// done if a press on the handle is what ended its pallet, even when an answer to that press
    /// runs an event loop of its own.
    void retire();

    void refreshAll();
    ESide refreshOrientation() const;
    void refreshPosition();
    void refreshPicture(bool hovered);
    /// Takes the pictures of the current theme, which differ in the dark one, and shows the
    /// one for the handle's state.
    void refreshTheme();
    void toggleVisibility();
    ESide side() const { return m_side; }

    void onArrangementAreaEvent(ArrangementAreaEvent* event) override;
    void onLayoutRefreshed(const ArrangementArea* area) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    ArrangementArea* area() const;
    /// Stops observing the area, or its parent while the area is hidden.
    void letGoOfArea();
    void loadPictures();
    static std::string keyOf(ESide side, bool visible, bool hovered);

    std::map<std::string, QPixmap> m_pictures;
    QtPallet* m_shell;
    ESide m_side = eNone;
    bool m_minimised = false;
    int m_pressing = 0;
    bool m_retired = false;
};

}  // namespace tovi
