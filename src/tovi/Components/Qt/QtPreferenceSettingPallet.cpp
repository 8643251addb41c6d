#include "QtPreferenceSettingPallet.h"

#include <tovi/Base/Balloon/Balloon.h>
#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Items/Button/CheckButton.h>
#include <tovi/Base/Items/Qt/QtButton/QtButtonEx.h>
#include <tovi/Base/Items/Qt/QtToolbar.h>
#include <tovi/Components/PreferenceSettingPallet.h>

#include <QApplication>
#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace tovi {

QtPreferenceSettingPallet::QtPreferenceSettingPallet(PreferenceSettingPallet* pallet) : m_pallet(pallet)
{
    initialize();
    restyle();
}

QtPreferenceSettingPallet::~QtPreferenceSettingPallet()
{
    if (m_watchingEscape)
        qApp->removeEventFilter(this);
}

// The application is watched only while the pallet is up.
void QtPreferenceSettingPallet::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The tips of the ribbon's buttons near the board would stand over it, or under it once the
    // board is raised: they keep off the board while it is up.
    Balloon::holdBackWhileShown(*window());
    if (!m_watchingEscape) {
        m_watchingEscape = true;
        qApp->installEventFilter(this);
    }
}

void QtPreferenceSettingPallet::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (m_watchingEscape) {
        m_watchingEscape = false;
        qApp->removeEventFilter(this);
    }
}

bool QtPreferenceSettingPallet::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && chooseThemeByArrow(watched, *static_cast<QKeyEvent*>(event)))
        return true;
    if (event->type() != QEvent::KeyPress || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape)
        return QWidget::eventFilter(watched, event);
    // The key reaches the window first, then its widgets, which the desktop may keep it from.
    const QWidget* target
        = watched->isWidgetType() ? static_cast<QWidget*>(watched)->window() : QApplication::activeWindow();
    if (!m_pallet || !isVisible() || target == window() || QApplication::activePopupWidget()
        || QApplication::activeModalWidget())
        return QWidget::eventFilter(watched, event);
    m_pallet->onHeaderButtonClicked(m_pallet->pallet());
    return true;
}

bool QtPreferenceSettingPallet::chooseThemeByArrow(QObject* watched, const QKeyEvent& key)
{
    const int step = key.key() == Qt::Key_Right || key.key() == Qt::Key_Down ? 1
        : key.key() == Qt::Key_Left || key.key() == Qt::Key_Up               ? -1
                                                                             : 0;
    // Taken where the key reaches the pallet's native window, once, before it walks its widgets.
    if (step == 0 || key.modifiers() != Qt::NoModifier || !m_pallet || !isVisible()
        || watched != window()->windowHandle() || QApplication::activePopupWidget())
        return false;
    std::vector<CheckButton*> thumbnails;
    for (const auto& [theme, button] : m_pallet->themeButtons())
        if (button && button->qtItem())
            thumbnails.push_back(button);
    const auto chosen = std::find_if(
        thumbnails.begin(), thumbnails.end(), [](const CheckButton* button) { return button->qtItem()->isChecked(); });
    if (thumbnails.empty())
        return false;
    const int count = static_cast<int>(thumbnails.size());
    const int from = chosen == thumbnails.end() ? 0 : static_cast<int>(chosen - thumbnails.begin());
    thumbnails[std::size_t((from + step + count) % count)]->qtItem()->click();
    return true;
}

void QtPreferenceSettingPallet::initialize()
{
    TOVI_CHECK(m_pallet, "m_pallet is nullptr", return );
    Toolbar* toolbar = m_pallet->toolbar();
    TOVI_CHECK(toolbar, "toolbar is nullptr", return );
    m_toolbarView = new QtToolbar(toolbar, Direction::Vertical);
    m_toolbarView->setParent(this);

    auto* group = new QButtonGroup(this);
    group->setExclusive(true);
    for (const auto& [theme, button] : m_pallet->themeButtons()) {
        QtButtonEx* view = button ? button->qtItem() : nullptr;
        if (!view)
            continue;
        view->setAutoExclusive(true);
        group->addButton(view);
    }

    auto* layout = new QVBoxLayout(this);
    // The toolbar's own margins frame the thumbnails.
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_toolbarView, 0, Qt::AlignLeft | Qt::AlignTop);
}

void QtPreferenceSettingPallet::restyle()
{
    // The same colour as the toolbar's own background. Painted here rather than by a style sheet,
    // which would reach the toolbar and its buttons as well.
    const Color& panel = Color::fromCode(ColorCode::PanelM);
    const QColor background(panel.red(), panel.green(), panel.blue(), panel.alpha());
    if (background == m_background)
        return;
    m_background = background;
    update();
}

void QtPreferenceSettingPallet::paintEvent(QPaintEvent*)
{
    QPainter(this).fillRect(rect(), m_background);
}

}  // namespace tovi
