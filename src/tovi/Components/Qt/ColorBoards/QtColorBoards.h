#pragma once

#include <tovi/Components/Qt/ColorBoards/QtWellArray.h>
#include <tovi/Export.h>

#include <QColor>
#include <QWidget>

#include <vector>

namespace tovi {

/// What the colour boards share: the preset hues, the commonly used colours the user added, and
/// the colour last picked on the preset board, waiting to be added.
struct TOVI_EXPORT ColorBoardsState {
    static ColorBoardsState& get();

    std::vector<QColor> presetColors;
    std::vector<QColor> commonlyUsedColors;
    QColor pickedColor;
    bool picked = false;

private:
    ColorBoardsState();
};

/// Twelve hues in thirteen shades each (darker to the left of the hue, paler to its right) and a
/// grey ramp under a row of black; picking a cell keeps its colour as the picked one.
class TOVI_EXPORT QtPresetColorBoard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kShades = 13;

    QtPresetColorBoard();

    QtColorWell* shadeWell() const { return m_shades; }
    QtColorWell* greyWell() const { return m_greys; }

    /// The shades of one hue, as the board shows them.
    static std::vector<QColor> shadesOf(const QColor& hue);
    /// A row of black and the ramp from black to white.
    static QtColorWell::Colors greyRamp();

private:
    void pick(const QtColorWell* well, int row, int column);

    QtColorWell* m_shades;
    QtColorWell* m_greys;
};

/// A placeholder for colours the user mixes.
class TOVI_EXPORT QtCustomizeColorBoard : public QWidget {
public:
    QtCustomizeColorBoard();
};

}  // namespace tovi
