#include "QtButtonEx.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/PlainToolTip.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonLabel.h>
#include <tovi/Util/Utility/Utility.h>

#include <QApplication>
#include <QBoxLayout>
#include <QHash>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>

#include <algorithm>
#include <array>
#include <iterator>

namespace tovi {

namespace {

QString hex(const Color* color)
{
    return color ? QString::fromStdString(color->hex(true)) : QStringLiteral("transparent");
}

// Icon statuses in the order the four pictures are read, with the icon mode each is kept under.
struct IconMode {
    EIconStatus status;
    QIcon::Mode mode;
};
constexpr IconMode kIconModes[] = {
    {EIconStatus::Normal, QIcon::Normal},
    {EIconStatus::Hovered, QIcon::Selected},
    {EIconStatus::Selected, QIcon::Active},
    {EIconStatus::Disabled, QIcon::Disabled},
};

using IconPaths = std::array<QString, std::size(kIconModes)>;

// The picture of each icon status in a folder, in the order of `kIconModes`.
IconPaths findIconPaths(const Icon& icon, unsigned short width, unsigned short height, bool dark)
{
    IconPaths paths;
    for (std::size_t index = 0; index < paths.size(); ++index) {
        const EIconStatus status = kIconModes[index].status;
        paths[index] = QString::fromStdWString(
            dark ? icon.getDark(width, height, status, true) : icon.get(width, height, status, true));
    }
    return paths;
}

// Finding a picture composes and tries several names. A compiled-in folder never changes, so its
// pictures are found once for each size and set (plain or dark); a folder on disk is looked in
// every time, since a host may write pictures there later. A folder that lacks a picture is looked
// in again too, and every folder while the check for missing pictures is on, so that a missing
// picture, or one that falls back to another set, is reported as often as before.
IconPaths iconPaths(const Icon& icon, unsigned short width, unsigned short height, bool dark)
{
    const std::wstring& dir = icon.dir();
    if (dir.empty() || dir.front() != L':' || plix::DEBUG_MODE_WantToShowWarningIfIconNotExisted.IsOn())
        return findIconPaths(icon, width, height, dark);
    const bool darkSet = dark || BaseUtil::currentTheme() == ETheme::Dark;
    const QString key = QString::fromStdWString(dir) + QString::number(width) + QLatin1Char('x')
        + QString::number(height) + QLatin1Char(darkSet ? 'd' : 'p');
    static QHash<QString, IconPaths> found;
    const auto known = found.constFind(key);
    if (known != found.cend())
        return *known;
    IconPaths paths = findIconPaths(icon, width, height, dark);
    if (std::none_of(paths.begin(), paths.end(), [](const QString& path) { return path.isEmpty(); }))
        found.insert(key, paths);
    return paths;
}

}  // namespace

QtButtonEx::QtButtonEx(const char* className, ButtonEx* item, const ButtonAppearanceSetting* setting,
    ELayoutStyle layoutStyle, QWidget* parent)
    : QtItemWith<QPushButton, ButtonEx, QWidget*>(className, item, parent),
      m_textLabel(new QtButtonLabel),
      m_iconLabel(new QLabel),
      m_appearanceSetting(setting, item),
      m_layoutStyle(layoutStyle),
      m_builtSetting(setting, item)
{
    if (item)
        item->setQtItem(this);
    setCheckable(true);
    setAutoDefault(false);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_MouseTracking);
    m_textLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_iconLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    QtButtonEx::initialize();
}

QtButtonEx::~QtButtonEx()
{
    disconnect();
    disconnectFromItem();
}

void QtButtonEx::initialize()
{
    TOVI_CHECK(item(), "item() is nullptr!!!", return );
    auto* layout = new QBoxLayout(m_layoutStyle == Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    layout->addWidget(m_iconLabel, 0);
    layout->addWidget(m_textLabel, 1);
    setLayout(layout);
    m_iconLabel->hide();
    m_textLabel->hide();
    connect(this, &QAbstractButton::clicked, this, &QtButtonEx::onClicked);
    connect(this, &QAbstractButton::toggled, this, &QtButtonEx::onToggle);
}

void QtButtonEx::refreshAll()
{
    for (EWhatDirty whatDirty : {eAppearanceSetting, eInfo, eVisibility, eAbility, eSelection})
        refresh(whatDirty);
}

void QtButtonEx::refresh(EWhatDirty whatDirty)
{
    ButtonEx* button = item();
    TOVI_CHECK(button, "item() is nullptr!!!", return );
    m_toggleable = button->toggledInfo() != nullptr;
    switch (whatDirty) {
    case eInfo:
        setInfo(shownInfo());
        break;
    case eVisibility:
        // A view is never shown before it has a parent: a top-level button would be a window.
        if (button->visible() && parentWidget())
            setVisible(true);
        else if (!button->visible())
            setVisible(false);
        break;
    case eAbility:
        setEnabled(button->enabled());
        m_state = !button->enabled() ? Disabled : m_selected ? Selected : Normal;
        updateStateAppearance();
        break;
    case eSelection:
        setSelection(button->isSelected());
        break;
    case eAppearanceSetting:
        // A hidden button laid out once takes a new setting now and lays itself out for it when
        // next shown: a theme switch restyles only what is shown.
        if (m_styled && !isVisible()) {
            chooseSetting();
            m_styleStale = true;
            m_lookStale = true;
        } else {
            setStyle();
        }
        break;
    case eBadgeVisibility:
        update();
        break;
    default:
        break;
    }
}

const Info* QtButtonEx::shownInfo() const
{
    const ButtonEx* button = item();
    if (!button)
        return nullptr;
    if (button->toggledInfo() && button->isToggled())
        return button->toggledInfo();
    return button->info();
}

void QtButtonEx::setInfo(const Info* info)
{
    if (!info)
        return;
    setText(info->caption());
    setToolTip(info->tooltip());
    refreshIcon(info);
    updateStateAppearance();
}

void QtButtonEx::setText(const std::wstring& text)
{
    const ButtonEx* button = item();
    if (!button || !m_appearanceSetting)
        return;
    const bool shown = !text.empty() && button->isTextVisible() && m_appearanceSetting->captionVisible();
    m_textLabel->setVisible(shown);
    if (shown)
        m_textLabel->setText(QString::fromStdWString(text));
}

void QtButtonEx::setToolTip(const std::wstring& text)
{
    const ButtonEx* button = item();
    const QString tip = plainToolTip(button && button->isTooltipVisible() ? QString::fromStdWString(text) : QString());
    if (tip != toolTip())
        QWidget::setToolTip(tip);
}

void QtButtonEx::refreshIcon(const Info* info)
{
    const ButtonEx* button = item();
    if (!info || !button)
        return;
    TOVI_CHECK(m_appearanceSetting, "appearanceSetting is nullptr!!!", return );
    if ((info->iconDir().empty() && button->pixmapStream().empty()) || !button->isIconVisible()) {
        m_iconLabel->hide();
        return;
    }
    m_iconLabel->show();
    // The picture may wait for the next show; its room is taken now, so that sizes hold meanwhile.
    fixSize(m_iconLabel, QSize(m_appearanceSetting->iconWidthPixel(), m_appearanceSetting->iconHeightPixel()));
    if (!lookApplicable())
        return;
    if (!info->iconDir().empty()) {
        m_icon = loadIcon(*info, m_appearanceSetting->iconWidthPixel(), m_appearanceSetting->iconHeightPixel(),
            m_appearanceSetting->onDarkSurface());
    } else {
        const QPixmap pixmap = Utility::convertWStringToPixmap(button->pixmapStream());
        m_icon = QIcon();
        for (const IconMode& mode : kIconModes)
            m_icon.addPixmap(pixmap, mode.mode, QIcon::On);
    }
}

QIcon QtButtonEx::loadIcon(const Info& info, int width, int height, bool dark)
{
    QIcon icon;
    const IconPaths paths
        = iconPaths(info.icon(), static_cast<unsigned short>(width), static_cast<unsigned short>(height), dark);
    for (std::size_t index = 0; index < paths.size(); ++index)
        icon.addPixmap(loadPixmap(paths[index]), kIconModes[index].mode, QIcon::On);
    return icon;
}

QPixmap QtButtonEx::loadPixmap(const QString& key)
{
    if (key.isEmpty())
        return QPixmap();
    QPixmap pixmap;
    if (!QPixmapCache::find(key, &pixmap)) {
        pixmap.load(key);
        QPixmapCache::insert(key, pixmap);
    }
    return pixmap;
}

QPixmap QtButtonEx::statePixmap(const QIcon& icon, QSize size, int disabledAlpha) const
{
    switch (m_state) {
    case Normal:
        return icon.pixmap(size, QIcon::Normal, QIcon::On);
    case Hovered:
    case Pressed:
        return icon.pixmap(size, QIcon::Selected, QIcon::On);
    case Selected:
        return icon.pixmap(size, QIcon::Active, QIcon::On);
    case Disabled: {
        const QPixmap pixmap = icon.pixmap(size, QIcon::Disabled, QIcon::On);
        return disabledAlpha < 255 ? Utility::adjustPixmapTransparency(pixmap, disabledAlpha) : pixmap;
    }
    }
    TOVI_FAIL(return QPixmap());
}

void QtButtonEx::updateIcon()
{
    TOVI_CHECK(m_appearanceSetting, "appearanceSetting is nullptr!!!", return );
    if (!lookApplicable() || m_iconLabel->isHidden())
        return;
    const QSize size(m_appearanceSetting->iconWidthPixel(), m_appearanceSetting->iconHeightPixel());
    applyPixmap(m_iconLabel, statePixmap(m_icon, size, m_appearanceSetting->disabledAlphaValue()));
}

QString QtButtonEx::textStyleSheet() const
{
    if (!m_appearanceSetting)
        return QString();
    const Color* color = nullptr;
    switch (m_state) {
    case Normal:
        color = m_appearanceSetting->textColor();
        break;
    case Hovered:
        color = m_appearanceSetting->hoveredTextColor();
        break;
    case Pressed:
        color = m_appearanceSetting->pressedTextColor();
        break;
    case Selected:
        color = m_appearanceSetting->selectedTextColor();
        break;
    case Disabled:
        color = m_appearanceSetting->disabledTextColor();
        break;
    default:
        TOVI_FAIL(return QString());
    }
    return color ? QStringLiteral("QLabel{color:%1;}").arg(hex(color)) : QString();
}

void QtButtonEx::updateStateAppearance()
{
    // Once the item has gone, so has its setting: the button keeps the look it has.
    if (!item())
        return;
    m_textSheet = textStyleSheet();
    if (lookApplicable())
        applyStyleSheet(m_textLabel, m_textSheet);
    updateIcon();
}

void QtButtonEx::setSelection(bool selected)
{
    const ButtonAppearanceSetting* setting = m_appearanceSetting.get();
    TOVI_CHECK(setting, "setting is null", return );
    if (m_state != Disabled)
        m_state = selected ? Selected : Normal;
    m_selected = selected;
    const QString width = QString::number(setting->borderWidth()) + QStringLiteral("px");
    const QString radius = QString::number(setting->borderRadius());
    static const QString sheet
        = QStringLiteral("QLabel{border: 0px;}QLabel{background-color: transparent;}"
                         "QPushButton,QPushButton:checked{border: %1 solid %2;}"
                         "QPushButton,QPushButton:checked{border-radius:%3px;}"
                         "QPushButton,QPushButton:checked{background-color:%4;}"
                         "QPushButton:hover{border: %1 solid %5;}QPushButton:hover{background-color:%6;}"
                         "QPushButton:pressed{border: %1 solid %7;}QPushButton:pressed{background-color:%8;}"
                         "QPushButton:disabled{border: %1 solid %9;}QPushButton:disabled{background-color:%10;}");
    setButtonSheet(
        sheet
            .arg(width, hex(selected ? setting->selectedBorderColor() : setting->borderColor()), radius,
                hex(selected ? setting->selectedColor() : setting->backgroundColor()),
                hex(setting->hoveredBorderColor()), hex(setting->hoverColor()), hex(setting->pressedBorderColor()),
                hex(setting->pressedColor()), hex(setting->disabledBorderColor()))
            .arg(hex(setting->disabledColor())));
}

void QtButtonEx::setButtonSheet(const QString& sheet)
{
    m_sheet = sheet;
    if (lookApplicable())
        applyStyleSheet(this, m_sheet);
}

void QtButtonEx::chooseSetting()
{
    const ButtonEx* button = item();
    TOVI_CHECK(button, "item() is nullptr!!!", return );
    // The item's own setting while it has one; once it is cleared, the one the view was built with.
    const ButtonAppearanceSetting* own = button->customizeAppearanceSetting();
    m_appearanceSetting = own ? TreeOwned<const ButtonAppearanceSetting>(own, button) : m_builtSetting;
}

void QtButtonEx::setStyle()
{
    ButtonEx* button = item();
    TOVI_CHECK(button, "item() is nullptr!!!", return );
    m_styled = true;
    m_styleStale = false;
    chooseSetting();
    const ButtonAppearanceSetting* setting = m_appearanceSetting.get();
    TOVI_CHECK(setting, "appearanceSetting is nullptr!!!", return );

    setSizePolicy(static_cast<QSizePolicy::Policy>(setting->horizontalSizePolicy()),
        static_cast<QSizePolicy::Policy>(setting->verticalSizePolicy()));
    if (setting->minHeight() != -1)
        setMinimumHeight(setting->minHeight());
    if (setting->minWidth() != -1)
        setMinimumWidth(setting->minWidth());
    if (setting->maxHeight() != -1)
        setMaximumHeight(setting->maxHeight());
    if (setting->maxWidth() != -1)
        setMaximumWidth(setting->maxWidth());
    if (setting->height() != -1)
        setFixedHeight(setting->height());
    if (setting->width() != -1)
        setFixedWidth(setting->width());
    if (button->parentIsA(EItemType::Block) && button->grandparentIsA(EItemType::NameValuePair)) {
        if (const AppearanceSetting* tree = button->appearanceSetting().get()) {
            const Size fixed = tree->nameValuePairsAppearanceSetting().fixedSizeOfButtonInBlock();
            if (fixed.width > 0 && fixed.height > 0)
                setFixedSize(fixed.width, fixed.height);
        }
    }
    m_iconLabel->setAlignment(Qt::AlignCenter);
    if (auto* box = qobject_cast<QBoxLayout*>(layout())) {
        box->setSizeConstraint(static_cast<QLayout::SizeConstraint>(setting->sizeConstraint()));
        const Region padding = setting->padding();
        box->setContentsMargins(padding.left, padding.top, padding.right, padding.bottom);
        box->setSpacing(setting->spacing());
        // A width or height of 1 asks the size constraint for the content's size, which the
        // layout enforces only when it is laid out again; the block measures its buttons first.
        box->invalidate();
        box->activate();
    }
    QFont font;
    font.setPixelSize(static_cast<int>(setting->fontSize()));
    m_textLabel->setFont(font);
    m_textLabel->setMaxTextWidth(setting->maxTextWidth());
    const Info* info = shownInfo();
    m_textLabel->setVisible(info && !info->caption().empty() && button->isTextVisible() && setting->captionVisible());
    m_textLabel->setAlignment(static_cast<Qt::Alignment>(setting->textAliginment()));
    refreshIcon(info);
    refresh(eSelection);
    updateStateAppearance();
}

void QtButtonEx::prepareToShow()
{
    if (!m_lookStale || isHidden())
        return;
    m_preparing = true;
    applyLook();
    m_preparing = false;
}

bool QtButtonEx::lookApplicable()
{
    if (isVisible() || m_preparing)
        return true;
    m_lookStale = true;
    return false;
}

void QtButtonEx::applyStyleSheet(QWidget* widget, const QString& sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

void QtButtonEx::fixSize(QWidget* widget, const QSize& size)
{
    if (widget->minimumSize() != size || widget->maximumSize() != size)
        widget->setFixedSize(size);
}

void QtButtonEx::applyPixmap(QLabel* label, const QPixmap& pixmap)
{
    if (label->pixmap(Qt::ReturnByValue).cacheKey() == pixmap.cacheKey())
        return;
    label->setPixmap(pixmap);
}

void QtButtonEx::applyLook()
{
    // The settings belong to the item's tree: once the item is gone, so may they be.
    if (!m_lookStale || !item())
        return;
    m_lookStale = false;
    if (m_styleStale) {
        setStyle();
        return;
    }
    applyStyleSheet(this, m_sheet);
    refreshIcon(shownInfo());
    updateStateAppearance();
}

void QtButtonEx::showEvent(QShowEvent* event)
{
    applyLook();
    QPushButton::showEvent(event);
}

bool QtButtonEx::event(QEvent* event)
{
    // A balloon shown for this button from its hover report says what the tooltip says: Qt's
    // own tooltip stays away then.
    if (event->type() == QEvent::ToolTip && Balloon::get()->speaksFor(*this)) {
        event->accept();
        return true;
    }
    return QPushButton::event(event);
}

void QtButtonEx::reportHover(bool hovered)
{
    if (hovered == m_hoverReported)
        return;
    m_hoverReported = hovered;
    ButtonEx* button = item();
    if (!button)
        return;
    if (ItemEventDispatcher* dispatcher = button->eventDispatcher())
        dispatcher->onHovered(button, hovered, this);
}

void QtButtonEx::enterEvent(QEvent* event)
{
    if (m_state == Disabled)
        return;
    m_state = Hovered;
    updateStateAppearance();
    QPushButton::enterEvent(event);
    reportHover(true);
}

void QtButtonEx::leaveEvent(QEvent* event)
{
    if (m_state == Disabled)
        return;
    m_state = m_selected ? Selected : Normal;
    updateStateAppearance();
    QPushButton::leaveEvent(event);
    reportHover(false);
}

void QtButtonEx::mousePressEvent(QMouseEvent* event)
{
    if (m_state == Disabled)
        return;
    if (event->button() == Qt::LeftButton) {
        m_pressed = true;
        m_state = Pressed;
        updateStateAppearance();
    }
    QPushButton::mousePressEvent(event);
}

void QtButtonEx::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_state == Disabled)
        return;
    if (m_pressed && rect().contains(event->pos())) {
        m_pressed = false;
        m_state = Hovered;
        if (!m_toggleable)
            updateStateAppearance();
    }
    // The click may retire this button: nothing of it is used afterwards, unless it lives.
    const QPointer<QtButtonEx> alive(this);
    QPushButton::mouseReleaseEvent(event);
    // A popup that the click opened holds the pointer from now on, and the button hears of no
    // leave: it would show hovered after the popup closed elsewhere. The next enter shows it so again.
    if (alive && QApplication::activePopupWidget() && underMouse()) {
        // The sheets' hover follows this attribute, which only a leave would clear.
        setAttribute(Qt::WA_UnderMouse, false);
        update();
        if (m_state == Hovered) {
            m_state = m_selected ? Selected : Normal;
            updateStateAppearance();
        }
        reportHover(false);
    }
}

void QtButtonEx::changeEvent(QEvent* event)
{
    // Only the button's own switch reaches the item: a disabled parent or owner must not leave
    // its buttons disabled for good once it is enabled again.
    if (event->type() == QEvent::EnabledChange) {
        if (ButtonEx* button = item())
            button->setEnabled(!testAttribute(Qt::WA_ForceDisabled));
    }
    QPushButton::changeEvent(event);
}

void QtButtonEx::paintEvent(QPaintEvent* event)
{
    QPushButton::paintEvent(event);
    const ButtonEx* button = item();
    if (!button || !button->isBadgeVisible())
        return;
    QPainter painter(this);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 255, 0, 255));
    const QPointF corners[] = {{0, 0}, {8, 0}, {0, 8}};
    painter.drawPolygon(corners, 3);
}

void QtButtonEx::onToggle()
{
    if (ButtonEx* button = item())
        button->toggle();
}

void QtButtonEx::onClicked()
{
    ButtonEx* button = item();
    if (!button)
        return;
    if (ItemEventDispatcher* dispatcher = button->eventDispatcher())
        dispatcher->onClicked(button);
}

QSize QtButtonEx::sizeHint() const
{
    return layout() ? layout()->totalSizeHint() : QPushButton::sizeHint();
}

QSize QtButtonEx::minimumSizeHint() const
{
    return layout() ? layout()->totalMinimumSize() : QPushButton::minimumSizeHint();
}

bool QtButtonEx::ShouldIgnoreRecord() const
{
    const QVariant type = property("JournalShouldIgnoreEventType");
    bool valid = false;
    const int eventType = type.toInt(&valid);
    if (type.isValid() && valid && eventType != 0 && item())
        return !item()->isRecordUI();
    return true;
}

}  // namespace tovi
