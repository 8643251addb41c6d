/*
 * Builds the bar and its percentage label from the item's range, value and appearance, and copies
 * later value changes to both. Colours and corner radius take another path: a request to m_look
 * leads to applyLook, which composes the sheets from the bar's current height and sets those that
 * differ. After that, a resize of the bar, caught by the event filter, runs applyLook again.
 */
#include <tovi/Base/Items/Qt/QtProgressBar.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Block.h>

#include <QBoxLayout>
#include <QEvent>
#include <QLabel>
#include <QProgressBar>

namespace tovi {

namespace {

constexpr int kLabelSpacing = 10;
constexpr int kBorderWidth = 1;

QString hexOf(ColorCode code)
{
    return QString::fromStdString(Color::fromCode(code, false).hex(true));
}

// Qt polishes a widget again on each setStyleSheet call, even with equal text. The comparison
// matters here because applyLook runs on each resize of the bar, and many of those leave the
// radius as it was.
void setStyleSheetIfChanged(QWidget* widget, const QString& sheet)
{
    if (widget->styleSheet() != sheet)
        widget->setStyleSheet(sheet);
}

}  // namespace

ProgressBarSheets progressBarSheets(int barHeight)
{
    // Half the height gives round ends. A height of 8 gives the frame a radius of 4 and the chunk
    // 3, one less because the chunk lies inside the 1-pixel border.
    const int radius = barHeight / 2;
    static const QString bar
        = QStringLiteral("QProgressBar{background-color:%1;border:%2px solid %3;border-radius:%4px;}"
                         "QProgressBar::chunk{background-color:%5;border-radius:%6px;}");
    static const QString label = QStringLiteral("QLabel{ color: %1;background-color:transparent}");
    return {bar.arg(hexOf(ColorCode::Panel03), QString::number(kBorderWidth), hexOf(ColorCode::Line01),
                QString::number(radius), hexOf(ColorCode::B01), QString::number(radius - 1)),
        label.arg(hexOf(ColorCode::Text01))};
}

QtProgressBar::QtProgressBar(ProgressBar* item) : QtItemWith("tovi::QtProgressBar::QtProgressBar", item)
{
    auto* layout = new QHBoxLayout;
    layout->setSizeConstraint(QLayout::SetNoConstraint);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(kLabelSpacing);
    setLayout(layout);

    const auto& appearance = item->appearanceSetting();
    if (!appearance)
        TOVI_WARN("pAppearanceSetting为空");
    const ProgressBarAppearanceSetting* sizes
        = appearance ? static_cast<const AppearanceSetting&>(*appearance).progressBarAppearanceSetting() : nullptr;

    m_progressBar = new QProgressBar;
    if (sizes)
        m_progressBar->setFixedHeight(sizes->barFixedHeight);
    layout->addWidget(m_progressBar);
    m_progressBar->installEventFilter(this);
    m_valueLabel = new QLabel;
    if (sizes)
        m_valueLabel->setMinimumWidth(sizes->labelMinimumWidth);
    layout->addWidget(m_valueLabel);

    // The range must go in before the value: QProgressBar ignores a value outside its current
    // range, which starts as 0 to 100.
    m_progressBar->setRange(item->range().min, item->range().max);
    m_progressBar->setTextVisible(false);

    // A bar alone in a block of fixed width takes the width that the block's spacings leave.
    if (const Block* block = itemCast<Block>(item->parent())) {
        // A result below 1 counts as no fixed width and leaves the layout to decide.
        const int width = block->fixedWidth(true);
        if (width >= 1 && block->contents().size() == 1 && block->contents().front().get() == item)
            setFixedWidth(width);
    }
    if (appearance) {
        QFont font;
        font.setPixelSize(appearance->fontSize());
        setFont(font);
    }
    m_progressBar->setValue(item->value());
    // text() gives the formatted percentage although the bar itself does not draw it: a value of
    // 50 in 0 to 200 reads "25%".
    m_valueLabel->setText(m_progressBar->text());
    // Only the hidden state is set here; showing a visible item's widget is left to its parent.
    if (!item->visible())
        setVisible(false);
    item->setQtItem(this);
    m_look.request(*this, [this] { applyLook(); });
}

void QtProgressBar::setRange(int min, int max)
{
    if (m_progressBar)
        m_progressBar->setRange(min, max);
}

void QtProgressBar::setValue(int value)
{
    if (!m_progressBar || !m_valueLabel)
        return;
    m_progressBar->setValue(value);
    m_valueLabel->setText(m_progressBar->text());
}

void QtProgressBar::refresh(QtItem::EWhatDirty what)
{
    if (what != QtItem::eAppearanceSetting)
        return;
    m_look.request(*this, [this] { applyLook(); });
}

void QtProgressBar::applyLook()
{
    const ProgressBarSheets sheets = progressBarSheets(m_progressBar->height());
    setStyleSheetIfChanged(m_progressBar, sheets.bar);
    setStyleSheetIfChanged(m_valueLabel, sheets.label);
}

bool QtProgressBar::event(QEvent* event)
{
    m_look.onEvent(*this, event, [this] { applyLook(); });
    return QWidget::event(event);
}

bool QtProgressBar::eventFilter(QObject* watched, QEvent* event)
{
    // Once the look is applied it follows the height; a look still waiting for a show waits.
    if (watched == m_progressBar && event->type() == QEvent::Resize && !m_look.isStale())
        applyLook();
    return QWidget::eventFilter(watched, event);
}

}  // namespace tovi
