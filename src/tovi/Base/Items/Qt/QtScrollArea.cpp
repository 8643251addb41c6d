/*
 * Moves one content widget along one direction, either by a thin styled scroll bar or by two arrow
 * buttons with both bars hidden. The scroll bar of that direction holds the position in both
 * modes. An arrow press changes its value, and its range and value signals come back to show, hide
 * and enable the arrows through arrowStates. The arrow items are made with the area and their
 * widgets on the first useExcessButton(true). The item is held weakly, so code that may run late
 * tests it first.
 */
#include <tovi/Base/Items/Qt/QtScrollArea.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Button/PushButton.h>
#include <tovi/Base/Items/Qt/QtButton/QtPushButton.h>

#include <QEvent>
#include <QPropertyAnimation>
#include <QPushButton>
#include <QScrollBar>

namespace tovi {

namespace {

constexpr int kScrollStep = 120;
constexpr int kGlideDistance = 640;
constexpr int kGlideMilliseconds = 600;
constexpr int kBottomToolbarMaximumHeight = 200;

plix::OwnerPtr<PushButton> makeArrowItem(Item* parent, const wchar_t* iconDir)
{
    auto arrow = plix::makeOwner<PushButton>(parent);
    arrow->assignInfo(Info(L"", L"", iconDir));
    return arrow;
}

}  // namespace

// Shared by all areas and overwritten by each successful scrollBarStyleSheet call. applyStyleSheet
// works with the returned copy, so areas with different settings do not mix.
QString QtScrollArea::s_style;

// In a range of 0 to 300, value 0 enables only the forward arrow, 300 only the back arrow, and 100
// both. Only the exact range 0 to 0 hides them; 5 to 5 would show two disabled arrows.
ArrowStates arrowStates(int value, int minimum, int maximum)
{
    if (minimum == 0 && maximum == 0)
        return {};
    return {true, value > minimum, value < maximum};
}

QtScrollArea::QtScrollArea(Item* item, Direction direction, QWidget* parent)
    : QScrollArea(parent), m_item(item), m_direction(direction)
{
    // A null item ends construction here with the arrow items unset, one reason why later methods
    // test them before use.
    TOVI_CHECK(item != nullptr, "toolbar != nullptr", return );
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // Scrolled by its arrows and the wheel: a click on a button inside it would otherwise give
    // the area the keyboard, away from the view where typed hotkeys go.
    setFocusPolicy(Qt::NoFocus);
    const auto& setting = item->appearanceSetting();
    if (setting && setting->style() == AppearanceSetting::EStyle::BottomToolbar)
        setMaximumHeight(kBottomToolbarMaximumHeight);
    m_look.request(*this, [this] { applyStyleSheet(); });
    const bool vertical = direction == Direction::Vertical;
    m_backItem = makeArrowItem(item, vertical ? L":/images/Arrow/Up" : L":/images/Arrow/Left");
    m_forwardItem = makeArrowItem(item, vertical ? L":/images/Arrow/Down" : L":/images/Arrow/Right");
}

QtScrollArea::~QtScrollArea()
{
    // The first call cuts this object's own signals, the second those the bar sends here. Both
    // bars are still alive at this point, and without the cut their signals could arrive while the
    // area is being taken apart.
    disconnect();
    if (QScrollBar* bar = directionBar())
        bar->disconnect(this);
    m_forwardItem.reset();
    m_backItem.reset();
}

QScrollBar* QtScrollArea::directionBar() const
{
    return m_direction == Direction::Vertical ? verticalScrollBar() : horizontalScrollBar();
}

// The flag is set first because both scroll-bar slots return early on it. restore() leaves the
// connections in place, so after a switch back the flag alone keeps the slots quiet.
void QtScrollArea::useExcessButton(bool use)
{
    m_excessButtons = use;
    if (use)
        createExcessButton();
    else
        restore();
}

void QtScrollArea::createExcessButton()
{
    QScrollBar* bar = directionBar();
    TOVI_CHECK(bar, "scroll bar is nullptr", return );
    // Unique connections let useExcessButton(true) run repeatedly without a slot being called
    // twice for one signal.
    connect(bar, &QScrollBar::rangeChanged, this, &QtScrollArea::onRangeChanged, Qt::UniqueConnection);
    connect(bar, &QScrollBar::valueChanged, this, &QtScrollArea::onValueChanged, Qt::UniqueConnection);
    if (m_backItem && m_forwardItem) {
        ButtonAppearanceSetting* buttonSetting = m_item && m_item->appearanceSetting()
            ? m_item->appearanceSetting()->scrollButtonAppearanceSetting()
            : nullptr;
        // Each widget is made once and kept; restore() only hides it, so a later switch back to
        // arrows finds it again.
        if (!m_backButton) {
            m_backButton = new QtPushButton(m_backItem.get(), this, buttonSetting, QtButtonEx::Horizontal);
            // With auto-repeat a held button emits pressed again and again, so holding an arrow
            // keeps scrolling. A connection to pressed also acts at once, not on release.
            m_backButton->setAutoRepeat(true);
            connect(m_backButton, &QPushButton::pressed, this, &QtScrollArea::onBackBtnClick);
        }
        if (!m_forwardButton) {
            m_forwardButton = new QtPushButton(m_forwardItem.get(), this, buttonSetting, QtButtonEx::Horizontal);
            m_forwardButton->setAutoRepeat(true);
            connect(m_forwardButton, &QPushButton::pressed, this, &QtScrollArea::onForwardBtnClick);
        }
        // The arrows start hidden until a range or value signal reports something to scroll.
        m_backItem->setVisible(false);
        m_forwardItem->setVisible(false);
    }
    // A scroll bar that is switched off still keeps its range and value and emits its signals; the
    // arrows depend on that.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

void QtScrollArea::restore()
{
    // Both bars go off first, then only the one of the scrolling direction comes back, so the
    // cross direction stays without a bar.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (m_backButton)
        m_backButton->hide();
    if (m_forwardButton)
        m_forwardButton->hide();
    if (m_direction == Direction::Vertical)
        setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    else
        setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
}

void QtScrollArea::onBackBtnClick()
{
    if (m_wheelAnimation)
        scrollAnimation(-kGlideDistance);
    else
        scrollBack();
}

void QtScrollArea::onForwardBtnClick()
{
    if (m_wheelAnimation)
        scrollAnimation(kGlideDistance);
    else
        scrollForward();
}

void QtScrollArea::scrollBack()
{
    QScrollBar* bar = directionBar();
    TOVI_CHECK(bar, "scroll bar is nullptr", return );
    bar->setValue(bar->value() - kScrollStep);
}

void QtScrollArea::scrollForward()
{
    QScrollBar* bar = directionBar();
    TOVI_CHECK(bar, "scroll bar is nullptr", return );
    bar->setValue(bar->value() + kScrollStep);
}

// Animates the bar's own value, so each frame passes through onValueChanged and the arrows follow
// the glide. A press during a glide starts a new one from the current position; Qt then stops the
// running animation of the same property, which also deletes it.
void QtScrollArea::scrollAnimation(int distance)
{
    QScrollBar* bar = directionBar();
    TOVI_CHECK(bar, "scroll bar is nullptr", return );
    auto* animation = new QPropertyAnimation(bar, "value");
    animation->setDuration(kGlideMilliseconds);
    animation->setStartValue(bar->value());
    // From 500 in a range of 0 to 900, a distance of 640 would end at 1140 and is cut to 900. The
    // easing then slows down at the real end instead of being broken off by the bar's limit.
    animation->setEndValue(glideTarget(bar->value(), distance, bar->minimum(), bar->maximum()));
    animation->setEasingCurve(QEasingCurve::OutQuint);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void QtScrollArea::applyArrowStates(const ArrowStates& states)
{
    // The arrow items are gone once the owner view let go of its item; the widget may still be
    // waiting for its deletion and receive signals.
    if (!m_backItem || !m_forwardItem)
        return;
    m_backItem->setVisible(states.shown);
    m_forwardItem->setVisible(states.shown);
    // Hidden arrows keep their old enabled states; these are set anew when the arrows are next
    // shown.
    if (!states.shown)
        return;
    m_backItem->setEnabled(states.backEnabled);
    m_forwardItem->setEnabled(states.forwardEnabled);
}

void QtScrollArea::onRangeChanged(int minimum, int maximum)
{
    if (!m_excessButtons)
        return;
    if (minimum == 0 && maximum == 0) {
        applyArrowStates({});
        return;
    }
    // QAbstractSlider emits this signal before it fits its value to the new range. With value 300
    // and a new range of 0 to 200, the back arrow is on and the forward one off, and the
    // valueChanged for 200 that follows gives the same result.
    if (QScrollBar* bar = directionBar())
        applyArrowStates(arrowStates(bar->value(), minimum, maximum));
}

void QtScrollArea::onValueChanged(int value)
{
    if (!m_excessButtons)
        return;
    if (QScrollBar* bar = directionBar()) {
        ArrowStates states = arrowStates(value, bar->minimum(), bar->maximum());
        // Hiding is left to onRangeChanged; a value signal in an empty range changes nothing.
        if (states.shown)
            applyArrowStates(states);
    }
}

// From here on applyArrowStates returns early and createExcessButton makes no new button widgets.
void QtScrollArea::preDestory()
{
    m_backItem.reset();
    m_forwardItem.reset();
}

void QtScrollArea::refresh()
{
    if (!m_item)
        return;
    m_look.request(*this, [this] { applyStyleSheet(); });
}

void QtScrollArea::applyStyleSheet()
{
    // A request may have waited until after the item was gone, so the weak pointer is tested here
    // as well as in refresh().
    if (!m_item)
        return;
    // The sheet names scroll bars only, so it goes on the two bars: on the area, Qt would restyle
    // every widget of the content with each change of it.
    const QString sheet = scrollBarStyleSheet(m_item->appearanceSetting().get());
    for (QScrollBar* bar : {horizontalScrollBar(), verticalScrollBar()}) {
        // An equal sheet is skipped to spare Qt the restyling. An empty one, from a missing
        // setting, still replaces the old sheet and so removes the thin look.
        if (bar && bar->styleSheet() != sheet)
            bar->setStyleSheet(sheet);
    }
}

bool QtScrollArea::event(QEvent* event)
{
    if (m_item)
        m_look.onEvent(*this, event, [this] { applyStyleSheet(); });
    return QScrollArea::event(event);
}

void QtScrollArea::setScrollStyleSheet(const std::wstring& styleSheet)
{
    // This sheet goes on the area itself, so unlike applyStyleSheet it also reaches the content's
    // widgets. refresh() leaves it in place.
    setStyleSheet(QString::fromStdWString(styleSheet));
}

QString QtScrollArea::scrollBarStyleSheet(const AppearanceSetting* setting)
{
    TOVI_CHECK(setting, "AppearanceSetting 为空！！！", return QString());
    const ScrollbarAppearanceSetting* bar = setting->scrollbarAppearanceSetting();
    TOVI_CHECK(bar, "scrollSetting 为空", return QString());
    static const QString sheet = QStringLiteral(
        "QScrollBar:horizontal{background:%1;padding-top:1px;padding-bottom:1px;height:%3px;}"
        "QScrollBar::handle:horizontal{height:%4px;background:%2;border-radius:2px;min-width:%5px;}"
        "QScrollBar:vertical{background:%1;padding-left:1px;padding-right:1px;width:%6px;}"
        "QScrollBar::handle:vertical{width:%7px;background:%2;border-radius:2px;min-height:%8px;}"
        "QScrollBar::add-line:horizontal, QScrollBar::add-line:vertical"
        "{border: none; background: none; width:0px; height:0px;}"
        "QScrollBar::sub-line:horizontal, QScrollBar::sub-line:vertical"
        "{border: none; background: none; width:0px; height:0px;}"
        "QScrollBar::add-page:horizontal, QScrollBar::sub-page:horizontal{border: none; background: none;}"
        "QScrollBar::add-page:vertical, QScrollBar::sub-page:vertical{border: none; background: none;}");
    // The markers are filled by number: %1 and %2, the two colours, occur in both directions'
    // rules. The handle is 2 pixels thinner than its bar to match the 1-pixel padding on each
    // side, so a barHeight of 8 gives a handle of 6.
    s_style = sheet.arg(QString::fromStdString(bar->backgroundColor.hex(true)),
        QString::fromStdString(bar->handleColor.hex(true)), QString::number(bar->barHeight),
        QString::number(bar->barHeight - 2), QString::number(bar->handleMinWidth), QString::number(bar->barWidth),
        QString::number(bar->barWidth - 2), QString::number(bar->handleMinHeight));
    return s_style;
}

}  // namespace tovi
