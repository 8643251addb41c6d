#pragma once

#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <QColor>
#include <QDialog>
#include <QPushButton>

class QLabel;
class QPaintDevice;

namespace tovi {

class IColorDialogWindow;
class QtColorDialog;

/// A push button that shows a colour, as a swatch with the colour's components beside it or, in
/// the plain style, as the whole button painted in the colour. It can show smart colour instead:
/// a stamp split into the light and the dark theme's backgrounds. `editColor` lets the user pick
/// a colour in a modal colour dialog.
///
/// The dialog opens in a window from `IColorDialogWindow`, made for each edit by the maker
/// installed at that moment and owned by the button until the edit ends; each dialog lives for one
/// `editColor` call.
class TOVI_EXPORT QtColorPushButton : public QPushButton {
    Q_OBJECT
public:
    enum EStyle : unsigned char {
        eColorFill = 0,  // no labels; the whole button shows the colour or the stamp
        eSwatchAndText = 1,  // a swatch and the components beside it
    };

    /// With `connectClick` a click opens the dialog; without, the owner decides what a click does.
    explicit QtColorPushButton(QWidget* parent = nullptr, const QColor& color = QColor(), bool connectClick = false,
        bool alphaChannelEnabled = false, bool smartColorSupported = false, bool smartColorEnabled = false,
        EStyle style = eSwatchAndText, int iconSize = 16);
    ~QtColorPushButton() override;

    /// Each setter stores a new value and refreshes the look; an equal one does nothing.
    const QColor& color() const { return m_color; }
    void setColor(const QColor& color);
    int iconSize() const { return m_iconSize; }
    /// Also the side of the swatch and of the smart-colour icon in the dialog.
    void setIconSize(int size);
    bool isAlphaChannelEnabled() const { return m_alphaChannelEnabled; }
    void setAlphaChannelEnabled(bool enabled);
    /// Whether the dialog offers the smart-colour choice.
    bool isSmartColorSupported() const { return m_smartColorSupported; }
    void setSmartColorSupported(bool supported);
    bool isSmartColorEnabled() const { return m_smartColorEnabled; }
    void setSmartColorEnabled(bool enabled);
    EStyle style() const { return m_style; }
    void setStyle(EStyle style);
    void setColorValueFont(const QFont& font);

    /// How the last dialog ended: Accepted after OK or the smart-colour choice, else Rejected.
    QDialog::DialogCode colorDialogCode() const { return m_colorDialogCode; }

    /// Runs the colour dialog modally and answers the colour, changed or not; while a dialog of
    /// this button is up, it answers the colour at once. This button may be gone when it returns,
    /// whatever ran meanwhile: check it before using the answer.
    const QColor& editColor();
    /// Ends the dialog that `editColor` shows with `code`. Any other dialog warns
    /// "Unknown QtColorDialog.".
    void hide(QtColorDialog* dialog, QDialog::DialogCode code);
    using QPushButton::hide;

    /// Paints the smart-colour stamp over `device`; nothing for null.
    static void drawSmartColorStamp(QPaintDevice* device);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QLabel* colorValueLabel() const { return m_valueLabel; }

private slots:
    void onClicked(bool);

private:
    void refresh();

    QColor m_color;
    bool m_alphaChannelEnabled;
    bool m_smartColorSupported;
    bool m_smartColorEnabled;
    EStyle m_style;
    int m_iconSize;
    QLabel* m_swatchLabel = nullptr;
    QLabel* m_valueLabel = nullptr;
    plix::OwnerPtr<IColorDialogWindow> m_window;
    QDialog::DialogCode m_colorDialogCode = QDialog::Rejected;
};

}  // namespace tovi
