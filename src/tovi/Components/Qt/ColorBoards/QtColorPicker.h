#pragma once

#include <tovi/Export.h>

#include <QColor>
#include <QWidget>

namespace tovi {

class ColorPicker;
class QtCommonlyUsedColorBoard;
class QtCustomizeColorBoard;
class QtPresetColorBoard;

/// The compact colour popup of the process-wide `ColorPicker`: the preset board over the
/// commonly used colours, with the board of mixed colours hidden in the preset board's place.
/// Every colour picked on either board is reported by `picked`; the picker stays up.
class TOVI_EXPORT QtColorPicker : public QWidget {
    Q_OBJECT
public:
    enum EBoard : int {
        ePresetBoard = 0,
        eCustomizeBoard = 1,
    };

    QtColorPicker(ColorPicker* owner, QWidget* parent);

    /// Shows the preset or the customize board in place of the other; other values change nothing.
    void showBoard(int board);

    QtPresetColorBoard* presetBoard() const { return m_presetBoard; }
    QtCustomizeColorBoard* customizeBoard() const { return m_customizeBoard; }
    QtCommonlyUsedColorBoard* commonlyUsedBoard() const { return m_commonlyUsedBoard; }

    /// Where a popup of `size` goes for `anchor`: 2 pixels under it, or above it where the
    /// `screen` area ends below, and moved inside that area (over the anchor when neither fits).
    static QPoint popupPosition(const QRect& anchor, const QSize& size, const QRect& screen);

    /// Takes the colours of the current theme: background, text and, as a window, its border.
    void applyTheme();

signals:
    void picked(const QColor& color);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ColorPicker* m_owner;
    QtPresetColorBoard* m_presetBoard;
    QtCustomizeColorBoard* m_customizeBoard;
    QtCommonlyUsedColorBoard* m_commonlyUsedBoard;
    QColor m_border;
};

}  // namespace tovi
