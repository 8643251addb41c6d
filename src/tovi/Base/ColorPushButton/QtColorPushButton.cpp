/*
 * Keeps a colour with its display options, draws them, and runs the modal dialog that edits them.
 * Setters for the colour and its options pass a changed value on to `refresh`, which updates the
 * labels and asks for a repaint; in the fill style `paintEvent` draws the whole button.
 * `editColor` waits in `showModally` while the dialog calls the setters and then `hide`, which
 * closes the window and lets `editColor` go on. Events run during that wait, so the button itself
 * may be destroyed before it ends.
 */
#include <tovi/Base/ColorPushButton/QtColorPushButton.h>

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/ColorPushButton/ColorDialogWindow.h>
#include <tovi/Base/ColorPushButton/QtColorDialog.h>

#include <plix/Translator.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>

#include <optional>

namespace tovi {

namespace {

std::optional<QColor> backgroundOf(ETheme theme)
{
    const Color* color = BaseUtil::backgroundColorOf(theme);
    if (!color)
        return std::nullopt;
    return QColor(color->red(), color->green(), color->blue(), color->alpha());
}

}  // namespace

QtColorPushButton::QtColorPushButton(QWidget* parent, const QColor& color, bool connectClick, bool alphaChannelEnabled,
    bool smartColorSupported, bool smartColorEnabled, EStyle style, int iconSize)
    : QPushButton(parent),
      m_color(color),
      m_alphaChannelEnabled(alphaChannelEnabled),
      m_smartColorSupported(smartColorSupported),
      m_smartColorEnabled(smartColorEnabled),
      m_style(style),
      m_iconSize(iconSize)
{
    if (connectClick)
        connect(this, &QPushButton::clicked, this, &QtColorPushButton::onClicked);
    setFocusPolicy(Qt::NoFocus);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(3, 3, 0, 3);
    layout->setSpacing(3);
    m_swatchLabel = new QLabel(this);
    m_swatchLabel->setFixedSize(m_iconSize, m_iconSize);
    m_valueLabel = new QLabel(this);
    m_valueLabel->setTextFormat(Qt::PlainText);
    layout->addWidget(m_swatchLabel);
    layout->addWidget(m_valueLabel, 1);
    refresh();
}

// Defined where IColorDialogWindow is complete, because `m_window` goes with the button.
QtColorPushButton::~QtColorPushButton() = default;

void QtColorPushButton::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    refresh();
}

void QtColorPushButton::setIconSize(int size)
{
    if (size == m_iconSize)
        return;
    m_iconSize = size;
    m_swatchLabel->setFixedSize(size, size);
    refresh();
}

void QtColorPushButton::setAlphaChannelEnabled(bool enabled)
{
    if (enabled == m_alphaChannelEnabled)
        return;
    m_alphaChannelEnabled = enabled;
    refresh();
}

void QtColorPushButton::setSmartColorSupported(bool supported)
{
    if (supported == m_smartColorSupported)
        return;
    m_smartColorSupported = supported;
    refresh();
}

void QtColorPushButton::setSmartColorEnabled(bool enabled)
{
    if (enabled == m_smartColorEnabled)
        return;
    m_smartColorEnabled = enabled;
    refresh();
}

void QtColorPushButton::setStyle(EStyle style)
{
    if (style == m_style)
        return;
    m_style = style;
    refresh();
}

void QtColorPushButton::setColorValueFont(const QFont& font)
{
    m_valueLabel->setFont(font);
}

const QColor& QtColorPushButton::editColor()
{
    // Outlives the button, so the returned reference stays valid when the button was destroyed
    // during the dialog; it holds an invalid colour.
    static const QColor gone;
    if (m_window && m_window->content())
        return m_color;  // a dialog of this button is up already
    QPointer<QtColorPushButton> self(this);
    QPointer<QtColorDialog> dialog = new QtColorDialog(this);
    // The kind of window and its style sheet are those of this moment: a work bench may have come
    // or gone since the last edit.
    m_window = IColorDialogWindow::make();
    m_window->setCaption(plix::TranslatorManager::Get()->Translate("ZantheraFramework", QStringLiteral("选择颜色")));
    const QString styleSheet = m_window->styleSheet();
    if (!styleSheet.isEmpty())
        dialog->setStyleSheet(styleSheet);
    // Set beforehand, so a window closed without a call of `hide` counts as rejected.
    m_colorDialogCode = QDialog::Rejected;

    m_window->showModally(dialog);

    // The window may have been closed by other means, and anything may have run meanwhile: the
    // dialog always leaves the window, which always goes, so the next edit starts afresh.
    if (self && m_window) {
        m_window->close();
        m_window.reset();
    }
    // The dialog has no parent and the window gives it back, so it is deleted here; if it went
    // already, the QPointer is null and the delete does nothing.
    delete dialog.data();
    return self ? m_color : gone;
}

void QtColorPushButton::hide(QtColorDialog* dialog, QDialog::DialogCode code)
{
    // Closing empties the window's content, so a second call for the same dialog stops here. The
    // window object must stay for now, as its `showModally` is still on the stack; `editColor`
    // resets it afterwards.
    TOVI_CHECK(dialog && m_window && m_window->content() == dialog, "Unknown QtColorDialog.", return );
    m_window->close();
    m_colorDialogCode = code;
}

void QtColorPushButton::drawSmartColorStamp(QPaintDevice* device)
{
    if (!device)
        return;
    const std::optional<QColor> light = backgroundOf(ETheme::Light);
    const std::optional<QColor> dark = backgroundOf(ETheme::Dark);
    const qreal w = device->width();
    const qreal h = device->height();
    QPainter painter(device);
    painter.setRenderHint(QPainter::Antialiasing);
    auto triangle = [&](const std::optional<QColor>& fill, QPointF corner) {
        // The dark colour also draws the outline, so without it neither half is painted; without
        // the light one just the dark half is.
        TOVI_CHECK(fill && dark, "Failed to get the color to draw the smart color stamp!", return );
        const QPointF points[] = {{0, 0}, corner, {w, h}};
        painter.setPen(*dark);
        painter.setBrush(*fill);
        painter.drawPolygon(points, 3, Qt::WindingFill);
    };
    // On a 16 by 16 device the light half has the corners (0,0), (16,0), (16,16) and the dark half
    // (0,0), (0,16), (16,16).
    triangle(light, {w, 0});
    triangle(dark, {0, h});
}

void QtColorPushButton::paintEvent(QPaintEvent* event)
{
    if (m_style != eColorFill) {
        QPushButton::paintEvent(event);
        return;
    }
    if (m_smartColorEnabled) {
        // The stamp opens its own QPainter on this widget, and a device takes one painter at a
        // time, so this returns before the one below is made.
        drawSmartColorStamp(this);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), m_color);
}

void QtColorPushButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    refresh();
}

void QtColorPushButton::onClicked(bool)
{
    editColor();
}

void QtColorPushButton::refresh()
{
    if (m_style == eColorFill) {
        m_swatchLabel->hide();
        m_valueLabel->hide();
    } else if (m_style == eSwatchAndText) {
        m_swatchLabel->show();
        m_valueLabel->show();
        QPixmap swatch(m_iconSize, m_iconSize);
        if (m_smartColorEnabled) {
            swatch.fill(Qt::transparent);
            drawSmartColorStamp(&swatch);
        } else {
            swatch.fill(m_color);
        }
        m_swatchLabel->setPixmap(swatch);
        // With alpha on, red 255, green 128, blue 0 and alpha 64 read "255, 128, 0, 64", otherwise
        // "255, 128, 0". The text shows the stored colour even while the swatch shows the stamp.
        const QString value = m_alphaChannelEnabled
            ? QStringLiteral("%1, %2, %3, %4")
                  .arg(m_color.red())
                  .arg(m_color.green())
                  .arg(m_color.blue())
                  .arg(m_color.alpha())
            : QStringLiteral("%1, %2, %3").arg(m_color.red()).arg(m_color.green()).arg(m_color.blue());
        m_valueLabel->setText(value);
    }
    // In the fill style a new colour changes no label, so this request is what brings it to the
    // screen.
    update();
}

}  // namespace tovi
