/*
 * Builds the row of a notice card (front picture, text or progress bar, optional close picture)
 * and places and fades the window it sits in. The constructor builds the row, hands the widget to
 * the bulletin's pallet and positions that pallet. A change of type or theme rebuilds the row
 * through buildCentralWidget, which reads the content from the bulletin again. Fades act on the
 * pallet's window, one at a time, through m_fade.
 */
#include "QtBulletin.h"

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/TrashBin/QtDeferredDelete.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/Window/QtWorkBenchWindow.h>
#include <tovi/Components/WorkBench.h>

#include <QApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPropertyAnimation>

namespace tovi {

namespace {

constexpr int kIconSide = 16;
constexpr int kTextPixelSize = 12;
const wchar_t* const kCloseIconDir = L":images/Announcement/Close";

QString colorOf(ColorCode code)
{
    return QString::fromStdString(Color::fromCode(code).hex(true));
}

QWidget* referenceWindow()
{
    // Prefers the work bench window; without one, the first top-level widget stands in, and the
    // result is null when there is none. Both callers check for that.
    if (WorkBench::exists())
        if (QWidget* window = WorkBench::get()->qtWorkBenchWindow())
            return window;
    const QWidgetList windows = QApplication::topLevelWidgets();
    return windows.isEmpty() ? nullptr : windows.first();
}

QLabel* iconLabel(QWidget* parent, const Info& info)
{
    auto* label = new QLabel(parent);
    const QPixmap picture(QString::fromStdWString(info.icon().get(EIconSize::Size16, EIconStatus::Normal, true)));
    // A picture that fails to load leaves an empty label, so the row keeps its first place filled.
    // Scaling keeps the proportions: 32 x 16 becomes 16 x 8.
    if (!picture.isNull())
        label->setPixmap(picture.scaled(kIconSide, kIconSide, Qt::KeepAspectRatio, Qt::SmoothTransformation));
    return label;
}

}  // namespace

QtBulletin::QtBulletin(QWidget* canvas, Bulletin* bulletin, BulletinType type)
    : m_canvas(canvas), m_bulletin(bulletin), m_type(type), m_frontIcon(L"", L"", bulletin->frontIconDir())
{
    // The row is built before the pallet gets the widget, and position() comes last because it
    // copies the finished width and height to the pallet.
    build(type);
    Pallet* pallet = m_bulletin->pallet();
    pallet->setQtContent(this, true);
    pallet->setWantBorder(false);
    position();
}

QtBulletin::~QtBulletin()
{
    stopFading();
}

void QtBulletin::build(BulletinType type)
{
    setFixedHeight(kHeight);
    auto* layout = new QHBoxLayout(this);
    layout->setSpacing(kSpacing);
    layout->setContentsMargins(kMargin, kMargin, kMargin, kMargin);
    buildCentralWidget(type);
    applyCardColors();
}

void QtBulletin::applyCardColors()
{
    const QString panel = colorOf(ColorCode::Panel01);
    // The rule also reaches the child widgets, so the labels share the panel colour; the text
    // label and progress bar add sheets of their own.
    setStyleSheet(QStringLiteral("QWidget{background-color: %1; border:1px solid %1;}").arg(panel));
}

void QtBulletin::restyle()
{
    // The central control and both pictures are made anew from the current palette.
    buildCentralWidget(m_type);
    applyCardColors();
}

void QtBulletin::buildCentralWidget(BulletinType type)
{
    TOVI_CHECK(!(m_progressBar && m_textLabel), "only one control should exist", return );
    auto* row = static_cast<QHBoxLayout*>(layout());
    // Deleting a label also takes it out of the layout. On the first build both pointers are null
    // and nothing happens.
    delete m_frontLabel;
    delete m_closeLabel;
    // Cleared because the close picture is made again only if the bulletin has a close button;
    // eventFilter and closeMark() would otherwise use a dead pointer.
    m_closeLabel = nullptr;
    m_frontLabel = iconLabel(this, m_frontIcon);
    row->insertWidget(0, m_frontLabel, 0, Qt::AlignLeft);
    // Whatever followed the central control (a stretch) goes with it.
    while (row->count() > 1) {
        // takeAt gives the item to the caller, so it is deleted below. That does not delete the
        // widget, which is detached and left to deferred deletion.
        QLayoutItem* item = row->takeAt(1);
        if (QWidget* widget = item->widget()) {
            widget->setParent(nullptr);
            deleteQtObjectLater(widget);
        }
        delete item;
    }
    // Both are reset before one is built, which keeps the rule checked at the top: a card has a
    // text label or a progress bar, never both.
    m_textLabel = nullptr;
    m_progressBar = nullptr;
    if (type == BulletinType::Progress) {
        buildProgressBar();
        row->addWidget(m_progressBar, 0, Qt::AlignCenter);
    } else {
        buildTextLabel();
        row->addWidget(m_textLabel, 0, Qt::AlignLeft);
        row->addStretch();
    }
    if (m_bulletin && m_bulletin->hasCloseButton()) {
        m_closeLabel = iconLabel(this, Info(L"", L"", kCloseIconDir));
        m_closeLabel->setCursor(Qt::PointingHandCursor);
        m_closeLabel->installEventFilter(this);
        row->addWidget(m_closeLabel, 0, Qt::AlignRight);
    }
    adjustSize();
}

QString QtBulletin::elided(const std::wstring& text) const
{
    QString plain = QString::fromStdWString(text);
    const QWidget* reference = referenceWindow();
    if (!reference || !m_textLabel)
        return plain;
    // The room the main window leaves beside the margins and both icons.
    const int room = reference->width() - 2 * kMargin - 2 * (kIconSide + kSpacing);
    // A window 1000 wide leaves 1000 - 32 - 48 = 920 pixels for the text. When no room is left the
    // text stays whole.
    return room > 0 ? QFontMetrics(m_textLabel->font()).elidedText(plain, Qt::ElideRight, room) : plain;
}

void QtBulletin::buildTextLabel()
{
    m_textLabel = new QLabel(this);
    // Markup in a notice is shown as typed, not interpreted.
    m_textLabel->setTextFormat(Qt::PlainText);
    m_textLabel->setAlignment(Qt::AlignLeft);
    QFont font = m_textLabel->font();
    font.setPixelSize(kTextPixelSize);
    // The font must be set before elided() runs, because the text is measured with the label's own
    // font.
    m_textLabel->setFont(font);
    m_textLabel->setText(elided(m_bulletin->text()));
    m_textLabel->setStyleSheet(QStringLiteral("QLabel{color:%1;}").arg(colorOf(ColorCode::Text01)));
}

void QtBulletin::buildProgressBar()
{
    m_progressBar = new QProgressBar(this);
    m_progressBar->setFixedSize(200, 14);
    // The range comes before the value, since QProgressBar ignores a value outside its current
    // range.
    m_progressBar->setRange(int(m_bulletin->minimum()), int(m_bulletin->maximum()));
    m_progressBar->setValue(int(m_bulletin->value()));
    m_progressBar->setStyleSheet(
        QStringLiteral("QProgressBar{background-color:%1; border:1px solid %1; border-radius: 4px; "
                       "text-align:center; font-size:10px}QProgressBar{color:%2;}"
                       "QProgressBar::chunk{background-color:%3; border:1px solid %3; border-radius: 4px;}")
            .arg(colorOf(ColorCode::Panel03), colorOf(ColorCode::Text01), colorOf(ColorCode::B01)));
}

void QtBulletin::switchType(BulletinType type)
{
    if (type == m_type)
        return;
    m_type = type;
    buildCentralWidget(type);
}

void QtBulletin::setText(const std::wstring& text)
{
    // A progress card ignores the text. The label alone is changed here; a later rebuild takes the
    // text from the bulletin.
    if (m_textLabel)
        m_textLabel->setText(elided(text));
}

void QtBulletin::setFrontIcon(const Info& info)
{
    // The picture on screen changes at the next rebuild of the row, by restyle() or switchType().
    m_frontIcon = Info(&info);
}

void QtBulletin::position()
{
    QWidget* reference = referenceWindow();
    if (!reference)
        return;
    const QRect r = reference->geometry();
    // A card 300 wide on a window 1000 wide starts 350 from its left edge. Without a canvas the
    // card's top lies at half the window's height.
    QPoint point = reference->mapToGlobal(QPoint((r.width() - width()) / 2, r.height() / 2));
    if (m_canvas) {
        QPoint local = m_canvas->mapFromGlobal(point);
        local.setY(kCanvasOffset);
        // Just the height is taken from the canvas, so the card stays centred on the main window.
        // m_canvas turns null when the canvas is deleted.
        point.setY(m_canvas->mapToGlobal(local).y());
    }
    Pallet* pallet = m_bulletin->pallet();
    pallet->setX(point.x());
    pallet->setY(point.y());
    pallet->setWidth(width());
    pallet->setHeight(height());
}

void QtBulletin::show()
{
    m_bulletin->pallet()->show(false);
}

QPropertyAnimation* QtBulletin::fade(unsigned int duration, qreal from, qreal to)
{
    // Any earlier fade is ended first, so two animations never drive the same opacity. The caller
    // starts the one returned; null means there is no window to fade.
    stopFading();
    QWidget* window = m_bulletin->pallet()->qtWidget();
    if (!window)
        return nullptr;
    m_fade = new QPropertyAnimation(window, "windowOpacity", this);
    m_fade->setDuration(int(duration));
    m_fade->setStartValue(from);
    m_fade->setEndValue(to);
    return m_fade;
}

void QtBulletin::fadeIn(unsigned int duration)
{
    m_bulletin->pallet()->show(false);
    if (QPropertyAnimation* animation = fade(duration, 0.0, 1.0))
        animation->start();
}

void QtBulletin::fadeOut(unsigned int duration, std::function<void()> done)
{
    QPropertyAnimation* animation = fade(duration, 1.0, 0.0);
    if (!animation) {
        // With no window `done` runs at once, before fadeOut returns. It must not be empty, since
        // calling an empty std::function throws.
        done();
        return;
    }
    connect(animation, &QPropertyAnimation::finished, this, std::move(done));
    animation->start();
}

void QtBulletin::stopFading()
{
    QPropertyAnimation* animation = m_fade;
    m_fade = nullptr;
    if (!animation)
        return;
    // The handlers are cut before the stop, so the `done` of an abandoned fade cannot run.
    // Deletion is deferred because this may be reached from the animation's own finished signal.
    animation->disconnect();
    animation->stop();
    animation->deleteLater();
}

bool QtBulletin::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_closeLabel && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        // After forgetBulletin() the pointer is null, and the click is swallowed without effect.
        if (Bulletin* bulletin = m_bulletin)
            bulletin->closeByUser();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

}  // namespace tovi
