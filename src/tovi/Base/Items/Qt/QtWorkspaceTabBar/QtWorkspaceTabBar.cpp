/*
 * Draws the workspace tabs as interlocking slanted shapes, lays them out by hand and offers those
 * beyond the last place in a drop-down menu. A press on a tab or a pick from the menu first asks
 * the item's event dispatcher, then updates the tab views and last the item. The bar keeps two
 * lists that overlap: the views that have a place, and the views that compete for the last place.
 * A pick from the menu swaps a view into that last place. Colours and sizes are read afresh from
 * the item's appearance, with built-in values where it gives none.
 */
#include <tovi/Base/Items/Qt/QtWorkspaceTabBar/QtWorkspaceTabBar.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/BaseUtil/Info.h>
#include <tovi/Base/Items/ItemEventDispatcher.h>
#include <tovi/Base/Items/Qt/ShowMoreDropDownMenuItem.h>
#include <tovi/Base/TrashBin/QtDeferredDelete.h>

#include <plix/Translator.h>

#include <QEvent>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QWidgetAction>

#include <optional>

namespace tovi {

/// Colours and sizes of the workspace tabs. A missing colour is not painted; a size the
/// appearance leaves unset takes the value of the title bar's style.
struct WorkspaceTabLook {
    std::optional<QColor> background;
    std::optional<QColor> text;
    std::optional<QColor> hoveredText;
    std::optional<QColor> selectedText;
    std::optional<QColor> selectedBackground;
    int minimumTabWidth = 96;
    int tabHeight = 24;
    // The gap between the right edge of the last tab and the button that opens the menu.
    int buttonOffset = 2;
    // Counted on both sides of the caption, as is `sideWidth`: with the values here a caption gets
    // 2 * (24 + 2) = 52 pixels besides its own width.
    int textMargin = 2;
    int sideWidth = 24;
    int fontSize = 12;
};

namespace {

// The index of the last place in the bar. The tab standing there is also listed in the menu,
// because a pick can push it out.
constexpr int kFirstOverflowPosition = QtWorkspaceTabBar::kPlaces - 1;
const QColor kMenuBackground(255, 255, 255);
const QColor kMenuBorder(217, 221, 228);
const QColor kMoreButtonNormal(0, 0, 0);
const QColor kMoreButtonHovered(89, 99, 112);
const QColor kMoreButtonMenuShown(250, 250, 250);
constexpr int kMoreButtonSize = 24;

// An absent colour stays distinct from a transparent one, so that callers can choose their own
// fallback.
std::optional<QColor> qColor(const plix::OwnerPtr<Color>& color)
{
    if (!color)
        return std::nullopt;
    return QColor(color->red(), color->green(), color->blue(), color->alpha());
}

WorkspaceTabLook lookOf(const Item* item)
{
    WorkspaceTabLook look;
    if (!item || !item->appearanceSetting())
        return look;
    // The cast is unchecked: the item's setting must be an `AppearanceSetting`.
    const auto& appearance = static_cast<const AppearanceSetting&>(*item->appearanceSetting());
    const WorkspaceTabBarApparanceSetting& setting = appearance.workSpacetabBarAppearanceSetting();
    look.background = qColor(setting.backgroundColor);
    look.text = qColor(setting.textColor);
    look.hoveredText = qColor(setting.hoveredTextColor);
    look.selectedText = qColor(setting.selectedTextColor);
    look.selectedBackground = qColor(setting.selectedBackgroundColor);
    // Zero and negative sizes count as unset and leave the default in place.
    auto take = [](int value, int& into) {
        if (value > 0)
            into = value;
    };
    take(setting.minimumTabWidth, look.minimumTabWidth);
    take(setting.tabHeight, look.tabHeight);
    take(setting.buttonOffset, look.buttonOffset);
    take(setting.textMargin, look.textMargin);
    take(setting.sideWidth, look.sideWidth);
    look.fontSize = appearance.fontSize();
    return look;
}

// A size in pixels keeps the measured caption width in the same unit as the tab sizes, whatever
// the screen's resolution.
QFont tabFont(int pixelSize)
{
    QFont font;
    font.setPixelSize(pixelSize);
    return font;
}

/// The outline of a tab `size` big at place `index`, selected or not.
QPolygon tabShape(int index, bool selected, QSize size)
{
    const int w = size.width();
    const int h = size.height();
    // Every view from the last place on gets a straight right edge, since any of them may be
    // swapped into that place.
    const bool last = index >= kFirstOverflowPosition;
    const int right = last ? w : w - h;
    // The first tab has a straight left edge. At 96 by 24 its top runs from 0 to 72 and its right
    // side slants down to 96, while the next tab starts at 72.
    if (index == 0)
        return QPolygon({QPoint(0, 0), QPoint(0, h), QPoint(w, h), QPoint(w - h, 0)});
    // A selected tab shows its whole left slant, over the neighbour's corner.
    if (selected)
        return QPolygon({QPoint(h, 0), QPoint(0, h), QPoint(w, h), QPoint(right, 0)});
    // An unselected tab gives up its lower left corner to the neighbour before it. For a height of
    // 24 the outline starts at (12, 12), where the two slants cross, and follows the neighbour's
    // slant down to (24, 24).
    return QPolygon({QPoint(h / 2, h / 2), QPoint(h, h), QPoint(w, h), QPoint(right, 0), QPoint(h, 0)});
}

}  // namespace

QtWorkspaceTab::QtWorkspaceTab(WorkspaceTab* item, int index, QWidget* parent)
    : QtItemWith<QWidget, WorkspaceTab, QWidget*>("tovi::QtWorkspaceTab::QtWorkspaceTab", item, parent),
      m_selected(index == 0),
      m_index(index)
{
    item->setQtItem(this);
    // Must come before `setText`: it resets the minimum width, which `setText` then raises for a
    // long caption.
    updateAppearance();
    // The caption is the file's text; the user sees it in the language of the loaded tables.
    setText(plix::TranslatorManager::Get()->Translate("ZantheraFramework", QString::fromStdWString(item->caption())));
}

WorkspaceTabLook QtWorkspaceTab::look() const
{
    return lookOf(item());
}

void QtWorkspaceTab::updateAppearance()
{
    const WorkspaceTabLook look = this->look();
    // An invalid `QColor` stands for a missing one from here on; `paintEvent` then skips the fill
    // or takes the palette's text colour.
    m_background = look.background.value_or(QColor());
    m_textColor = look.text.value_or(QColor());
    m_disabledTextColor = m_textColor;
    if (m_disabledTextColor.isValid())
        m_disabledTextColor.setAlphaF(0.3);
    m_selectedBackground = look.selectedBackground.value_or(QColor());
    m_selectedTextColor = look.selectedText.value_or(QColor());
    m_hoveredTextColor = look.hoveredText.value_or(QColor());
    setFixedHeight(look.tabHeight);
    setMinimumWidth(look.minimumTabWidth);
}

void QtWorkspaceTab::setText(const QString& text)
{
    m_text = text;
    const WorkspaceTabLook look = this->look();
    const int width
        = QFontMetrics(tabFont(look.fontSize)).horizontalAdvance(text) + 2 * (look.sideWidth + look.textMargin);
    // With the default sizes a caption 40 wide needs 92 and stays at the minimum of 96, while one
    // 60 wide fixes the tab at 112. Fixing the width also sets the minimum size, from which the
    // bar reads the tab's width.
    if (width > look.minimumTabWidth)
        setFixedWidth(width);
    // The bar has no layout, so Qt posts it a `LayoutRequest`, which the bar answers by placing
    // its tabs again.
    updateGeometry();
}

void QtWorkspaceTab::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

void QtWorkspaceTab::refresh(QtItem::EWhatDirty whatDirty)
{
    WorkspaceTab* tab = item();
    TOVI_CHECK(tab, "curTab为空!", return );
    switch (whatDirty) {
    case QtItem::eVisibility:
        // A tab that has no place in the bar stays hidden whatever its item says.
        setVisible(tab->visible() && m_placed);
        updateGeometry();
        break;
    case QtItem::eAbility:
        setEnabled(tab->enabled());
        update();
        break;
    case QtItem::eSelection: {
        TOVI_CHECK(tab->parent(), "curTab->parent()为空!", return );
        // Goes by the item's current tab, not by the index that the bar's view keeps.
        if (auto* bar = itemCast<WorkspaceTabBar>(tab->parent()))
            setSelected(bar->currentWorkspaceTab() == tab);
        break;
    }
    case QtItem::eAppearanceSetting:
        updateAppearance();
        // The caption is unchanged but has to be measured again with the new font size and
        // margins.
        setText(text());
        update();
        break;
    default:
        break;
    }
}

bool QtWorkspaceTab::barIsDisabled() const
{
    auto* bar = qobject_cast<QtWorkspaceTabBar*>(parentWidget());
    return bar && !bar->isEnabled();
}

void QtWorkspaceTab::enterEvent(QEvent* event)
{
    // Hover is not tracked while the whole bar is disabled; a tab disabled on its own is not
    // covered by this test.
    if (!barIsDisabled()) {
        m_hovered = true;
        update();
    }
    QWidget::enterEvent(event);
}

void QtWorkspaceTab::leaveEvent(QEvent* event)
{
    if (!barIsDisabled()) {
        m_hovered = false;
        update();
    }
    QWidget::leaveEvent(event);
}

void QtWorkspaceTab::mousePressEvent(QMouseEvent* /*event*/)
{
    // Switching starts on the press, not on the release. The signal carries the item's index,
    // which can differ from the place `m_index`, and nothing of this tab is touched after it, as a
    // handler may take the bar down.
    if (WorkspaceTab* tab = item())
        emit tabClicked(tab->index());
}

void QtWorkspaceTab::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    const WorkspaceTab* tab = item();
    if (!tab || !tab->visible())
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QColor fill = m_selected ? m_selectedBackground : m_background;
    if (fill.isValid()) {
        QPainterPath path;
        path.addPolygon(tabShape(m_index, m_selected, size()));
        path.closeSubpath();
        painter.fillPath(path, fill);
    }
    const QFont font = tabFont(look().fontSize);
    const QFontMetrics metrics(font);
    const int w = width();
    const int h = height();
    const int textWidth = metrics.horizontalAdvance(m_text);
    // Centres the caption on the straight top edge, which leaves out the slants. For a tab 96 by
    // 24 and a text 40 wide, half the room gives x = 16 in the first place, 28 in a middle one and
    // 40 in the last.
    const int room
        = m_index == 0 ? w - textWidth - h : (m_index < kFirstOverflowPosition ? w - textWidth : w - textWidth + h);
    // Selection wins over hover, and hover over the disabled colour.
    QColor pen = m_selected ? m_selectedTextColor
                            : (m_hovered ? m_hoveredTextColor : (isEnabled() ? m_textColor : m_disabledTextColor));
    if (!pen.isValid())
        pen = palette().color(QPalette::WindowText);
    painter.setFont(font);
    painter.setPen(pen);
    // Whole pixels, so that the caption sits on the pixel grid.
    painter.drawText(QRectF(qreal(room / 2), qreal((h - metrics.height()) / 2), w, h), m_text, QTextOption());
}

ShowDynamicPanelButton::ShowDynamicPanelButton(QWidget* parent)
    : QPushButton(parent),
      m_normal(kMoreButtonNormal),
      m_hoveredColor(kMoreButtonHovered),
      m_menuShownColor(kMoreButtonMenuShown)
{
    setMinimumSize(kMoreButtonSize, kMoreButtonSize);
    // A click on the button leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
}

void ShowDynamicPanelButton::setColors(const QColor& normal, const QColor& hovered, const QColor& menuShown)
{
    m_normal = normal.isValid() ? normal : kMoreButtonNormal;
    m_hoveredColor = hovered.isValid() ? hovered : kMoreButtonHovered;
    m_menuShownColor = menuShown.isValid() ? menuShown : kMoreButtonMenuShown;
    update();
}

void ShowDynamicPanelButton::setMenuShown(bool shown)
{
    m_menuShown = shown;
    update();
}

void ShowDynamicPanelButton::enterEvent(QEvent* event)
{
    m_hovered = true;
    update();
    QPushButton::enterEvent(event);
}

void ShowDynamicPanelButton::leaveEvent(QEvent* event)
{
    m_hovered = false;
    update();
    QPushButton::leaveEvent(event);
}

void ShowDynamicPanelButton::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const int h = height();
    QPainterPath triangle;
    // A right triangle with its corner at the bottom left. Its width follows the height, so a
    // wider button leaves the rest blank; the base class is not called, so no button frame is
    // drawn.
    triangle.addPolygon(QPolygon({QPoint(0, 0), QPoint(0, h), QPoint(h, h)}));
    triangle.closeSubpath();
    painter.fillPath(
        triangle, m_menuShown ? kMoreButtonMenuShown : (m_hovered ? kMoreButtonHovered : kMoreButtonNormal));
}

QtWorkspaceTabBar::QtWorkspaceTabBar(WorkspaceTabBar* item)
    : QtItemWith<QWidget, WorkspaceTabBar>("tovi::QtWorkspaceTabBar::QtWorkspaceTabBar", item)
{
    item->setQtItem(this);
    int position = 0;
    for (WorkspaceTab* tab : item->rawTabs()) {
        // A tab that already has a view is passed over without using up a position, so the places
        // fill without gaps.
        if (!tab || tab->qtItem())
            continue;
        auto* view = new QtWorkspaceTab(tab, position, this);
        connect(view, &QtWorkspaceTab::tabClicked, this, &QtWorkspaceTabBar::onTabIndexChanged);
        m_tabs.append(view);
        // The view at the last place enters both lists; those after it enter only `m_hiddenTabs`.
        // The button therefore appears as soon as the last place is filled.
        if (position >= kFirstOverflowPosition) {
            if (!m_moreButton) {
                m_moreButton = new ShowDynamicPanelButton(this);
                // The triangle takes the tabs' caption colours, so that it shows on the title bar
                // of either theme.
                const WorkspaceTabLook look = lookOf(item);
                m_moreButton->setColors(look.text.value_or(QColor()), look.hoveredText.value_or(QColor()),
                    look.selectedBackground.value_or(QColor()));
                connect(m_moreButton, &QPushButton::clicked, this, &QtWorkspaceTabBar::onDynamicPanelBtnClicked);
            }
            if (position >= kPlaces) {
                // Without the placed flag, a later visibility refresh would show the view again
                // although it has no place.
                view->setPlaced(false);
                view->hide();
                m_tabs.removeLast();
            }
            m_hiddenTabs.append(view);
        }
        ++position;
    }
    // Visibility and the bar's height have to be settled before `placeTabs`, which reads both.
    for (QtWorkspaceTab* view : m_tabs)
        view->refresh(QtItem::eVisibility);
    setFixedHeight(lookOf(item).tabHeight);
    placeTabs();
    const int current = item->currentIndex();
    if (current >= 0 && current < item->count()) {
        m_currentIndex = current;
        updateTabStates();
        // Taking over the item's current tab is not a switch by the user, so it goes without
        // notice.
        item->setCurrentIndex(m_currentIndex, false);
    }
}

// Lines up the placed tabs from the left, bottom aligned, then the menu button, and makes the bar
// at least as wide as they need. Geometry is set only where it differs: a new minimum width can
// resize the bar and lead back here through `resizeEvent`, and the second pass then changes
// nothing.
void QtWorkspaceTabBar::placeTabs()
{
    const WorkspaceTabLook look = lookOf(item());
    const int barHeight = height();
    int x = 0;
    int right = 0;
    for (QtWorkspaceTab* view : m_tabs) {
        // Asks relative to the bar, because the constructor places the tabs before the bar itself
        // is shown.
        if (!view->isVisibleTo(this))
            continue;
        // A tab is as wide as its caption needs, and never narrower than the least tab width.
        const QSize size = view->minimumSize();
        const QRect place(x, barHeight - size.height(), size.width(), size.height());
        if (view->geometry() != place)
            view->setGeometry(place);
        right = place.right() + 1;
        // Neighbours overlap by their height, so that the slants interlock.
        x += size.width() - size.height();
    }
    if (m_moreButton) {
        const QSize size = m_moreButton->size().expandedTo(m_moreButton->minimumSize());
        // `x` already has the last tab's overlap taken off, and adding the bar's height restores
        // it. Three tabs of 96 by 24 start at 0, 72 and 144 and leave `x` at 216; the last one
        // ends at 240, and with an offset of 2 the button starts at 242.
        const QRect place(x + barHeight + look.buttonOffset, barHeight - size.height(), size.width(), size.height());
        if (m_moreButton->geometry() != place)
            m_moreButton->setGeometry(place);
        right = place.right() + 1;
    }
    if (minimumWidth() != right)
        setMinimumWidth(right);
}

void QtWorkspaceTabBar::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    placeTabs();
}

bool QtWorkspaceTabBar::event(QEvent* event)
{
    // Qt posts this when a child is shown, hidden or changes its size limits.
    if (event->type() == QEvent::LayoutRequest)
        placeTabs();
    return QWidget::event(event);
}

void QtWorkspaceTabBar::refresh(QtItem::EWhatDirty /*whatDirty*/) { }

void QtWorkspaceTabBar::setCurrentIndex(int index, bool notify)
{
    WorkspaceTabBar* bar = item();
    if (!bar || index < 0 || index >= bar->count())
        return;
    m_currentIndex = index;
    updateTabStates();
    // The item is told last: the tab views already agree with the new index when its code runs,
    // and nothing of this view is touched afterwards.
    bar->setCurrentIndex(index, notify);
}

void QtWorkspaceTabBar::updateTabStates()
{
    WorkspaceTabBar* bar = item();
    // The loop below also reaches views without a place, so that the menu can mark the current
    // workspace.
    if (!bar)
        return;
    // Tabs added after this view was made have no view of their own.
    for (WorkspaceTab* tab : bar->rawTabs())
        if (tab && tab->qtItem())
            tab->qtItem()->setSelected(tab->index() == m_currentIndex);
}

bool QtWorkspaceTabBar::approvesSwitchingTo(int index)
{
    WorkspaceTabBar* bar = item();
    if (!bar)
        return false;
    ItemEventDispatcher* dispatcher = bar->eventDispatcher();
    // With no dispatcher there is nobody to object.
    if (!dispatcher)
        return true;
    // `self` is tested before `item()`, which must not be called on a deleted view. A true result
    // thus also tells the caller that the bar still lives and is bound.
    QPointer<QtWorkspaceTabBar> self(this);
    const bool approved
        = dispatcher->onDoesApproveOfSwitching(bar, bar->currentWorkspaceTab(), bar->workspaceTabAt(index));
    // The handler may have taken the bar down.
    return approved && self && item();
}

void QtWorkspaceTabBar::onTabIndexChanged(int index)
{
    // A press on the current tab is put to the handler as well, unlike a pick of the current one
    // from the menu.
    if (approvesSwitchingTo(index))
        setCurrentIndex(index, true);
}

void QtWorkspaceTabBar::onDynamicPanelBtnClicked()
{
    WorkspaceTabBar* bar = item();
    if (!bar || !m_moreButton)
        return;
    m_menu = new QMenu(this);
    connect(m_menu, &QMenu::aboutToHide, this, &QtWorkspaceTabBar::onDropdownMenuHide);
    m_moreButton->setMenuShown(true);
    const QFont font = tabFont(lookOf(bar).fontSize);
    m_menu->setStyleSheet(
        QStringLiteral("QMenu{background-color: %1;\nborder: %2 %3 %4;\nborder-radius: %5 %6 %7 %8;}\n")
            .arg(kMenuBackground.name(), QStringLiteral("1"), QStringLiteral("solid"), kMenuBorder.name(),
                QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("2")));
    const QString check = QString::fromStdWString(
        bar->showMoreInfo() ? bar->showMoreInfo()->icon().get(EIconSize::Size16, EIconStatus::Normal, false) : L"");
    // Lists the view now in the last place along with those that have none.
    for (QtWorkspaceTab* view : m_hiddenTabs) {
        WorkspaceTab* tab = view->item();
        // Hidden workspaces are not offered; disabled ones are shown greyed.
        if (!tab || !tab->visible())
            continue;
        auto* action = new QWidgetAction(m_menu);
        auto* row = new ShowMoreDropDownMenuItem(m_menu);
        row->setContent(check, view->text(), font, view->isSelected());
        // The action takes ownership of the row, and the menu owns the action, so both go when the
        // menu is deleted.
        action->setDefaultWidget(row);
        // The position, not the caption, names the workspace: two may share a caption.
        action->setData(tab->index());
        action->setEnabled(tab->enabled());
        m_menu->addAction(action);
    }
    connect(m_menu, &QMenu::triggered, this, &QtWorkspaceTabBar::dropDownMenuActionChecked);
    // `popup` returns at once; the pick and the closing arrive later through the connected
    // signals.
    m_menu->popup(m_moreButton->mapToGlobal(QPoint(0, m_moreButton->height())));
}

void QtWorkspaceTabBar::dropDownMenuActionChecked(QAction* action)
{
    WorkspaceTabBar* bar = item();
    auto* widgetAction = qobject_cast<QWidgetAction*>(action);
    if (!bar || !widgetAction || !qobject_cast<ShowMoreDropDownMenuItem*>(widgetAction->defaultWidget()))
        return;
    bool known = false;
    // `known` tells a real index 0 from data that is no number.
    const int index = action->data().toInt(&known);
    WorkspaceTab* tab = known ? bar->workspaceTabAt(index) : nullptr;
    QtWorkspaceTab* chosen = tab ? tab->qtItem() : nullptr;
    if (!chosen)
        return;
    // The handler that may refuse a click on a tab may refuse a pick from the menu just as well.
    const QPointer<QtWorkspaceTab> guard(chosen);
    // The current workspace needs no approval, though it may still have to be brought into the
    // bar. After a refusal no member is read, as the bar may be gone; `guard` covers a handler
    // that removed only the chosen tab.
    if (index != m_currentIndex && (!approvesSwitchingTo(index) || !guard))
        return;
    // If the last place holds C and D is picked, D takes it and C is hidden. C stays on offer,
    // because `m_hiddenTabs` keeps every view that can stand there and is not changed here.
    if (!m_tabs.isEmpty() && m_tabs.last() != chosen && !m_tabs.contains(chosen)) {
        QtWorkspaceTab* replaced = m_tabs.last();
        replaced->setPlaced(false);
        replaced->hide();
        m_tabs.last() = chosen;
        // The flag has to be set before the refresh, which shows a view only if it is placed.
        chosen->setPlaced(true);
        chosen->refresh(QtItem::eVisibility);
        placeTabs();
    }
    if (index != m_currentIndex)
        setCurrentIndex(index, true);
}

void QtWorkspaceTabBar::onDropdownMenuHide()
{
    if (m_moreButton)
        m_moreButton->setMenuShown(false);
    // Each click makes a menu of its own. It still delivers the chosen action after it hid.
    auto* menu = qobject_cast<QMenu*>(sender());
    if (!menu)
        return;
    deleteQtObjectLater(menu);
    // A further click may already have stored its own menu here, which must stay.
    if (menu == m_menu)
        m_menu = nullptr;
}

}  // namespace tovi
