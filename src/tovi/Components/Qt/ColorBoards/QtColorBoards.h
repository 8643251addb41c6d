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
/// grey ramp under a row of black; picking a cell keeps its colour as the picked one and reports it.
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

signals:
    /// A cell of either well was picked; its colour is the picked one now.
    void picked(const QColor& color);

private:
    void pick(const QtColorWell* well, int row, int column);

    QtColorWell* m_shades;
    QtColorWell* m_greys;
};

class ColorPicker;
class QtFamilyTypeButton;

/// The colours the user keeps at hand: two rows of thirteen cells, filled in order from the shared
/// list. The add button of its title row appends the colour last picked on the preset board; the
/// second takes the current cell's colour away, or the newest one when the current cell is blank.
/// While the list is empty a hint stands in for the well, until the add button is pressed. The
/// buttons are the first two of the owner's toolbar buttons; with fewer the board warns and shows
/// only its title.
class TOVI_EXPORT QtCommonlyUsedColorBoard : public QWidget {
    Q_OBJECT
public:
    static constexpr int kRows = 2;

    explicit QtCommonlyUsedColorBoard(ColorPicker* owner);

    QtColorWell* well() const { return m_well; }
    QWidget* hint() const { return m_hint; }
    QtFamilyTypeButton* addButton() const { return m_addButton; }
    QtFamilyTypeButton* deleteButton() const { return m_deleteButton; }

signals:
    /// A colour of the well was picked.
    void picked(const QColor& color);

private slots:
    void onAddColorBtnClicked();
    void onDeleteColorBtnClicked();

private:
    void buildBoard();
    QWidget* makeTitleRow();
    QWidget* makeHint();
    /// Shows the shared list in the well, the rest of the cells blank.
    void fillWell();

    ColorPicker* m_owner;
    QWidget* m_hint = nullptr;
    QtColorWell* m_well = nullptr;
    QtFamilyTypeButton* m_addButton = nullptr;
    QtFamilyTypeButton* m_deleteButton = nullptr;
};

/// A placeholder for colours the user mixes.
class TOVI_EXPORT QtCustomizeColorBoard : public QWidget {
public:
    QtCustomizeColorBoard();
};

}  // namespace tovi
