#include <tovi/Base/Items/Qt/QtTabBar.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/QtTab.h>

#include <QApplication>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>

#include <functional>
#include <utility>

namespace tovi {

namespace {

constexpr int kClickOrDragDelay = 100;  // ms between a press or release and its decision
constexpr int kSlideDuration = 200;  // ms a neighbour takes to slide into the freed place

}  // namespace

QtTabBar::QtTabBar(TabBar* item) : QtItemWith<QWidget, TabBar>("tovi::QtTabBar::QtTabBar", item)
{
    item->setQtItem(this);
    m_mainLayout = new QHBoxLayout(this);
    m_mainLayout->setObjectName(QStringLiteral("tabBar_mainLayout"));
    m_mainLayout->setContentsMargins(0, 0, 0, 0);
    int spacing = 0;
    if (const auto& appearance = item->appearanceSetting())
        spacing = static_cast<const AppearanceSetting&>(*appearance).viewtabbarAppearanceSetting().tabSpacing;
    m_mainLayout->setSpacing(spacing);
    m_mainLayout->addStretch();
    // One fit once every tab has its widget: each fit asks the host's room, which may close tabs.
    for (Tab* tab : item->rawTabs())
        placeTab(tab);
    const int current = item->currentIndex();
    if (current >= 0 && current < int(item->rawTabs().size())) {
        m_currentIndex = current;
        selectTab(current);
    }
    fitTabs();
}

bool QtTabBar::shouldIgnoreRecord() const
{
    property("JournalShouldIgnoreEventType");
    return true;
}

Tab* QtTabBar::tabAt(int index) const
{
    TabBar* bar = item();
    if (!bar)
        return nullptr;
    const std::vector<Tab*> tabs = bar->rawTabs();
    return index >= 0 && index < int(tabs.size()) ? tabs[index] : nullptr;
}

void QtTabBar::addTab(Tab* tab)
{
    if (!tab || tab->qtItem())
        return;
    placeTab(tab);
    fitTabs();
}

void QtTabBar::placeTab(Tab* tab)
{
    if (!tab || tab->qtItem())
        return;
    auto* view = new QtTab(tab, this);
    // The stretch stays last, so that the tabs keep to the left.
    m_mainLayout->insertWidget(m_mainLayout->count() - 1, view, 0);
    connect(view, SIGNAL(onCloseTab(Tab*)), this, SLOT(onCloseTab(Tab*)));
}

QSize QtTabBar::minimumSizeHint() const
{
    QSize hint = QWidget::minimumSizeHint();
    const TabBar* bar = item();
    if (!bar || !bar->room().width)
        return hint;
    const QtTab* first = m_shownTabs.isEmpty() ? nullptr : m_shownTabs.front().data();
    hint.setWidth(first ? naturalWidth(first) : 0);
    return hint;
}

void QtTabBar::deactivateTab(const Tab* tab)
{
    if (!tab || !tab->qtItem())
        return;
    m_mainLayout->removeWidget(tab->qtItem());
    tab->qtItem()->resize(0, 0);
}

void QtTabBar::removeTab(const Tab* /*tab*/)
{
    // The tab's widget has left the row already; tabs left out may come back into its place.
    fitTabs();
}

void QtTabBar::setCurrentIndex(int index)
{
    if (!tabAt(index))
        return;
    m_currentIndex = index;
    selectTab(index);
    fitTabs();
}

void QtTabBar::selectTab(int index)
{
    TabBar* bar = item();
    if (!bar)
        return;
    const std::vector<Tab*> tabs = bar->rawTabs();
    for (int position = 0; position < int(tabs.size()); ++position)
        tabs[position]->setSelected(position == index);
}

void QtTabBar::refresh(QtItem::EWhatDirty whatDirty)
{
    TabBar* bar = item();
    TOVI_CHECK(bar, "tabBar为空!", return );
    // A held tab keeps the row as it is until it is let go.
    if (m_pressed)
        return;
    // The fit ends by telling the host, which may end the bar or this view.
    const QPointer<QtTabBar> self(this);
    fitTabs();
    if (!self || !(bar = item()))
        return;
    // The view's index stays a position among the item's tabs; the row may show the current tab
    // in another place.
    const int shown = showTab(bar->currentIndex());
    m_currentIndex = shown >= 0 ? bar->currentIndex() : -1;
    if (whatDirty == QtItem::eInfo || whatDirty == QtItem::eSelection || whatDirty == QtItem::eAppearanceSetting)
        refreshSelection(shown);
}

void QtTabBar::fitTabs()
{
    if (!item() || m_fitting || m_pressed)
        return;
    m_fitting = true;
    // The room is the host's: asked before the walk, its answer may close tabs, the bar or this
    // view. A copy, as the answer may give the bar another room.
    const std::function<int()> roomWidth = item()->room().width;
    const QPointer<QtTabBar> self(this);
    const std::optional<int> width = roomWidth ? std::optional<int>(roomWidth()) : std::nullopt;
    if (!self)
        return;
    TabBar* bar = item();
    if (!bar) {
        m_fitting = false;
        return;
    }
    m_roomWidth = width;
    const bool hasRoom = m_roomWidth.has_value();
    m_shownTabs.clear();
    m_hiddenTabs.clear();
    for (Tab* tab : bar->rawTabs()) {
        QtTab* view = tab->qtItem();
        if (!view)
            continue;
        // The row is the first tabs of the bar: once one is left out, so are all after it.
        if (m_hiddenTabs.isEmpty() && (!hasRoom || acceptTab(tab)))
            m_shownTabs.append(view);
        else
            m_hiddenTabs.append(view);
    }
    // The tab brought in last stays in the last place while it is not current, until another
    // tab is brought in: the row does not change under a click on another tab.
    Tab* guest = m_guest ? m_guest->item() : nullptr;
    if (guest && bar->indexOf(guest) >= 0 && !m_shownTabs.contains(m_guest))
        exchangeTab(guest);
    showTab(bar->currentIndex());
    placeRow();
    m_fitting = false;
    // A copy: the one told may give the bar another room.
    const std::function<void(TabBar*)> onFitted = hasRoom ? bar->room().onFitted : nullptr;
    if (onFitted)
        onFitted(bar);
}

int QtTabBar::showTab(int index)
{
    Tab* tab = tabAt(index);
    if (!tab)
        return -1;
    const int shown = tab->qtItem() ? int(m_shownTabs.indexOf(tab->qtItem())) : -1;
    if (shown >= 0)
        return shown;
    exchangeTab(tab);
    tab->setSelected(true);
    return int(m_shownTabs.size()) - 1;
}

void QtTabBar::exchangeTab(Tab* tab)
{
    TOVI_CHECK(tab, "tab为空!", return );
    TabBar* bar = item();
    if (!bar || m_shownTabs.isEmpty())
        return;
    const bool hasRoom = m_roomWidth.has_value();
    // The last shown tab makes way, and as many before it as the tab needs to fit.
    do {
        const QPointer<QtTab> leaving = m_shownTabs.takeLast();
        if (!m_hiddenTabs.contains(leaving))
            m_hiddenTabs.prepend(leaving);
    } while (!m_shownTabs.isEmpty() && hasRoom && !acceptTab(tab));
    QtTab* view = tab->qtItem();
    TOVI_CHECK(view, "setOne为空!", return );
    m_hiddenTabs.removeAll(view);
    m_shownTabs.append(view);
    m_guest = view;
}

void QtTabBar::settleRow()
{
    TabBar* bar = item();
    if (!bar)
        return;
    const Tab* current = bar->currentTab();
    const Tab* held = tabAt(m_currentIndex);
    bool moved = false;
    for (int place = 0; place < m_shownTabs.size(); ++place) {
        Tab* tab = m_shownTabs[place] ? m_shownTabs[place]->item() : nullptr;
        const int at = tab ? bar->indexOf(tab) : -1;
        if (at < 0)
            return;
        for (int from = at; from > place; --from)
            bar->swapTab(from, from - 1);
        moved = moved || at != place;
    }
    // The row is now the bar's first tabs, the guest among them.
    m_guest = nullptr;
    if (!moved)
        return;
    if (current)
        bar->setCurrentIndex(bar->indexOf(current), false);
    if (held) {
        m_currentIndex = bar->indexOf(held);
        selectTab(m_currentIndex);
    }
}

bool QtTabBar::acceptTab(Tab* tab)
{
    TOVI_CHECK(tab, "tab为空!", return false);
    TOVI_CHECK(m_roomWidth, "viewBar为空!", return false);
    if (m_shownTabs.isEmpty())
        return true;
    int used = 0;
    for (const QPointer<QtTab>& one : m_shownTabs) {
        TOVI_CHECK(one, "one为空!", continue);
        used += naturalWidth(one) + m_mainLayout->spacing();
    }
    const int width = tab->qtItem() ? naturalWidth(tab->qtItem()) : 0;
    return width <= *m_roomWidth - used;
}

void QtTabBar::refreshSelection(int shownIndex)
{
    for (int position = 0; position < m_shownTabs.size(); ++position) {
        QtTab* view = m_shownTabs[position];
        TOVI_CHECK(view, "qtTab为空!", continue);
        if (Tab* tab = view->item())
            tab->setSelected(position == shownIndex);
    }
}

void QtTabBar::placeRow()
{
    int position = 0;
    for (QtTab* view : std::as_const(m_shownTabs)) {
        if (!view)
            continue;
        if (m_mainLayout->indexOf(view) != position) {
            m_mainLayout->removeWidget(view);
            m_mainLayout->insertWidget(position, view, 0);
            // Measured at once, before the layout places it, as the room's owner may ask.
            view->resize(naturalWidth(view), view->height());
        }
        if (view->isHidden())
            view->show();
        ++position;
    }
    // A tab left out stays a child of the bar, so that it goes with the bar; it keeps the size it
    // would have in the row, which is what `Tab::tabWidth` answers for it.
    for (QtTab* view : std::as_const(m_hiddenTabs)) {
        if (!view)
            continue;
        if (m_mainLayout->indexOf(view) >= 0)
            m_mainLayout->removeWidget(view);
        if (!view->isHidden())
            view->hide();
        if (view->width() != naturalWidth(view))
            view->resize(naturalWidth(view), view->height());
        if (Tab* tab = view->item())
            tab->setSelected(false);
    }
}

int QtTabBar::naturalWidth(const QtTab* view)
{
    return qBound(view->minimumWidth(), view->sizeHint().width(), view->maximumWidth());
}

int QtTabBar::lastShownIndex() const
{
    TabBar* bar = item();
    const int count = bar ? int(bar->rawTabs().size()) : 0;
    return std::min(count, int(m_shownTabs.size())) - 1;
}

bool QtTabBar::event(QEvent* event)
{
    if (event->type() == QEvent::ParentAboutToChange && parentWidget())
        parentWidget()->removeEventFilter(this);
    const bool handled = QWidget::event(event);
    // A tab that changed its size (a new caption, its look applied when first shown) may no
    // longer fit, or make room.
    if (event->type() == QEvent::LayoutRequest)
        fitTabs();
    else if (event->type() == QEvent::ParentChange && parentWidget())
        parentWidget()->installEventFilter(this);
    return handled;
}

bool QtTabBar::eventFilter(QObject* watched, QEvent* event)
{
    // The row keeps the width of the tabs it holds, and the room around it may grow without it,
    // as a restored window is maximised: then it takes back the tabs it left out.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        fitTabs();
    return QWidget::eventFilter(watched, event);
}

void QtTabBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitTabs();
}

void QtTabBar::mousePressEvent(QMouseEvent* event)
{
    TabBar* bar = item();
    if (event->buttons() == Qt::NoButton || !bar) {
        QWidget::mousePressEvent(event);
        return;
    }
    const std::vector<Tab*> tabs = bar->rawTabs();
    for (int index = 0; index < int(tabs.size()); ++index) {
        QtTab* view = tabs[index]->qtItem();
        if (!view || view->isHidden() || !view->geometry().contains(event->pos()))
            continue;
        m_lastMousePos = event->globalPos();
        m_pressPosition = event->globalPos();
        m_pressTabPos = view->pos();
        m_grabOffset = event->pos().x() - view->x();
        tabs[index]->setSelected(true);
        QPointer<QtTabBar> self(this);
        const plix::WeakPtr<Tab> pressed(tabs[index]);
        if (ItemEventDispatcher* dispatcher = bar->eventDispatcher())
            dispatcher->onHovered(tabs[index], false, view);
        if (!self)
            return;
        // The handler may have closed tabs: the pressed one is found again, or the press is dropped.
        const int at = pressed && item() ? item()->indexOf(pressed.get()) : -1;
        if (at < 0)
            break;
        m_pressed = true;
        m_clickReported = false;
        m_pressedTab = pressed;
        m_currentIndex = at;
        selectTab(at);
        QTimer::singleShot(kClickOrDragDelay, this, &QtTabBar::onClickOrDrag);
        break;
    }
    QWidget::mousePressEvent(event);
}

void QtTabBar::mouseMoveEvent(QMouseEvent* event)
{
    TabBar* bar = item();
    if (!m_pressed || event->buttons() == Qt::NoButton || !bar) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    m_dragging = true;
    Tab* tab = tabAt(m_currentIndex);
    QtTab* view = tab ? tab->qtItem() : nullptr;
    if (!view)
        return;
    view->raise();

    const int height = view->height();
    const int y = view->mapFromGlobal(event->globalPos()).y();
    if (y < -(height / 2) || y > height + height / 2) {
        ItemEventDispatcher* dispatcher = bar->eventDispatcher();
        // The handler may tear the tab off; without one the drag ends here.
        if (!dispatcher)
            return;
        const QPointer<QtTabBar> self(this);
        const QPointer<QtTab> held(view);
        const bool tornOff = dispatcher->onDragOff(tab);
        // Whatever it answers, the handler may have closed this view, or the tab.
        if (!self)
            return;
        if (tornOff) {
            // The handler's drag ran a loop of its own, which took the release: the press is
            // over, or the row would stay as the press left it, whatever tabs come and go.
            endPress();
            return;
        }
        if (!held || !held->item())
            return;
    }

    // The ends of the row are those of the shown tabs, which need not be the item's first ones.
    const int place = m_shownTabs.indexOf(view);
    const int dx = event->globalPos().x() - m_lastMousePos.x();
    if (place < 0 || (place == 0 && dx <= 0) || (place >= lastShownIndex() && dx >= 0))
        return;
    if (std::abs(dx) > QApplication::startDragDistance()) {
        // The tab follows the point where it was grabbed, so that a relayout of the row (a
        // restyled tab, a neighbour moved in the layout) does not lose the distance dragged.
        const int x = mapFromGlobal(event->globalPos()).x() - m_grabOffset;
        // The grab point travels with the tab: a drag off the row hangs its picture there.
        m_pressPosition.rx() += x - view->x();
        view->move(x, view->y());
        m_lastMousePos = event->globalPos();
    }
    const int offset = view->x() - m_pressTabPos.x();
    if (std::abs(offset) > view->width() / 2)
        moveTab(place, place + (offset > 0 ? 1 : -1));
    QWidget::mouseMoveEvent(event);
}

void QtTabBar::moveTab(int from, int to)
{
    if (from < 0 || to < 0 || from >= m_shownTabs.size() || to >= m_shownTabs.size())
        return;
    QtTab* draggedView = m_shownTabs[from];
    QtTab* targetView = m_shownTabs[to];
    if (!draggedView || !targetView || !draggedView->item() || !targetView->item())
        return;
    const int draggedWidth = draggedView->width();
    const int targetWidth = targetView->width();
    const int offset = draggedView->x() - m_pressTabPos.x();
    if (std::abs(offset) <= std::min(draggedWidth, targetWidth) / 2)
        return;

    m_mainLayout->removeWidget(targetView);
    m_mainLayout->insertWidget(from, targetView, 0);
    auto* slide = new QPropertyAnimation(targetView, "pos", targetView);
    slide->setDuration(kSlideDuration);
    slide->setEasingCurve(QEasingCurve::InOutQuad);
    slide->setStartValue(targetView->pos());
    slide->setEndValue(
        offset < 0 ? QPoint(m_pressTabPos.x() - targetWidth + draggedWidth, m_pressTabPos.y()) : m_pressTabPos);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
    m_pressTabPos.rx() += offset < 0 ? -targetWidth : targetWidth;

    // The user reorders the row as it is shown, so the item's tabs first take the row's order.
    settleRow();
    m_shownTabs.swapItemsAt(from, to);
    item()->swapTab(from, to);
    m_currentIndex = to;
}

void QtTabBar::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_pressed) {
        // The dragged tab is the one at the view's own index: after a swap the item's current
        // tab is the neighbour that slid away.
        Tab* dragged = m_dragging ? tabAt(m_currentIndex) : nullptr;
        if (QtTab* view = dragged ? dragged->qtItem() : nullptr) {
            if (std::abs(view->x() - m_pressTabPos.x()) < view->width() / 2)
                view->move(m_pressTabPos.x(), view->y());
            view->lower();
        }
        m_pressed = false;
        m_dragging = false;
        QTimer::singleShot(kClickOrDragDelay, this, &QtTabBar::onClickOrDrag);
        fitTabs();
    }
    QWidget::mouseReleaseEvent(event);
}

void QtTabBar::endPress()
{
    m_pressed = false;
    m_dragging = false;
    TabBar* bar = item();
    m_currentIndex = bar ? bar->currentIndex() : -1;
    fitTabs();
}

void QtTabBar::onClickOrDrag()
{
    TabBar* bar = item();
    if (!bar)
        return;
    // This may run inside a loop of the host's, whose tabs came and went meanwhile: only the
    // pressed tab, where it is now, may become current.
    const int pressed = bar->indexOf(m_pressedTab.get());
    if (m_pressed && m_dragging) {
        bar->setCurrentIndex(pressed, false);
        return;
    }
    // Both the press and the release ask for a decision; a click is reported once.
    if (m_clickReported)
        return;
    m_clickReported = true;
    QPointer<QtTabBar> self(this);
    if (bar->currentIndex() == m_currentIndex) {
        if (ItemEventDispatcher* dispatcher = bar->eventDispatcher())
            dispatcher->onCurrentIndexChanged(bar);
    }
    if (self && item())
        item()->setCurrentIndex(m_currentIndex, true);
}

void QtTabBar::onCloseTab(Tab* tab)
{
    TabBar* bar = item();
    if (bar && tab && bar->eventDispatcher())
        bar->eventDispatcher()->onTabCloseButtonClicked(tab);
}

}  // namespace tovi
