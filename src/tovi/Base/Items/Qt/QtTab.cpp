/*
 * Shows one tab as an icon, a caption and a close button, in an idle or a highlighted look.
 * Changes of hover, selection or appearance end in showState, which asks m_look to run applyState;
 * that rebuilds the cached sheets if they are outdated, picks one and refreshes the caption and
 * the close button. The three parts keep no tab state of their own but ask the tab whether it is
 * highlighted or workable. Hover changes also go to the item's event dispatcher, and a click on
 * the close button ends in the onCloseTab signal.
 */
#include <tovi/Base/Items/Qt/QtTab.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/PlainToolTip.h>

#include <QHBoxLayout>
#include <QPainter>
#include <QPointer>
#include <QStyleOption>

namespace tovi {

namespace {

const char* const kIgnoreProperty = "JournalShouldIgnoreEventType";

QString rgba(const plix::OwnerPtr<Color>& color)
{
    return color ? QString::fromStdString(color->rgba()) : QString();
}

/// The 32-pixel picture of `info` at `size` pixels; none without `info`.
QPixmap tabPicture(const Info* info, int size)
{
    if (!info)
        return {};
    const QString path = QString::fromStdWString(info->icon().get(EIconSize::Size32, EIconStatus::Normal, true));
    if (path.isEmpty())
        return {};
    // The aspect ratio is kept, so a 32 by 16 picture at size 16 becomes 16 by 8, not a square.
    return QPixmap(path).scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Without a setting the icon and the close button both fall back to 16 pixels.
int iconSizeOf(const ViewTabbarAppearanceSetting* setting)
{
    return setting ? int(setting->iconSize) : 16;
}

}  // namespace

QtTabIcon::QtTabIcon(QtTab* tab, QWidget* parent) : QtTabElement<QLabel>(tab, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("tab_icon"));
    const int size = iconSizeOf(tab->setting());
    setFixedSize(size, size);
}

void QtTabIcon::setStyle()
{
    TOVI_CHECK(m_qtTab, "m_qtTab为空", return );
    const Tab* tab = m_qtTab->item();
    // The item's button 0 supplies the tab's icon; button 1 supplies the close button's picture.
    const QPixmap picture = tabPicture(tab ? tab->button(0) : nullptr, iconSizeOf(m_qtTab->setting()));
    // A cache key identifies shared pixel data, not equal content: two null pictures match, while
    // a newly scaled one counts as new and is set.
    if (picture.cacheKey() != pixmap(Qt::ReturnByValue).cacheKey())
        setPixmap(picture);
}

bool QtTabIcon::shouldIgnoreRecord() const
{
    property(kIgnoreProperty);
    return true;
}

QtTabCaption::QtTabCaption(QtTab* tab, QWidget* parent) : QtTabElement<QLabel>(tab, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    setObjectName(QStringLiteral("tab_caption"));
    // Document names are shown as they are, never as markup.
    setTextFormat(Qt::PlainText);
    if (const Tab* item = tab->item())
        setText(QString::fromStdWString(item->caption()));
    QFont font = this->font();
    font.setPixelSize(tab->fontSize());
    setFont(font);
}

// Only prepares the three sheets; refreshStyle puts one of them on the label. All the checks come
// before the first assignment, so a missing colour keeps the earlier set whole.
void QtTabCaption::setStyle()
{
    TOVI_CHECK(m_qtTab, "m_qtTab为空", return );
    const ViewTabbarAppearanceSetting* setting = m_qtTab->setting();
    TOVI_CHECK(setting && setting->captionColor, "tabTextIdleColor为空", return );
    TOVI_CHECK(setting->selectedCaptionColor, "tabTextHoveredColor为空", return );
    TOVI_CHECK(setting->unworkableCaptionColor, "tabTextUnworkableColor为空", return );
    m_idleSheet = QStringLiteral("color:") + rgba(setting->captionColor);
    m_hoveredSheet = QStringLiteral("color:") + rgba(setting->selectedCaptionColor);
    m_unworkableSheet = QStringLiteral("color:") + rgba(setting->unworkableCaptionColor);
}

void QtTabCaption::refreshStyle()
{
    if (!m_qtTab)
        return;
    // An unworkable tab bar wins over the highlight: a selected or hovered tab in it still shows
    // the unworkable colour.
    const QString& sheet
        = !m_qtTab->isWorkable() ? m_unworkableSheet : (m_qtTab->isHighlighted() ? m_hoveredSheet : m_idleSheet);
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

bool QtTabCaption::shouldIgnoreRecord() const
{
    property(kIgnoreProperty);
    return true;
}

QtTabCloseButton::QtTabCloseButton(QtTab* tab, QWidget* parent) : QtTabElement<QPushButton>(tab, parent)
{
    setFocusPolicy(Qt::NoFocus);
    setObjectName(QStringLiteral("tab_close_button"));
    // The button draws itself; no frame of the platform's style.
    QPushButton::setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
    const ViewTabbarAppearanceSetting* setting = tab->setting();
    const int inset = setting ? setting->closeButtonPadding : 2;
    // The padding counts on both sides: without a setting, 16 + 2 * 2 gives a button of 20 pixels.
    // The icon is drawn at the offset (2, 2) and so sits in the middle.
    const int size = iconSizeOf(setting) + 2 * inset;
    setFixedSize(size, size);
    m_iconOffset = QPoint(inset, inset);
    raise();
}

// Caches the colours and the picture for paintEvent and asks for no repaint itself; applyState
// does that. A colour missing from the setting keeps its earlier value.
void QtTabCloseButton::setStyle()
{
    TOVI_CHECK(m_qtTab, "m_qtTab为空", return );
    if (const ViewTabbarAppearanceSetting* setting = m_qtTab->setting()) {
        if (setting->tabColor)
            m_idleColor = QColor(setting->tabColor->red(), setting->tabColor->green(), setting->tabColor->blue(),
                setting->tabColor->alpha());
        if (setting->selectedTabColor)
            m_hoveredColor = QColor(setting->selectedTabColor->red(), setting->selectedTabColor->green(),
                setting->selectedTabColor->blue(), setting->selectedTabColor->alpha());
    }
    const Tab* tab = m_qtTab->item();
    m_pixmap = tabPicture(tab ? tab->button(1) : nullptr, iconSizeOf(m_qtTab->setting()));
}

bool QtTabCloseButton::shouldIgnoreRecord() const
{
    property(kIgnoreProperty);
    return true;
}

void QtTabCloseButton::enterEvent(QEvent* event)
{
    // This is the pointer over the button alone; the tab keeps its own hover flag for its whole
    // area.
    m_hovered = true;
    update();
    QPushButton::enterEvent(event);
}

void QtTabCloseButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QPushButton::leaveEvent(event);
}

void QtTabCloseButton::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    // In an unworkable tab bar the button stays in place but draws neither background nor picture.
    if (!m_qtTab || !m_qtTab->isWorkable())
        return;
    const bool highlighted = m_qtTab->isHighlighted();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // At rest the button takes the colour of the tab behind it, idle or highlighted, and so blends
    // in. Under the pointer in a highlighted tab it takes the idle colour instead and stands out.
    painter.setBrush(!highlighted || m_hovered ? m_idleColor : m_hoveredColor);
    // With RelativeSize the 25 is a percentage, so the rounding grows with the button.
    painter.drawRoundedRect(rect(), 25, 25, Qt::RelativeSize);
    // The cross appears only in a selected or hovered tab; elsewhere the button is a plain patch
    // in the idle colour.
    if (highlighted && !m_pixmap.isNull())
        painter.drawPixmap(m_iconOffset, m_pixmap);
}

QtTab::QtTab(Tab* item, QWidget* parent) : QtItemWith<QWidget, Tab, QWidget*>("tovi::QtTab::QtTab", item, parent)
{
    // A null item ends construction before the parts exist, which is why later methods test the
    // part pointers.
    TOVI_CHECK(item, "tab为空", return );
    item->setQtItem(this);
    setObjectName(QStringLiteral("QtTab"));
    setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Minimum);
    setMaximumSize(320, QWIDGETSIZE_MAX);
    auto* layout = new QHBoxLayout(this);
    if (const ViewTabbarAppearanceSetting* look = setting()) {
        layout->setContentsMargins(look->contentsMargins.left, look->contentsMargins.top, look->contentsMargins.right,
            look->contentsMargins.bottom);
        layout->setSpacing(look->spacing);
    }
    // The parts read the setting, the font size and the caption from this tab in their
    // constructors, so the tab must already be linked to its item.
    m_icon = new QtTabIcon(this, this);
    m_caption = new QtTabCaption(this, this);
    m_closeButton = new QtTabCloseButton(this, this);
    for (QWidget* part :
        {static_cast<QWidget*>(m_icon), static_cast<QWidget*>(m_caption), static_cast<QWidget*>(m_closeButton)})
        layout->addWidget(part, 0, Qt::AlignLeft);
    connect(m_closeButton, SIGNAL(clicked()), this, SLOT(onCloseButtonClicked()));
    // The first style request comes after the parts are made, because rebuildLook prepares their
    // looks along with the tab's.
    setStyle();
    refreshToolTip();
}

const ViewTabbarAppearanceSetting* QtTab::setting() const
{
    const Tab* tab = item();
    if (!tab || !tab->appearanceSetting())
        return nullptr;
    return &static_cast<const AppearanceSetting&>(*tab->appearanceSetting()).viewtabbarAppearanceSetting();
}

int QtTab::fontSize() const
{
    const Tab* tab = item();
    // Without an item or appearance the application-wide font size is used, so the caption still
    // gets a size.
    return tab && tab->appearanceSetting() ? tab->appearanceSetting()->fontSize() : AppearanceSetting::s_fontSize;
}

bool QtTab::isHighlighted() const
{
    const Tab* tab = item();
    return tab && (tab->selected() || m_hovered);
}

// A tab whose parent is not a TabBar counts as unworkable, as does a widget whose item is gone.
bool QtTab::isWorkable() const
{
    const Tab* tab = item();
    const auto* bar = tab ? itemCast<TabBar>(tab->parent()) : nullptr;
    return bar && bar->workable();
}

void QtTab::setCaption(const QString& caption)
{
    if (m_caption)
        m_caption->setText(caption);
    update();
}

void QtTab::refreshToolTip()
{
    const Tab* tab = item();
    if (!tab)
        return;
    const QString tip = plainToolTip(QString::fromStdWString(tab->toolTip()));
    // Qt sends a tooltip-change event on each setToolTip call, so equal text is skipped.
    if (tip != toolTip())
        setToolTip(tip);
}

void QtTab::setStyle()
{
    // Only marks the look as outdated. The rebuilding waits for applyState, so several appearance
    // changes before it runs cost one rebuild.
    m_lookOutdated = true;
    showState();
}

void QtTab::rebuildLook()
{
    m_lookOutdated = false;
    const ViewTabbarAppearanceSetting* look = setting();
    const QString idle = look ? rgba(look->tabColor) : QString();
    const QString highlighted = look ? rgba(look->selectedTabColor) : QString();
    const QString border = look ? rgba(look->tabBorderColor) : QString();
    // A tooltip takes the style sheet of the widget it belongs to, so its rule travels with both
    // tab sheets. Each arg call fills the lowest markers left: the family, the size, then the
    // border and background together.
    const QString toolTip
        = QStringLiteral("QToolTip{font-family:%1; font-size:%2;  border: 1px solid %3;background-color:%4;}")
              .arg(QString::fromStdWString(AppearanceSetting::s_fontFamily))
              .arg(AppearanceSetting::s_fontSize)
              .arg(border, highlighted);
    // The selector matches the object name set in the constructor; a different name would lose the
    // background. It also keeps this rule off the child widgets.
    const QString tab = QStringLiteral("QWidget#QtTab{background-color:%1;border-left:1px solid %2;}\n");
    // Index 0 is the idle sheet and index 1 the highlighted one; applyState picks by the same
    // numbers.
    m_styleSheets[0] = tab.arg(idle, border) + toolTip;
    m_styleSheets[1] = tab.arg(highlighted, border) + toolTip;
    for (QtTabElement<QLabel>* part :
        {static_cast<QtTabElement<QLabel>*>(m_caption), static_cast<QtTabElement<QLabel>*>(m_icon)})
        if (part)
            part->setStyle();
    if (m_closeButton)
        m_closeButton->setStyle();
}

void QtTab::showState()
{
    m_look.request(*this, [this] { applyState(); });
}

bool QtTab::event(QEvent* event)
{
    m_look.onEvent(*this, event, [this] { applyState(); });
    // A balloon shown for this tab from its hover report says what the tooltip says: Qt's own
    // tooltip stays away then.
    if (event->type() == QEvent::ToolTip && Balloon::get()->speaksFor(*this)) {
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

void QtTab::applyState()
{
    // The request may run after the item is gone; nothing is restyled then.
    if (!item())
        return;
    // The rebuild must come before a sheet is picked, or the tab would show the old colours until
    // the next change.
    if (m_lookOutdated)
        rebuildLook();
    const QString& sheet = m_styleSheets[isHighlighted() ? 1 : 0];
    if (sheet != styleSheet())
        setStyleSheet(sheet);
    // The caption is refreshed even when the tab's own sheet stays the same, because its colour
    // also depends on whether the bar is workable.
    if (m_caption)
        m_caption->refreshStyle();
    // The close button paints itself from the tab's state, so a repaint is all it needs.
    if (m_closeButton)
        m_closeButton->update();
}

void QtTab::refreshStyle()
{
    showState();
}

void QtTab::refresh(QtItem::EWhatDirty whatDirty)
{
    // A selection change only picks between the two cached sheets; an appearance change has them
    // built again.
    switch (whatDirty) {
    case QtItem::eSelection:
        showState();
        break;
    case QtItem::eAppearanceSetting:
        setStyle();
        break;
    default:
        break;
    }
}

void QtTab::enterEvent(QEvent* event)
{
    // The flag is kept in an unworkable bar too, and the dispatcher still hears of the hover; only
    // the change of look is skipped.
    m_hovered = true;
    if (isWorkable())
        showState();
    if (Tab* tab = item(); tab && tab->eventDispatcher())
        tab->eventDispatcher()->onHovered(tab, true, this);
    QWidget::enterEvent(event);
}

void QtTab::leaveEvent(QEvent* event)
{
    m_hovered = false;
    if (isWorkable())
        showState();
    if (Tab* tab = item(); tab && tab->eventDispatcher())
        tab->eventDispatcher()->onHovered(tab, false, this);
    QWidget::leaveEvent(event);
}

// A plain QWidget subclass does not draw a style sheet's background and border by itself. This
// call draws them; without it the sheets picked in applyState would not show on the tab.
void QtTab::paintEvent(QPaintEvent* /*event*/)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

void QtTab::onCloseButtonClicked()
{
    // The hover is reported as ended before the close is announced. The dispatcher's handler may
    // delete this widget, so the signal goes out only if the guard still holds, with the item read
    // afresh.
    QPointer<QtTab> self(this);
    Tab* tab = item();
    if (tab && tab->eventDispatcher())
        tab->eventDispatcher()->onHovered(tab, false, this);
    if (self)
        emit onCloseTab(self->item());
}

}  // namespace tovi
