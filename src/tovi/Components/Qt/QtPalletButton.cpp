/*
 * Builds, styles and measures a push button that plays one of three roles: tab, header button or
 * footer button. The kind is fixed at construction and steers the size, the style sheet and the
 * click target. Whether a tab is an icon or a text tab is not stored but asked of the header each
 * time. refresh rebuilds the pictures a kind needs and, for tabs and footer buttons, ends in
 * setSelected, which composes the look from the theme's colours. Clicks go on to the header or
 * footer widget through pointers that turn null when that row is destroyed.
 */
#include "QtPalletButton.h"

#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Components/HotKeys/HotkeyManager.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtHeader.h>
#include <tovi/Components/Qt/QtPalletFooter.h>
#include <tovi/Util/Utility/Utility.h>

#include <QFontMetrics>
#include <QKeyEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QVariant>

#include <algorithm>

namespace tovi {

namespace {

// Pictures are requested at twice the size they are shown: 48 for a 24 pixel tab icon, 32 for a 16
// pixel header icon.
constexpr int kIconTabLookSize = 48;
constexpr int kHeaderButtonLookSize = 32;
/// The balloon shows below its anchor.
constexpr unsigned char kBalloonBelow = 4;

QString colorOf(ColorCode code)
{
    return QString::fromStdString(Color::fromCode(code).hex(true));
}

QPixmap pictureOf(const Info& info, int size, EIconStatus status)
{
    return QPixmap(QString::fromStdWString(info.icon().get(EIconSize(size), status, true)));
}

// The selected sheet has no hover or pressed rules, so the current button looks the same under the
// pointer.
QString footerSheet(bool selected)
{
    if (selected)
        return QStringLiteral("QPushButton { border-radius:2px;}"
                              "QPushButton{color:%1;}QPushButton{background-color: %2;}"
                              "QPushButton{border:1px solid %3;}")
            .arg(colorOf(ColorCode::TopT2), colorOf(ColorCode::B01), colorOf(ColorCode::B02));
    // %4 is used twice on purpose: hover and pressed share one border colour and differ only in
    // background, %5 and %6.
    return QStringLiteral("QPushButton { border-radius:2px;}"
                          "QPushButton{color:%1;}QPushButton{background-color:%2;}"
                          "QPushButton{border:1px solid %3;}"
                          "QPushButton:hover{border: 1px solid %4;}QPushButton:hover{background-color:%5;}"
                          "QPushButton:pressed{border: 1px solid %4;}QPushButton:pressed{background-color:%6;}")
        .arg(colorOf(ColorCode::Text02), colorOf(ColorCode::Button01), colorOf(ColorCode::Line03),
            colorOf(ColorCode::B01), colorOf(ColorCode::B03), colorOf(ColorCode::B04));
}

QString tabSheet()
{
    return QStringLiteral("QPushButton { background-color:transparent; border:none; padding:0 %1px;}"
                          "QPushButton:hover { color:%2;}")
        .arg(QtPalletButton::kTabPadding)
        .arg(colorOf(ColorCode::Text01));
}

}  // namespace

const QSize QtPalletButton::kTabIconSize(24, 24);
const QSize QtPalletButton::kHeaderButtonIconSize(16, 16);
const QMargins QtPalletButton::kIconTabMargins(9, 9, 9, 9);

QtPalletButton::QtPalletButton(QtHeader* header, const Info& info, EKind kind)
    : QPushButton(header), m_header(header), m_kind(kind), m_info(&info)
{
    nameAndDefaults(info.caption());
    if (isTab()) {
        if (isIconTab()) {
            setContentsMargins(kIconTabMargins);
            // 24 + 9 + 9 makes an icon tab 42 pixels square.
            setFixedSize(kTabIconSize.width() + kIconTabMargins.left() + kIconTabMargins.right(),
                kTabIconSize.height() + kIconTabMargins.top() + kIconTabMargins.bottom());
        } else {
            Utility::setFont(this);
            // Must be set before adjustSize, which asks sizeHint: while m_fullText is empty,
            // isTextTab is false and the tab would not be measured as a text tab.
            m_fullText = QString::fromStdWString(info.caption());
            setText(m_fullText);
            adjustSize();
        }
        refresh();
        connect(this, &QPushButton::clicked, this, &QtPalletButton::onHeaderButtonClicked);
        return;
    }
    // Only a PalletHeader brings button margins; any other header, or none, leaves the
    // default-constructed ones.
    const PalletHeader* palletHeader = header ? dynamic_cast<const PalletHeader*>(&header->header()) : nullptr;
    const Margins margins = palletHeader ? palletHeader->buttonMargins : Margins {};
    setContentsMargins(margins.left, margins.top, margins.right, margins.bottom);
    setFixedSize(kHeaderButtonIconSize.width() + margins.left + margins.right,
        kHeaderButtonIconSize.height() + margins.top + margins.bottom);
    // A mark for the pointer: the keyboard stays with the footer's buttons.
    setFocusPolicy(Qt::NoFocus);
    connect(this, &QPushButton::clicked, this, &QtPalletButton::onHeaderButtonClicked);
    refresh();
}

QtPalletButton::QtPalletButton(QtPalletFooter* footer, const std::wstring& text)
    : QPushButton(footer), m_footer(footer), m_kind(EKind::FooterButton)
{
    nameAndDefaults(text);
    const Margins margins
        = footer && footer->pallet() ? footer->pallet()->footer().buttonMargins : Margins {8, 4, 8, 4};
    setContentsMargins(margins.left, margins.top, margins.right, margins.bottom);
    Utility::setFont(this);
    setText(QString::fromStdWString(text));
    // Measured only after setFont, since the fixed size depends on the font. With margins of 8 at
    // the sides and 4 above and below, a text 40 wide and 16 high gives a button of 56 by 24.
    const QFontMetrics metrics(font());
    setFixedSize(margins.left + metrics.horizontalAdvance(QPushButton::text()) + margins.right,
        margins.top + metrics.height() + margins.bottom);
    setSelected(false);
    connect(this, &QPushButton::clicked, this, &QtPalletButton::onFooterButtonClicked);
}

QtPalletButton::~QtPalletButton() = default;

// Switches off default and autoDefault, because an auto-default button in a QDialog would take
// Return for itself, while the free shell's keyPressEvent means to click the footer's current
// button.
void QtPalletButton::nameAndDefaults(const std::wstring& name)
{
    setObjectName(QStringLiteral("QtPalletButton#") + QString::fromStdWString(name));
    setProperty("default", false);
    setProperty("autoDefault", false);
    setDefault(false);
    setAutoDefault(false);
}

bool QtPalletButton::isIconTab() const
{
    return isTab() && m_header && m_header->header().iconTabs;
}

bool QtPalletButton::isCurrentTab() const
{
    // Asks the header rather than m_selected, so a tab whose header is gone is never current.
    return m_header && m_header->currentQtTab() == this;
}

// Flattens one look of m_icon into an icon that has only that picture. QPushButton chooses the
// icon mode by its own state and does not use Selected, so the wanted look has to be its Normal
// one. m_icon itself keeps all the looks for the next switch.
void QtPalletButton::showIconMode(QIcon::Mode mode)
{
    setIcon(QIcon(m_icon.pixmap(kTabIconSize, mode, QIcon::Off)));
}

void QtPalletButton::refresh()
{
    switch (m_kind) {
    case EKind::HeaderButton:
        // Starts from an empty icon, since addPixmap adds to what is there and pictures of the
        // previous theme would stay.
        m_icon = QIcon();
        m_icon.addPixmap(pictureOf(m_info, kHeaderButtonLookSize, EIconStatus::Normal), QIcon::Normal, QIcon::Off);
        setIconSize(kHeaderButtonIconSize);
        setIcon(m_icon);
        setStyleSheet(QStringLiteral("QPushButton { background-color:transparent; border:none; }"));
        return;
    case EKind::Tab:
        if (isIconTab()) {
            m_icon = QIcon();
            m_icon.addPixmap(pictureOf(m_info, kIconTabLookSize, EIconStatus::Normal), QIcon::Normal, QIcon::Off);
            m_icon.addPixmap(pictureOf(m_info, kIconTabLookSize, EIconStatus::Hovered), QIcon::Active, QIcon::Off);
            m_icon.addPixmap(pictureOf(m_info, kIconTabLookSize, EIconStatus::Selected), QIcon::Selected, QIcon::Off);
            setIconSize(kTabIconSize);
            setStyleSheet(QStringLiteral("QPushButton { background-color:transparent;}"));
        }
        // For an icon tab this is also what puts the rebuilt picture on the button, as nothing
        // above calls setIcon.
        setSelected(isCurrentTab());
        return;
    case EKind::FooterButton:
        // A footer button does not ask its row whether it is current, so a refresh drops the
        // highlight until setSelected(true) is called again.
        setSelected(false);
        return;
    }
}

void QtPalletButton::setSelected(bool selected)
{
    // Kept for setAvailable too, which picks its look by it.
    m_selected = selected;
    if (isIconTab()) {
        showIconMode(selected ? QIcon::Selected : QIcon::Normal);
        return;
    }
    // The appended plain colour rule does not defeat the hover rule in tabSheet, which is more
    // specific: an unselected tab still turns to Text01 under the pointer.
    if (isTab()) {
        // Composed anew each time, so that switching tabs does not grow the sheet.
        setStyleSheet(tabSheet()
            + QStringLiteral("QPushButton { color:%1; }")
                  .arg(colorOf(selected ? ColorCode::Text01 : ColorCode::Text03)));
        return;
    }
    setStyleSheet(footerSheet(selected));
}

void QtPalletButton::setAvailable(bool available)
{
    QString look;
    if (!available)
        look = QStringLiteral("color: rgba(131, 131, 131, 255); background-color:rgba(204, 204, 204, 255); "
                              "border:1px solid rgba(204, 204, 204, 255);");
    else if (m_selected)
        look = QStringLiteral("color: white; background-color: %1; border:1px solid %2;")
                   .arg(colorOf(ColorCode::B01), colorOf(ColorCode::B02));
    else
        look = QStringLiteral("color: black; background-color:%1; border:1px solid %2;")
                   .arg(colorOf(ColorCode::Button02), colorOf(ColorCode::Line03));
    // Replaces the whole sheet, hover and pressed rules included. Availability is not stored, so
    // whichever of setAvailable and setSelected runs last decides the look.
    setStyleSheet(QStringLiteral("QPushButton { border-radius:2px;") + look + QStringLiteral(" }"));
}

void QtPalletButton::keyPressEvent(QKeyEvent* event)
{
    // The hotkeys are asked before the base class, which would otherwise treat a Space that
    // completes a typed hotkey as a press of the tab.
    if (isTab() && HotkeyManager::get()->takeTypedKey(event)) {
        event->accept();
        return;
    }
    QPushButton::keyPressEvent(event);
}

bool QtPalletButton::isTextTab() const
{
    // The caption test also covers an icon tab whose header is gone: it no longer counts as an
    // icon tab, but its m_fullText is empty, so it falls back to plain button sizing.
    return isTab() && !isIconTab() && !m_fullText.isEmpty();
}

QSize QtPalletButton::sizeHint() const
{
    // The whole caption's size, whatever part of it shows now: a shortened caption does not
    // make its row give the tab less room.
    if (!isTextTab())
        return QPushButton::sizeHint();
    // QPushButton measures the text it shows now, so the size is renewed only while that is the
    // whole caption. A tab that needs 80 pixels and is squeezed to 50 goes on reporting 80, and
    // can grow back when the row widens.
    if (text() == m_fullText || !m_fullSize.isValid())
        m_fullSize = QPushButton::sizeHint();
    return m_fullSize;
}

QSize QtPalletButton::minimumSizeHint() const
{
    if (!isTextTab())
        return QPushButton::minimumSizeHint();
    const QSize whole = sizeHint();
    const int ellipsis = fontMetrics().horizontalAdvance(QChar(0x2026));
    // With an ellipsis 10 wide the minimum is 10 + 2 * 6 + 1 = 23, unless the whole caption needs
    // less: a tab of 20 keeps 20.
    return QSize(std::min(whole.width(), ellipsis + 2 * kTabPadding + 1), whole.height());
}

void QtPalletButton::resizeEvent(QResizeEvent* event)
{
    QPushButton::resizeEvent(event);
    if (!isTextTab())
        return;
    // A row narrower than its tabs cuts each caption at its end, with an ellipsis, rather than
    // clipping it at both sides; the whole caption shows as a tooltip then.
    const QString elided = fontMetrics().elidedText(m_fullText, Qt::ElideRight, width() - 2 * kTabPadding);
    // A tab 50 wide leaves 38 for its caption. elidedText returns nothing when not even the
    // ellipsis fits, and the bare ellipsis then keeps the tab from going blank.
    const QString shown = elided.isEmpty() ? QString(QChar(0x2026)) : elided;
    if (shown != text())
        setText(shown);
    setToolTip(shown == m_fullText ? QString() : m_fullText);
}

void QtPalletButton::enterEvent(QEvent* event)
{
    if (isIconTab()) {
        // The current tab keeps its selected picture; the hover look would replace it, and leaving
        // would not bring it back.
        if (!isCurrentTab())
            showIconMode(QIcon::Active);
        if (!m_info.tooltip().empty()) {
            Balloon* balloon = Balloon::get();
            // The balloon is shared, so it is hidden before it gets a new anchor and caption.
            balloon->hide();
            balloon->setPlanet(*this);
            balloon->setCaption(m_info.tooltip());
            balloon->setPlacement(kBalloonBelow);
            balloon->setShowArrow(true);
            balloon->show();
        }
    }
    QPushButton::enterEvent(event);
}

void QtPalletButton::leaveEvent(QEvent* event)
{
    if (isIconTab()) {
        if (!isCurrentTab())
            showIconMode(QIcon::Normal);
        Balloon::get()->hide();
    }
    QPushButton::leaveEvent(event);
}

void QtPalletButton::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so the separator lies on top of it, in the last pixel column: x
    // = 41 for a tab 42 wide.
    QPushButton::paintEvent(event);
    if (!isIconTab())
        return;
    QPainter painter(this);
    QColor line;
    line.setNamedColor(colorOf(ColorCode::Line01));
    painter.setPen(line);
    painter.drawLine(width() - 1, 0, width() - 1, height());
}

// Serves tabs and header buttons alike; the header receives the button itself and can tell them
// apart by its kind.
void QtPalletButton::onHeaderButtonClicked()
{
    if (m_header)
        m_header->click(this);
}

void QtPalletButton::onFooterButtonClicked()
{
    if (m_footer)
        m_footer->onButtonClicked(this);
}

}  // namespace tovi
