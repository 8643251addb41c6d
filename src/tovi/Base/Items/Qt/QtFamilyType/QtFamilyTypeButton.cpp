/*
 * Pushes an item's state into a Qt push button built from labels, and sends clicks back the other
 * way. `refresh` is the way in: it hands info, ability and look changes to `setInfo`, `setIcon`
 * and `setStyle`, which write to a widget only where the value differs. Style sheets take a longer
 * road, through `m_look` to `applySheets`, so `event` has to pass its events on to `m_look`. The
 * labels and the layout exist only if a setting was given at construction, and the methods that
 * use them check for that first.
 */
#include <tovi/Base/Items/Qt/QtFamilyType/QtFamilyTypeButton.h>

#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/PlainToolTip.h>
#include <tovi/Base/Items/Qt/ViewVisibility.h>

#include <QBoxLayout>
#include <QLabel>
#include <QPixmapCache>

namespace tovi {

namespace {

constexpr int kArrowSize = 16;
const wchar_t* const kArrowFolder = L":/images/Arrow/Down";

// A missing colour becomes the word "transparent", so the sheet it is put into still parses.
QString hexOf(const Color* color)
{
    return color ? QString::fromStdString(color->hex(true)) : QStringLiteral("transparent");
}

QString rgbOf(const Color* color)
{
    return color ? QString::fromStdString(color->rgb()) : QStringLiteral("transparent");
}

/// The picture of `path` scaled into `size`, decoded and scaled once per path and size; null when
/// nothing loads.
QPixmap scaledPixmap(const std::wstring& path, const QSize& size)
{
    if (path.empty())
        return QPixmap();
    const QString file = QString::fromStdWString(path);
    // The key holds the size asked for, not the size that results. A 32x16 picture asked for at
    // 16x16 is scaled to 16x8 to keep its shape and is filed under "@16x16".
    const QString key = QStringLiteral("%1@%2x%3").arg(file).arg(size.width()).arg(size.height());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    if (pixmap.load(file))
        pixmap = pixmap.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

// Setting a sheet makes Qt style the widget and its children anew even when the text is the same,
// hence the comparison.
void setSheetIfChanged(QWidget* widget, const QString& sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

// Copies of one cached pixmap share their cache key, so a picture that `scaledPixmap` finds in its
// cache compares equal here and the label is left alone.
void setPixmapIfChanged(QLabel* label, const QPixmap& pixmap)
{
    if (label->pixmap(Qt::ReturnByValue).cacheKey() != pixmap.cacheKey())
        label->setPixmap(pixmap);
}

}  // namespace

QtFamilyTypeButton::QtFamilyTypeButton(FamilyTypeButton* item, QWidget* parent, const ButtonAppearanceSetting* setting,
    EDirection direction, bool withArrow)
    : QtItemWith("tovi::QtFamilyTypeButton::QtFamilyTypeButton", item, parent),
      m_appearanceSetting(setting, item),
      m_direction(direction),
      m_withArrow(withArrow)
{
    if (item)
        item->setQtItem(this);
    setFocusPolicy(Qt::NoFocus);
    setAutoDefault(false);
    initialize();
    // A null caption label means that `initialize` stopped for want of a setting, so there is
    // nothing to fill.
    if (!m_captionLabel)
        return;
    for (EWhatDirty what : {eInfo, eVisibility, eAbility, eSelection, eAppearanceSetting})
        refresh(what);
}

QtFamilyTypeButton::~QtFamilyTypeButton()
{
    disconnect();
    disconnectFromItem();
}

void QtFamilyTypeButton::initialize()
{
    TOVI_CHECK(m_appearanceSetting, "appearanceSetting is nullptr!!!", return );
    // Any value but the two enumerators becomes Horizontal here, before the layout is chosen, so
    // `setStyle` later fixes the arrow along the same axis.
    if (m_direction != Horizontal && m_direction != Vertical)
        TOVI_FAIL(m_direction = Horizontal);
    auto* layout = new QBoxLayout(m_direction == Vertical ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight, this);
    m_iconLabel = new QLabel(this);
    m_captionLabel = new QLabel(this);
    m_captionLabel->setTextFormat(Qt::PlainText);
    // The icon has no stretch and the arrow's 2 is capped by the fixed size `setStyle` gives it,
    // so a shown caption takes the spare room.
    layout->addWidget(m_iconLabel, 0);
    layout->addWidget(m_captionLabel, 1);
    if (m_withArrow) {
        m_arrowLabel = new QLabel(this);
        layout->addWidget(m_arrowLabel, 2);
    }
    for (QLabel* label : {m_iconLabel, m_captionLabel, m_arrowLabel})
        if (label)
            label->setAttribute(Qt::WA_TransparentForMouseEvents);
    const Region padding = m_appearanceSetting->padding();
    layout->setContentsMargins(padding.left, padding.top, padding.right, padding.bottom);
    // Both stay hidden until `setInfo` or `setIcon` has something to show; a hidden label takes no
    // room in the layout.
    m_iconLabel->hide();
    m_captionLabel->hide();
    connect(this, &QAbstractButton::clicked, this, &QtFamilyTypeButton::onClicked);
}

void QtFamilyTypeButton::refresh(EWhatDirty whatDirty)
{
    FamilyTypeButton* button = item();
    TOVI_CHECK(button, "item() is nullptr!!!", return );
    switch (whatDirty) {
    case eInfo:
        setInfo(button->info());
        break;
    case eVisibility:
        followItemVisibility(*this, button->visible());
        break;
    case eAbility:
        // The widget is switched first because `setIcon` picks the picture by `isEnabled()`.
        setEnabled(button->enabled());
        if (const Info* info = button->info())
            setIcon(*info);
        break;
    case eAppearanceSetting:
        // `setInfo` styles too, but returns early without an info; this call styles the button in
        // that case as well.
        setStyle();
        setInfo(button->info());
        break;
    default:
        break;
    }
}

void QtFamilyTypeButton::setInfo(const Info* info)
{
    if (!info || !m_captionLabel)
        return;
    const QString caption = QString::fromStdWString(info->caption());
    m_captionLabel->setVisible(!caption.isEmpty());
    if (m_captionLabel->text() != caption)
        m_captionLabel->setText(caption);
    setStyle();
    // `toolTip()` holds the converted text, so the new tip must be converted before the two are
    // compared.
    const QString tip = plainToolTip(QString::fromStdWString(info->tooltip()));
    if (tip != toolTip())
        setToolTip(tip);
    setIcon(*info);
}

void QtFamilyTypeButton::setIcon(const Info& info)
{
    TOVI_CHECK(m_appearanceSetting, "appearanceSetting is nullptr!!!", return );
    const QSize size(m_appearanceSetting->iconWidthPixel(), m_appearanceSetting->iconHeightPixel());
    // `isEnabled()` also counts the parents: an enabled item inside a disabled window gets the
    // Disabled picture.
    const EIconStatus status = isEnabled() ? EIconStatus::Normal : EIconStatus::Disabled;
    const std::wstring& path = info.icon().get(
        static_cast<unsigned short>(size.width()), static_cast<unsigned short>(size.height()), status, true);
    const QPixmap pixmap = scaledPixmap(path, size);
    m_iconLabel->setVisible(!pixmap.isNull());
    if (!pixmap.isNull())
        setPixmapIfChanged(m_iconLabel, pixmap);
}

void QtFamilyTypeButton::setStyle()
{
    TOVI_CHECK(m_appearanceSetting, "appearanceSetting is nullptr!!!", return );
    TOVI_CHECK(item(), "item() is nullptr!!!", return );
    const ButtonAppearanceSetting& setting = *m_appearanceSetting;
    // -1 leaves the height alone. Both limits are compared because a fixed height sets both: for
    // 24, a minimum of 0 leads to the call, and the next pass finds 24 and 24 and skips it.
    if (setting.height() != -1 && (minimumHeight() != setting.height() || maximumHeight() != setting.height()))
        setFixedHeight(setting.height());
    if (setting.width() != -1 && (minimumWidth() != setting.width() || maximumWidth() != setting.width()))
        setFixedWidth(setting.width());
    m_iconLabel->setAlignment(Qt::AlignCenter);
    QFont font = m_captionLabel->font();
    font.setPixelSize(static_cast<int>(setting.fontSize()));
    if (m_captionLabel->font() != font)
        m_captionLabel->setFont(font);
    if (m_arrowLabel) {
        const Icon arrow(kArrowFolder);
        const std::wstring& path = arrow.get(kArrowSize, kArrowSize, EIconStatus::Normal, true);
        setPixmapIfChanged(m_arrowLabel, scaledPixmap(path, QSize(kArrowSize, kArrowSize)));
        m_arrowLabel->setAlignment(Qt::AlignCenter);
        if (m_direction == Horizontal)
            m_arrowLabel->setFixedWidth(kArrowSize);
        else
            m_arrowLabel->setFixedHeight(kArrowSize);
    }
    // The sheets may be applied later than this call, which is why `applySheets` checks the
    // setting and the item again.
    m_look.request(*this, [this] { applySheets(); });
}

QString QtFamilyTypeButton::captionSheet(const ButtonAppearanceSetting& setting)
{
    static const QString sheet = QStringLiteral("QLabel{color:%1;}QLabel:disabled{color:%2;}");
    return sheet.arg(hexOf(setting.textColor()), hexOf(setting.disabledTextColor()));
}

// The order of the rules matters, since the last of equally specific ones wins. A pressed button
// is usually hovered too, so pressed must follow hover to show; checked comes last and beats both.
QString QtFamilyTypeButton::buttonSheet(const ButtonAppearanceSetting& setting)
{
    // Pressed shows the normal background, checked the hover colour.
    static const QString sheet
        = QStringLiteral("QPushButton{border: 1px solid %1; border-radius: 2px; background-color:%2;}"
                         "QPushButton:hover{background-color:%3;}"
                         "QPushButton:pressed{background-color:%2;}"
                         "QPushButton:checked{background-color:%3;}");
    return sheet.arg(rgbOf(setting.borderColor()), rgbOf(setting.backgroundColor()), rgbOf(setting.hoverColor()));
}

void QtFamilyTypeButton::applySheets()
{
    // The setting belongs to the item's tree: once the item is gone, so may it be.
    if (!m_appearanceSetting || !item())
        return;
    setSheetIfChanged(m_captionLabel, captionSheet(*m_appearanceSetting));
    setSheetIfChanged(this, buttonSheet(*m_appearanceSetting));
}

bool QtFamilyTypeButton::event(QEvent* event)
{
    // This stands before the switch because the tooltip branch returns early, and `m_look` has to
    // see that event too.
    m_look.onEvent(*this, event, [this] { applySheets(); });
    switch (event->type()) {
    case QEvent::ToolTip:
        // The tip is the library's balloon, as on every other button, not Qt's own, also on a
        // button inside a popup such as the colour picker's.
        showBalloon();
        event->accept();
        return true;
    case QEvent::Leave:
    case QEvent::Hide:
        // The balloon is shared, so one that speaks for another widget must stay open.
        if (Balloon::get()->speaksFor(*this))
            Balloon::get()->hide();
        break;
    case QEvent::EnabledChange:
        // Also when a parent is enabled or disabled: the picture follows.
        if (const FamilyTypeButton* button = item())
            if (const Info* info = button->info())
                setIcon(*info);
        break;
    default:
        break;
    }
    return QPushButton::event(event);
}

void QtFamilyTypeButton::showBalloon()
{
    Balloon* balloon = Balloon::get();
    // A further tooltip event while the balloon already speaks for this button changes nothing,
    // which avoids hiding and reopening it.
    if (toolTip().isEmpty() || balloon->speaksFor(*this))
        return;
    balloon->hide();
    balloon->setPlanet(*this);
    balloon->setCaption(toolTip().toStdWString());
    balloon->setShowArrow(true);
    balloon->show();
}

// The push button's own text and icon are empty, so its own hint would ignore the labels. With
// padding 4 left and right, an icon of 16, spacing 6 and a caption of 50, the layout gives a width
// of 80.
QSize QtFamilyTypeButton::sizeHint() const
{
    return layout() ? layout()->totalSizeHint() : QPushButton::sizeHint();
}

QSize QtFamilyTypeButton::minimumSizeHint() const
{
    return layout() ? layout()->totalMinimumSize() : QPushButton::minimumSizeHint();
}

// A click is dropped when the item is gone or has no dispatcher. The dispatcher is called last,
// and no member is used after it returns.
void QtFamilyTypeButton::onClicked()
{
    FamilyTypeButton* button = item();
    if (!button)
        return;
    if (ItemEventDispatcher* dispatcher = button->eventDispatcher())
        dispatcher->onClicked(button);
}

}  // namespace tovi
