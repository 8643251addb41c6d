#include "QtPalletHeader.h"

#include <tovi/Base/Check.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtPalletButton.h>

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QScreen>

#include <algorithm>

namespace tovi {

namespace {

QString headerName(const Pallet* pallet)
{
    const QWidget* shell = pallet ? pallet->qtWidget() : nullptr;
    return shell ? QStringLiteral("QtPalletHeader#") + shell->objectName() : QStringLiteral("QtPalletHeader");
}

}  // namespace

QtPalletHeader::QtPalletHeader(Pallet* pallet) : QtHeader(&pallet->rHeader()), m_pallet(pallet)
{
    setObjectName(headerName(pallet));
    connect(this, &QtHeader::onTabChanged, this, [this](int) {
        if (m_pallet && m_pallet->eventHandler())
            m_pallet->eventHandler()->onHeaderTabChanged(m_pallet);
    });
    auto* row = qobject_cast<QHBoxLayout*>(layout());
    TOVI_CHECK(row, "hlayout为空", return );
    for (const plix::OwnerPtr<Info>& info : pallet->header().buttons()) {
        if (!info)
            continue;
        auto* button = new QtPalletButton(this, *info, QtPalletButton::EKind::HeaderButton);
        m_buttons.push_back(button);
        row->addWidget(button, 0, Qt::AlignRight);
    }
    if (!m_buttons.empty())
        assignHeight(m_buttons.back()->height());
}

QtPalletHeader::~QtPalletHeader()
{
    letPointerGo();
}

void QtPalletHeader::detachPallet()
{
    m_pallet = nullptr;
    detachHeader();
    letPointerGo();
}

void QtPalletHeader::click(QtPalletButton* button)
{
    if (indexOf(button) >= 0) {
        QtHeader::click(button);
        return;
    }
    Pallet* pallet = m_pallet;
    if (!pallet)
        return;
    const auto found = std::find(m_buttons.begin(), m_buttons.end(), button);
    pallet->rHeader().clickedButtonIndex = found == m_buttons.end() ? -1 : int(found - m_buttons.begin());
    if (IPalletEventHandler* handler = pallet->eventHandler())
        handler->onHeaderButtonClicked(pallet);
}

void QtPalletHeader::refresh()
{
    QtHeader::refresh();
    for (QtPalletButton* button : m_buttons)
        button->refresh();
}

void QtPalletHeader::mousePressEvent(QMouseEvent* event)
{
    QtHeader::mousePressEvent(event);
    Pallet* pallet = m_pallet;
    if (!pallet || !pallet->header().draggable || pallet->isDraggingAndMoving())
        return;
    m_pressPos = event->globalPos();
    QPointer<QWidget> windowBefore = window();
    QPointer<QtPalletHeader> alive(this);
    pallet->setDraggingAndMoving(true);
    // Undocking moves this row into a window of its own, and the window system's grab of the
    // pointer ends with the old window: that window keeps the pointer until the release.
    if (alive && windowBefore && windowBefore != window())
        holdPointer(windowBefore);
}

void QtPalletHeader::mouseMoveEvent(QMouseEvent* event)
{
    QtHeader::mouseMoveEvent(event);
    dragTo(event->globalPos());
}

void QtPalletHeader::mouseReleaseEvent(QMouseEvent* event)
{
    QtHeader::mouseReleaseEvent(event);
    endDrag();
}

void QtPalletHeader::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Not the base handler: it would take the second click for a press and start a drag anew.
    event->accept();
    if (m_pallet)
        m_pallet->doubleClickOnHeader();
}

void QtPalletHeader::resizeEvent(QResizeEvent* event)
{
    QtHeader::resizeEvent(event);
    if (m_pallet)
        m_pallet->setHeaderHeight(height());
}

bool QtPalletHeader::eventFilter(QObject* watched, QEvent* event)
{
    if (auto* tab = qobject_cast<QtPalletButton*>(watched); tab && indexOf(tab) >= 0 && dragByTab(*tab, event))
        return true;
    if (watched != m_pointerHolder)
        return QtHeader::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseMove:
        dragTo(static_cast<QMouseEvent*>(event)->globalPos());
        return true;
    case QEvent::MouseButtonRelease:
        endDrag();
        return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        return true;
    default:
        return QtHeader::eventFilter(watched, event);
    }
}

bool QtPalletHeader::dragByTab(QtPalletButton& tab, QEvent* event)
{
    Pallet* pallet = m_pallet;
    if (!pallet || !pallet->header().draggable)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        m_tabPressPos = static_cast<QMouseEvent*>(event)->globalPos();
        m_pressedTab = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton ? &tab : nullptr;
        return false;
    case QEvent::MouseMove: {
        const QPoint at = static_cast<QMouseEvent*>(event)->globalPos();
        if (m_draggingByTab) {
            dragTo(at);
            return true;
        }
        // The button lets go of its pressed look once the pointer leaves it; the press still
        // holds until the release.
        if (m_pressedTab != &tab || pallet->isDraggingAndMoving() || !tornOutOfTheRow(at))
            return false;
        // The press was the tab's; from here on it is the pallet's drag, and the release that
        // ends it switches no tab.
        tab.setDown(false);
        m_draggingByTab = true;
        m_pressPos = m_tabPressPos;
        const QPointer<QWidget> windowBefore = window();
        const QPointer<QtPalletHeader> alive(this);
        pallet->setDraggingAndMoving(true);
        if (!alive)
            return true;
        if (windowBefore && windowBefore != window())
            holdPointer(windowBefore);
        dragTo(at);
        return true;
    }
    case QEvent::MouseButtonRelease:
        m_pressedTab = nullptr;
        if (!m_draggingByTab)
            return false;
        endDrag();
        return true;
    default:
        return false;
    }
}

bool QtPalletHeader::tornOutOfTheRow(const QPoint& globalPos) const
{
    // Along the row the pointer only slides over the tabs, and into the pallet it stays with
    // the pallet: a tab is torn out when the pointer leaves the pallet by more than the
    // start-drag distance.
    const QWidget* shell = m_pallet ? m_pallet->qtWidget() : nullptr;
    if (!shell)
        return false;
    const int slack = QApplication::startDragDistance();
    const QRect pallet(shell->mapToGlobal(QPoint(0, 0)), shell->size());
    return !pallet.adjusted(-slack, -slack, slack, slack).contains(globalPos);
}

void QtPalletHeader::dragTo(const QPoint& globalPos)
{
    Pallet* pallet = m_pallet;
    if (!pallet || !pallet->isDraggingAndMoving())
        return;
    if ((globalPos - m_pressPos).manhattanLength() <= QApplication::startDragDistance())
        return;
    QPoint target = globalPos;
    // Keep the pallet on the screen under the cursor: its top may not go below the bottom of
    // the available area less its height.
    if (const QScreen* screen = QGuiApplication::screenAt(globalPos) ? QGuiApplication::screenAt(globalPos)
                                                                     : QGuiApplication::primaryScreen()) {
        const int bottom = screen->availableGeometry().bottom() + 1;
        if (target.y() > bottom) {
            const ArrangementArea* area = pallet->area();
            target.setY(bottom - (area ? area->height() : pallet->height()));
        }
    }
    const QPoint from = m_pressPos;
    m_pressPos = target;
    pallet->dragAndMove(from.x(), from.y(), target.x(), target.y());
}

void QtPalletHeader::endDrag()
{
    m_draggingByTab = false;
    m_pressedTab = nullptr;
    letPointerGo();
    if (m_pallet && m_pallet->isDraggingAndMoving())
        m_pallet->setDraggingAndMoving(false);
}

void QtPalletHeader::holdPointer(QWidget* window)
{
    m_pointerHolder = window;
    window->installEventFilter(this);
    window->grabMouse();
}

void QtPalletHeader::letPointerGo()
{
    QWidget* holder = m_pointerHolder;
    m_pointerHolder = nullptr;
    if (!holder)
        return;
    holder->removeEventFilter(this);
    holder->releaseMouse();
}

}  // namespace tovi
