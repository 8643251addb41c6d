/*
 * Builds a header row from a Header and keeps its selection, its styles and the line under the
 * current tab in step with it. Both constructors run initialize, which creates the parts, raises
 * the fixed height as they are added and selects the starting tab. A click passes through click to
 * setCurrentQtTab, which moves the mark, stores the index in the header and emits onTabChanged.
 * The labels and the line read the header through their owner, so it must stay valid until the row
 * is gone or detachHeader has replaced it.
 */
#include "QtHeader.h"

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/Check.h>
#include <tovi/Components/Qt/QtPalletButton.h>
#include <tovi/Util/Utility/Utility.h>

#include <QHBoxLayout>
#include <QPainter>

#include <algorithm>

namespace tovi {

namespace {

constexpr int kHeaderIconSide = 16;
constexpr int kUnderlineHeight = 2;

QString colorOf(ColorCode code)
{
    return QString::fromStdString(Color::fromCode(code).hex(true));
}

}  // namespace

QtHeaderLabel::QtHeaderLabel(QtHeader* owner, EKind kind) : QLabel(owner), m_owner(owner), m_kind(kind)
{
    setTextFormat(Qt::PlainText);
    // Styled before the constructor returns, because initialize reads sizeHint right afterwards to
    // set the row's height.
    setStyle();
}

void QtHeaderLabel::setStyle()
{
    TOVI_CHECK(m_owner, "header为空", return );
    const Header& header = m_owner->header();
    switch (m_kind) {
    case EKind::Icon: {
        const Margins& m = header.iconMargins;
        setContentsMargins(m.left, m.top, m.right, m.bottom);
        // Without an icon the call ends here: the margins are already applied and any earlier
        // pixmap stays.
        TOVI_CHECK(header.icon(), "header->icon为空", return );
        QPixmap picture(
            QString::fromStdWString(header.icon()->icon().get(EIconSize::Size16, EIconStatus::Normal, true)));
        if (!picture.isNull())
            setPixmap(picture.scaled(kHeaderIconSide, kHeaderIconSide, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        return;
    }
    case EKind::Caption: {
        Utility::setFont(this);
        setText(QString::fromStdWString(header.caption));
        const Margins& m = header.captionMargins;
        setContentsMargins(m.left, m.top, m.right, m.bottom);
        setStyleSheet(QStringLiteral("QLabel { color:%1; }").arg(QString::fromStdString(header.captionColor().rgba())));
        return;
    }
    }
    TOVI_WARN("The kind of QtHeaderLabel is not valid!");
}

QtHeaderLabelUnderline::QtHeaderLabelUnderline(QtHeader* owner) : QLabel(owner), m_owner(owner)
{
    setFixedHeight(kUnderlineHeight);
    setStyle();
}

void QtHeaderLabelUnderline::setStyle()
{
    // One pixel of border above and one below fill the label's fixed height, so it looks like a
    // solid line.
    setStyleSheet(QStringLiteral("QLabel { border: 1px solid %1 }").arg(colorOf(ColorCode::Text01)));
}

void QtHeaderLabelUnderline::showEvent(QShowEvent* event)
{
    QLabel::showEvent(event);
    follow();
}

void QtHeaderLabelUnderline::follow()
{
    QtPalletButton* tab = m_owner ? m_owner->currentQtTab() : nullptr;
    if (!tab)
        return;
    // With a top margin of 8, a tab 24 high and a bottom margin of 8, the line lands at 8 + 24 +
    // (8 - 2) = 38, the last two pixels of a row 40 high.
    move(tab->x(), tab->y() + tab->height() + (m_owner->header().margins.bottom - kUnderlineHeight));
    setFixedWidth(tab->width());
}

QtHeader::QtHeader(plix::OwnerPtr<Header> header) : m_ownedHeader(std::move(header)), m_header(m_ownedHeader.get())
{
    initialize();
}

QtHeader::QtHeader(Header* header) : m_header(header)
{
    initialize();
}

// Left to QWidget's destructor, the children would go only after m_ownedHeader had been destroyed.
QtHeader::~QtHeader()
{
    // The parts read the header while they go; it goes last.
    delete m_underline;
    m_underline = nullptr;
    for (QtPalletButton* tab : m_tabs)
        delete tab;
    m_tabs.clear();
    m_currentTab = nullptr;
    delete m_captionLabel;
    delete m_iconLabel;
}

void QtHeader::initialize()
{
    setObjectName(QStringLiteral("QtHeader"));
    TOVI_CHECK(m_header, "header为空", return );
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(m_header->spacing);
    const Margins& m = m_header->margins;
    layout->setContentsMargins(m.left, m.top, m.right, m.bottom);
    if (m_header->icon()) {
        m_iconLabel = new QtHeaderLabel(this, QtHeaderLabel::EKind::Icon);
        layout->addWidget(m_iconLabel, 0);
        assignHeight(m_iconLabel->sizeHint().height());
    }
    if (!m_header->caption.empty()) {
        m_captionLabel = new QtHeaderLabel(this, QtHeaderLabel::EKind::Caption);
        layout->addWidget(m_captionLabel, 0);
        assignHeight(m_captionLabel->sizeHint().height());
    }
    if (!m_header->tabs().empty()) {
        for (const plix::OwnerPtr<Info>& info : m_header->tabs()) {
            // An empty entry gets no button and takes no index: with A, empty, B, index 1 means B.
            if (!info)
                continue;
            auto* tab = new QtPalletButton(this, *info, QtPalletButton::EKind::Tab);
            tab->installEventFilter(this);
            m_tabs.push_back(tab);
            layout->addWidget(tab, 0);
        }
        if (!m_tabs.empty()) {
            // An index outside the row falls back to the first tab, and setCurrentQtTab writes
            // that back: with three tabs, 5 becomes 0.
            const int index = m_header->currentTabIndex;
            const bool inRange = index >= 0 && index < int(m_tabs.size());
            setCurrentQtTab(m_tabs[inRange ? std::size_t(index) : 0]);
            assignHeight(m_tabs.back()->height());
        }
    }
    if (m_header->hasStretch)
        layout->addStretch();
    setStyle();
}

// With margins of 4 and 4, a part 16 high fixes the row at 24, one of 20 raises it to 28, and a
// later one of 18 changes nothing.
void QtHeader::assignHeight(int height)
{
    if (height <= m_tallest)
        return;
    m_tallest = height;
    setFixedHeight(m_header->margins.top + m_header->margins.bottom + height);
}

int QtHeader::indexOf(const QtPalletButton* button) const
{
    const auto found = std::find(m_tabs.begin(), m_tabs.end(), button);
    return found == m_tabs.end() ? -1 : int(found - m_tabs.begin());
}

void QtHeader::setCurrentQtTab(QtPalletButton* tab)
{
    if (tab == m_currentTab)
        return;
    if (m_currentTab) {
        m_currentTab->setSelected(false);
        // Hiding matters even when the line reappears at once: show on a visible widget sends no
        // show event, and that event is what moves the line to the new tab.
        if (m_underline)
            m_underline->hide();
    }
    // Set before the line is shown, since follow asks for the current tab.
    m_currentTab = tab;
    if (!tab)
        return;
    if (!m_underline && !m_header->iconTabs)
        m_underline = new QtHeaderLabelUnderline(this);
    tab->setSelected(true);
    if (m_underline)
        m_underline->show();
    const int index = indexOf(tab);
    if (index != m_header->currentTabIndex) {
        // Stored before the signal, so that a slot reading the header finds the new index.
        m_header->currentTabIndex = index;
        Q_EMIT onTabChanged(index);
    }
}

bool QtHeader::eventFilter(QObject* watched, QEvent* event)
{
    // The row lays its tabs out again whenever the header's width changes: the line under the
    // current tab goes where that tab now is.
    const QEvent::Type type = event->type();
    if ((type == QEvent::Move || type == QEvent::Resize) && watched == m_currentTab && m_underline)
        m_underline->follow();
    return QWidget::eventFilter(watched, event);
}

void QtHeader::detachHeader()
{
    if (m_detached)
        return;
    m_detached = true;
    // The parts read the header while they paint and go; an empty one stands in for it.
    m_ownedHeader = plix::makeOwner<Header>();
    // Labels and line call header() at each use, so changing this one pointer redirects them too.
    m_header = m_ownedHeader.get();
}

void QtHeader::click(QtPalletButton* button)
{
    if (m_detached)
        return;
    // A button outside the row must stop here: setCurrentQtTab would mark it as current and store
    // -1.
    if (indexOf(button) >= 0)
        setCurrentQtTab(button);
}

// Restyles the parts that exist; one that was absent when the row was built is not added, and the
// height is not measured again.
void QtHeader::refresh()
{
    setStyle();
    if (m_iconLabel)
        m_iconLabel->setStyle();
    if (m_captionLabel)
        m_captionLabel->setStyle();
    if (m_underline)
        m_underline->setStyle();
    for (QtPalletButton* tab : m_tabs)
        tab->refresh();
}

void QtHeader::setStyle()
{
    // When the flag is off, a background set earlier is left as it is.
    if (m_header->hasBackground)
        Utility::setBackground(this, m_header->backgroundColor());
}

void QtHeader::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    if (!m_header->leftBorder && !m_header->topBorder && !m_header->rightBorder && !m_header->bottomBorder)
        return;
    QPainter painter(this);
    QColor line;
    line.setNamedColor(colorOf(ColorCode::Line01));
    painter.setPen(line);
    // The last pixel is one less than the size: in a row 100 wide the right border is drawn at x =
    // 99.
    const int w = width();
    const int h = height();
    if (m_header->leftBorder)
        painter.drawLine(0, h - 1, 0, 0);
    if (m_header->topBorder)
        painter.drawLine(0, 0, w - 1, 0);
    if (m_header->rightBorder)
        painter.drawLine(w - 1, 0, w - 1, h - 1);
    if (m_header->bottomBorder)
        painter.drawLine(w - 1, h - 1, 0, h - 1);
}

}  // namespace tovi
