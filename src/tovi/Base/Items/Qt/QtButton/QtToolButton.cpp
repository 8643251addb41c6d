/*
 * Gives a button an arrow and a drop-down board, and opens, places and closes that board. The
 * item's own setting is read into a few flags, which decide whether a click or a mouse move opens
 * the board, which edge it aligns to and whether the arrow shows. While the board is open, the
 * button filters events to notice the mouse leaving both button and board; hiding the board ends
 * that watch. The arrow has a label of its own in a horizontal layout and is painted into the icon
 * in a vertical one.
 */
#include "QtToolButton.h"

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/ButtonAppearanceSetting.h>
#include <tovi/Base/AppearanceSettings/DropDownBoardAppearanceSetting.h>
#include <tovi/Base/BaseUtil/ApplicationFilter.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Button/ToolButton.h>
#include <tovi/Base/Items/DropDownBoard.h>
#include <tovi/Base/Items/Qt/QtDropDownBoard.h>
#include <tovi/Util/ItemPositionCalculator.h>

#include <QApplication>
#include <QBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>

namespace tovi {

namespace {

// Null when there is no item, no tree setting or no board setting in it.
const DropDownBoardAppearanceSetting* treeBoardSetting(const Item* item)
{
    const AppearanceSetting* tree = item ? item->appearanceSetting().get() : nullptr;
    return tree ? tree->dropDownBoardAppearanceSetting() : nullptr;
}

}  // namespace

QtToolButton::QtToolButton(const char* className, ToolButton* item, const ButtonAppearanceSetting* setting,
    ELayoutStyle layoutStyle, QWidget* parent, const DropDownBoardAppearanceSetting* boardSetting)
    : QtButtonEx(className, item, setting, layoutStyle, parent), m_arrowInfo(plix::makeOwner<Info>(L"", L"", L""))
{
    setCheckable(false);
    if (!item)
        return;
    // During construction `popupOnClickFor` resolves to this class's version, so the click
    // connection is made here for each kind. A subclass that overrides it has to call
    // `followOwnLook` again, as `QtDropDownButton` does.
    followOwnLook();
    if (setting && setting->customizeArrowInfo())
        item->assignCustomizeArrowInfo(*setting->customizeArrowInfo());
    if (auto* box = qobject_cast<QBoxLayout*>(layout()); box && layoutStyle == Horizontal) {
        m_arrowLabel = new QLabel;
        m_arrowLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        box->addWidget(m_arrowLabel);
    }
    refreshAll();
    const DropDownBoardAppearanceSetting* board = boardSetting ? boardSetting : treeBoardSetting(item);
    m_dropDownBoard = new QtDropDownBoard(item->dropDownBoard(), board, this);
    // Closed before the filter is installed, so this first close does not pass through
    // `eventFilter`.
    m_dropDownBoard->closeBoard();
    m_dropDownBoard->installEventFilter(this);
}

QtToolButton::~QtToolButton()
{
    // The button may go while its board is open, and the filter must not outlive it.
    watchMouse(false);
}

void QtToolButton::followOwnLook()
{
    ButtonEx* button = item();
    if (!button)
        return;
    const ButtonAppearanceSetting* own = button->customizeAppearanceSetting();
    // Reset first, because `updateCustomizeAppearanceSetting` returns early without an own setting
    // and would leave the flags of an earlier one in force.
    m_arrowVisible = true;
    m_clickedPopup = false;
    m_popupAlignRight = false;
    QtToolButton::updateCustomizeAppearanceSetting(button);
    // Has the last word over the value just read from the setting: here it is 1 even when the own
    // setting has `clickedPopup` false.
    m_popupOnClick = popupOnClickFor(own);
    // A click that opened the board goes on opening it: a replayed journal clicks without hovering.
    const bool onClick = m_popupOnClick == 1 || !own || own->clickedPopup();
    // This runs again on each change of setting; the stored connection keeps one click from
    // calling `popup` twice.
    if (onClick && !m_clickConnection)
        m_clickConnection = connect(this, &QAbstractButton::clicked, this, &QtToolButton::popup);
}

int QtToolButton::popupOnClickFor(const ButtonAppearanceSetting* /*own*/) const
{
    return 1;
}

void QtToolButton::setDropLayoutStyle(EDropLayoutStyle style)
{
    // Decides both the arrow's folder and the side on which `popup` places the board; the refresh
    // updates the arrow.
    m_dropLayoutStyle = style;
    refresh(eInfo);
}

void QtToolButton::updateCustomizeAppearanceSetting(ButtonEx* item)
{
    TOVI_CHECK(item, "button为空!", return );
    const ButtonAppearanceSetting* own = item->customizeAppearanceSetting();
    if (!own)
        return;
    m_arrowVisible = own->arrowVisible();
    m_clickedPopup = own->clickedPopup();
    m_popupAlignRight = own->popupAlignRight();
    m_popupOnClick = own->clickedPopup() ? 1 : 0;
}

// The arrow folder is settled before the base refresh, since `refreshIcon` loads the arrow from
// it.
void QtToolButton::refresh(EWhatDirty whatDirty)
{
    if (whatDirty == eAppearanceSetting && item()) {
        followOwnLook();
        updateArrowInfo();
    }
    if (whatDirty == eInfo)
        updateArrowInfo();
    QtButtonEx::refresh(whatDirty);
}

// The item's custom folder wins over the layout's choice. A horizontal button gets a folder even
// when its arrow is hidden, as `refreshIcon` then shrinks the label to nothing.
void QtToolButton::updateArrowInfo()
{
    auto* button = static_cast<ToolButton*>(item());
    TOVI_CHECK(button, "item 为空!!!", return );
    if (const Info* custom = button->customizeArrowInfo()) {
        m_arrowInfo->setIconDir(custom->iconDir());
        return;
    }
    if (m_layoutStyle != Vertical) {
        switch (m_dropLayoutStyle) {
        case DropBelow:
            m_arrowInfo->setIconDir(L":/images/Arrow/Down");
            return;
        case DropRight:
            m_arrowInfo->setIconDir(L":/images/Arrow/Right");
            return;
        default:
            TOVI_WARN("unknown layout style!");
            return;
        }
    }
    // A vertical button without arrow keeps no folder at all.
    *m_arrowInfo = Info(L"", L"", m_arrowVisible ? L":/images/Arrow/Foot" : L"");
}

void QtToolButton::refreshIcon(const Info* info)
{
    TOVI_CHECK(m_appearanceSetting, "appearanceSetting is nullptr!!!", return );
    if (m_arrowLabel) {
        // A hidden arrow gets a 0 x 0 label and so takes no width from the caption.
        const int side = m_arrowVisible ? m_appearanceSetting->arrowPixelSize() : 0;
        fixSize(m_arrowLabel, QSize(side, side));
    }
    if (lookApplicable()) {
        const int size = m_appearanceSetting->arrowPixelSize();
        m_arrowIcon = m_arrowInfo->iconDir().empty()
            ? QIcon()
            : loadIcon(*m_arrowInfo, size, size, m_appearanceSetting->onDarkSurface());
    }
    QtButtonEx::refreshIcon(info);
}

void QtToolButton::updateIcon()
{
    QtButtonEx::updateIcon();
    TOVI_CHECK(m_appearanceSetting, "appearanceSetting is nullptr!!!", return );
    if (!m_arrowVisible || !lookApplicable())
        return;
    const int size = m_appearanceSetting->arrowPixelSize();
    const QPixmap arrow = statePixmap(m_arrowIcon, QSize(size, size), m_appearanceSetting->disabledAlphaValue());
    if (m_layoutStyle == Horizontal) {
        if (m_arrowLabel)
            applyPixmap(m_arrowLabel, arrow);
        return;
    }
    // A vertical button has no arrow label, so the icon the base has just shown is replaced by one
    // with the arrow painted in. If either picture is missing, the base's icon stays.
    const QSize iconSize(m_appearanceSetting->iconWidthPixel(), m_appearanceSetting->iconHeightPixel());
    const QPixmap icon = statePixmap(m_icon, iconSize, m_appearanceSetting->disabledAlphaValue());
    if (m_iconLabel->isHidden() || icon.isNull() || arrow.isNull())
        return;
    QImage composed(icon.size(), QImage::Format_ARGB32_Premultiplied);
    composed.fill(Qt::transparent);
    QPainter painter(&composed);
    painter.drawPixmap(0, 0, icon);
    // Bottom right corner: an 8 x 8 arrow on a 32 x 32 icon starts at 24, 24.
    painter.drawPixmap(icon.width() - arrow.width(), icon.height() - arrow.height(), arrow);
    // Painting must end before the image is read for the pixmap.
    painter.end();
    m_iconLabel->setPixmap(QPixmap::fromImage(composed));
}

void QtToolButton::popup()
{
    if (!m_dropDownBoard || m_dropDownBoard->isVisible())
        return;
    auto* button = static_cast<ToolButton*>(item());
    // A board without rows, such as a menu the host has not filled, would show as an empty strip.
    if (!button || !button->dropDownBoard() || button->dropDownBoard()->menuItemCount() == 0)
        return;
    // The board's size is only known once its layout has run; before, it measures 1 x 1.
    m_dropDownBoard->prepareToPopup();
    QPoint position;
    if (m_popupAlignRight) {
        const QPoint corner = mapToGlobal(rect().bottomRight());
        // `rect()` corners are inclusive. With the button's right edge at 299 and a board 200
        // wide, x is 100 and the right edges meet; with its bottom at 49 the board starts at 51,
        // leaving row 50 free.
        position = QPoint(corner.x() - m_dropDownBoard->width() + 1, corner.y() + 2);
    } else {
        const QPoint topLeft = mapToGlobal(QPoint(0, 0));
        ItemPositionContext context;
        context.x = topLeft.x();
        context.y = topLeft.y();
        context.width = width();
        context.height = height();
        context.direction = m_dropLayoutStyle != DropBelow ? 2 : 4;
        const DropDownBoard* board = button->dropDownBoard();
        if (board->hasScrollBar())
            m_dropDownBoard->setFixedWidth(m_dropDownBoard->sizeHint().width());
        // The board is at least as wide as the button.
        if (m_dropDownBoard->width() < width())
            m_dropDownBoard->setFixedWidth(width());
        const QScreen* screen = this->screen();
        const int below = screen ? screen->availableGeometry().bottom() - mapToGlobal(rect().bottomLeft()).y() : 0;
        const int above = topLeft.y();
        const DropDownBoardAppearanceSetting* rootSetting = treeBoardSetting(board);
        const int threshold = rootSetting ? rootSetting->minimumHeight() : -1;
        const int hint = m_dropDownBoard->sizeHint().height();
        // With a threshold of 200 and a hint of 500, 400 pixels below give a height of 400. With
        // only 139 below and the button's top at 870, the height is the full 500. A threshold of
        // -1 leaves the height alone.
        if (board->hasScrollBar() && threshold != -1)
            m_dropDownBoard->setFixedHeight(below >= threshold ? qMin(below, hint) : qMin(hint, above));
        // Read only now, as the widths and heights fixed above change the result.
        context.popupWidth = m_dropDownBoard->width();
        context.popupHeight = m_dropDownBoard->height();
        int x = 0;
        int y = 0;
        ItemPositionCalculator(context).calculate(x, y);
        position = QPoint(x, y);
    }
    m_dropDownBoard->popup(position.x(), position.y());
    // Asks the board instead of assuming it opened, so no filter is held for a board that did not
    // show.
    watchMouse(m_dropDownBoard->isVisible());
}

void QtToolButton::closeDropWidget()
{
    if (m_dropDownBoard)
        m_dropDownBoard->closeBoard();
}

// The same value may come twice in a row, as when the board hides and the button is then
// destroyed.
void QtToolButton::watchMouse(bool watch)
{
    holdApplicationFilter(this, m_watching, watch);
}

void QtToolButton::mouseMoveEvent(QMouseEvent* event)
{
    // Hover opens the board only when both flags allow it. Further moves are harmless, since
    // `popup` returns while the board is visible.
    if (m_popupOnClick == 0 && !m_clickedPopup)
        popup();
    QtButtonEx::mouseMoveEvent(event);
}

// Needs a board, which callers check first. A point outside this board may still lie over one
// opened from a row, so the search descends through the first row whose board is open, and that
// row's answer is final.
bool QtToolButton::isOverOpenBoard(const QPoint& global) const
{
    if (m_dropDownBoard->frameGeometry().contains(global))
        return true;
    for (int position = 0; position < m_dropDownBoard->menuItemCount(); ++position) {
        QtItem* row = m_dropDownBoard->qtItemAt(position);
        auto* nested = row ? dynamic_cast<QtToolButton*>(row) : nullptr;
        if (nested && nested->m_dropDownBoard && nested->m_dropDownBoard->isVisible())
            return nested->isOverOpenBoard(global);
    }
    return false;
}

bool QtToolButton::event(QEvent* event)
{
    // Swallowed so that the button's tooltip does not appear over its open board.
    if (event->type() == QEvent::ToolTip && m_dropDownBoard && m_dropDownBoard->isVisible()) {
        event->accept();
        return true;
    }
    return QtButtonEx::event(event);
}

bool QtToolButton::eventFilter(QObject* watched, QEvent* event)
{
    // Caught here so that the watch ends however the board came to be hidden.
    if (watched == m_dropDownBoard && event->type() == QEvent::Hide) {
        watchMouse(false);
        return QtButtonEx::eventFilter(watched, event);
    }
    if (event->type() != QEvent::MouseMove || !m_dropDownBoard || !m_dropDownBoard->isVisible())
        return QtButtonEx::eventFilter(watched, event);
    const QPoint global = static_cast<QMouseEvent*>(event)->globalPos();
    QRect area = rect();
    // Takes in the free row that `popup` leaves above a right-aligned board; otherwise crossing it
    // would close the board.
    if (m_popupAlignRight)
        area.setBottom(area.bottom() + 1);
    if (!area.contains(mapFromGlobal(global)) && !isOverOpenBoard(global))
        m_dropDownBoard->closeBoardWhileFiltering();
    return QtButtonEx::eventFilter(watched, event);
}

}  // namespace tovi
