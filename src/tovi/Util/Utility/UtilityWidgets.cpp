/*
 * Logs printf-style text, sets fonts, backgrounds and text colours on widgets, converts pixmaps
 * and shows the shared error balloon. The colour and tiling calls share one path: take a palette,
 * set one role's brush in its three colour groups, give the palette to the widget and turn on
 * auto-fill. The balloon calls keep no state here: they drive the one process-wide Balloon, so a
 * new tip takes the place of a visible one.
 */
#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/Check.h>
#include <tovi/Util/Utility/Utility.h>

#include <plix/Diagnostics.h>

#include <QApplication>
#include <QBuffer>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <algorithm>
#include <cstdarg>
#include <cstdio>

namespace tovi {

namespace {

constexpr int kDebugTextSize = 4096;
constexpr int kDefaultFontPixelSize = 12;
constexpr int kOpaque = 255;
const wchar_t* const kBalloonTipIcon = L":/images/Announcement/Error/16x16";

// Qt paints a widget from the group that matches its state, so a brush set in one group alone
// would change when the window loses focus or the widget is disabled.
void setBrushInAllGroups(QPalette& palette, QPalette::ColorRole role, const QBrush& brush)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setBrush(group, role, brush);
}

}  // namespace

void Utility::OutputDebugPrintf(const char* format, ...)
{
    char text[kDebugTextSize] = {};
    va_list arguments;
    va_start(arguments, format);
    // The size counts the closing null: a text of 5000 bytes is cut to 4095 and still ends
    // properly.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    plix::Log(text);
}

void Utility::setFont(QWidget* widget)
{
    QFont font;
    font.setPixelSize(kDefaultFontPixelSize);
    widget->setFont(font);
}

void Utility::setBackground(QWidget* widget, const Color& color)
{
    setBackground(widget, QColor(color.red(), color.green(), color.blue(), color.alpha()));
}

void Utility::setBackground(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    // The role is asked of the widget because auto-fill paints with that role, which need not be
    // Window.
    setBrushInAllGroups(palette, widget->backgroundRole(), QBrush(color));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void Utility::setTextColor(QWidget* widget, const QColor& color)
{
    QPalette palette = widget->palette();
    setBrushInAllGroups(palette, QPalette::WindowText, QBrush(color));
    widget->setPalette(palette);
    // The fill uses the brush the copied palette already has for the background, so a colour set
    // earlier by setBackground stays.
    widget->setAutoFillBackground(true);
}

void Utility::setBackgroundRepeat(QWidget* widget, const std::wstring& imagePath, double scale)
{
    TOVI_CHECK(widget, "qtWgt为空", return );
    QPixmap picture(QString::fromStdWString(imagePath));
    // Both sides take the same factor, so a picture of 16 by 16 at 1.5 is tiled at 24 by 24.
    const QSize scaled(qRound(picture.width() * scale), qRound(picture.height() * scale));
    picture = picture.scaled(scaled, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // This does not start from the widget's own palette, so a colour given earlier by setTextColor
    // is lost; set the text colour after this call.
    QPalette palette;
    setBrushInAllGroups(palette, widget->backgroundRole(), QBrush(picture));
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

bool Utility::addApplicationCustomizeFont(const std::wstring& fontFilePath)
{
    // The font database and the application font it joins belong to the application object.
    TOVI_CHECK(
        qobject_cast<QApplication*>(QCoreApplication::instance()), "no QApplication: no font is added", return false);
    const int id = QFontDatabase::addApplicationFont(QString::fromStdWString(fontFilePath));
    if (id == -1)
        return false;
    AppearanceSetting::addFontFamilyId(id);
    return true;
}

void Utility::calculate(const QFont& font, const std::wstring& text, int& width, int& height)
{
    // The text is measured as one line. The height comes from the font alone, so an empty text
    // gives width 0 and still a full line height.
    const QFontMetrics metrics(font);
    width = metrics.horizontalAdvance(QString::fromStdWString(text));
    height = metrics.height();
}

QPixmap Utility::adjustPixmapTransparency(const QPixmap& pixmap, int alpha)
{
    // A colour with an alpha beyond the range is invalid, and filling with it would wipe the picture.
    if (alpha < 0 || alpha > kOpaque) {
        TOVI_WARN("An alpha should be from 0 to 255!");
        alpha = std::clamp(alpha, 0, kOpaque);
    }
    // The copy keeps the picture's pixel ratio, so that one made for a magnified screen is painted
    // over its whole area and shown at its size.
    QPixmap adjusted(pixmap.size());
    adjusted.setDevicePixelRatio(pixmap.devicePixelRatio());
    // A new pixmap's pixels are undefined until filled; the transparent fill also gives it the
    // alpha channel that the steps below need.
    adjusted.fill(Qt::transparent);
    QPainter painter(&adjusted);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(0, 0, pixmap);
    // DestinationIn keeps the colours already painted and multiplies their alpha by that of the
    // fill: a pixel of alpha 200 under an alpha of 128 ends near 100.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    // The painter counts in units of the pixel ratio, while size() counts pixels: a picture of 32
    // by 32 at ratio 2 is covered by 16 by 16.
    painter.fillRect(QRectF(QPointF(0, 0), QSizeF(pixmap.size()) / pixmap.devicePixelRatio()), QColor(0, 0, 0, alpha));
    painter.end();
    return adjusted;
}

std::wstring Utility::convertPixmapToWString(const QPixmap& pixmap)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // For PNG the quality only sets how hard the data is compressed; 0 asks for the smallest file
    // and loses no detail.
    pixmap.save(&buffer, "png", 0);
    return QString::fromLatin1(bytes.toBase64()).toStdWString();
}

QPixmap Utility::convertWStringToPixmap(const std::wstring& text)
{
    QPixmap pixmap;
    // fromBase64 skips characters that are not Base64, so bad text shows up only here, when the
    // bytes fail to load as PNG and the pixmap stays null.
    pixmap.loadFromData(QByteArray::fromBase64(QString::fromStdWString(text).toLatin1()), "png");
    return pixmap;
}

void Utility::showBalloonTip(QWidget* host, const std::wstring& caption)
{
    TOVI_CHECK(host, "host为空!", return );
    Balloon* balloon = Balloon::get();
    // Hiding also puts the balloon's settings back, so it has to come before the setters; after
    // them it would wipe the new caption.
    if (balloon->visible())
        balloon->hide();
    balloon->setPlanet(*host);
    balloon->setCaption(caption);
    balloon->setIcon(kBalloonTipIcon);
    balloon->setShowArrow(true);
    balloon->setShowType(Balloon::Tip);
    balloon->show();
}

void Utility::hideBalloonTip()
{
    Balloon* balloon = Balloon::get();
    if (balloon->visible())
        balloon->hide();
}

}  // namespace tovi
