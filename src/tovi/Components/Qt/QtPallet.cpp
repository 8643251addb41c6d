#include "QtPallet.h"

#include <tovi/Base/BaseUtil/Color.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/Layout/Qt/QtResizeGrip.h>
#include <tovi/Components/GraphicsCanvas.h>
#include <tovi/Components/HotKeys/HotkeyManager.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/Qt/QtPalletButton.h>
#include <tovi/Components/Qt/QtPalletFooter.h>
#include <tovi/Components/Qt/QtPalletHandle.h>
#include <tovi/Components/Qt/QtPalletHeader.h>
#include <tovi/Util/Utility/Utility.h>

#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace tovi {

namespace {

constexpr int kFreeShellMargin = 1;

QString shellName(const Pallet& pallet, const QWidget& content)
{
    QString name = QStringLiteral("QtPallet#") + QString::fromStdWString(pallet.header().caption);
    if (!content.objectName().isEmpty())
        name += '#' + content.objectName();
    return name;
}

}  // namespace

QtPallet::~QtPallet() = default;

void QtPallet::initialize(int margin)
{
    QWidget* widget = qtWidget();
    TOVI_CHECK(widget, "qtWgt为空", return );
    TOVI_CHECK(m_pallet, "pallet为空", return );
    auto* layout = new QVBoxLayout(widget);
    layout->setSpacing(0);
    layout->setContentsMargins(margin, margin, margin, margin);
    if (m_pallet->minWidth() > 0)
        widget->setMinimumWidth(m_pallet->minWidth());
    if (m_pallet->minHeight() > 0)
        widget->setMinimumHeight(m_pallet->minHeight());
    QWidget* content = m_pallet->qtContent();
    if (content)
        widget->setObjectName(shellName(*m_pallet, *content));
    if (!m_pallet->header().empty()) {
        m_header = new QtPalletHeader(m_pallet);
        layout->addWidget(m_header);
    }
    if (content) {
        layout->addWidget(content);
        content->show();
    } else {
        layout->addStretch();
    }
    if (!m_pallet->footer().empty()) {
        m_footer = new QtPalletFooter(m_pallet);
        layout->addWidget(m_footer);
    }
    m_pallet->setPadding(margin);
    Utility::setBackground(widget, Color::fromCode(ColorCode::PanelM));
}

void QtPallet::refresh()
{
    if (m_header)
        m_header->refresh();
    if (m_footer)
        m_footer->refresh();
    if (QWidget* widget = qtWidget())
        Utility::setBackground(widget, Color::fromCode(ColorCode::PanelM));
}

void QtPallet::handBackContent(QWidget& shell) const
{
    // A pallet that retires its shell detaches it first and hands the content back itself.
    if (m_pallet)
        m_pallet->handBackShellContent(shell);
}

void QtPallet::detachPallet()
{
    m_pallet = nullptr;
    if (m_header)
        m_header->detachPallet();
    if (m_footer)
        m_footer->detachPallet();
}

void QtPallet::paintFrame(QWidget& widget) const
{
    if (!m_pallet || !m_pallet->wantBorder())
        return;
    QPainter painter(&widget);
    QColor line;
    line.setNamedColor(QString::fromStdString(Color::fromCode(ColorCode::Line01).hex(true)));
    painter.setPen(line);
    painter.drawRect(0, 0, widget.width() - 1, widget.height() - 1);
}

QtPalletWithArrangementArea::QtPalletWithArrangementArea(Pallet* pallet)
    : QWidget(pallet ? Utility::latestQtWidget(pallet->area()) : nullptr), QtPallet(pallet)
{
}

QtPalletWithArrangementArea::~QtPalletWithArrangementArea()
{
    handBackContent(*this);
    delete m_handle.data();
}

void QtPalletWithArrangementArea::decorate()
{
    if (!m_pallet)
        return;
    initialize(m_pallet->wantBorder() ? 1 : 0);
    if (m_pallet->needHandle())
        m_handle = new QtPalletHandle(this);
}

void QtPalletWithArrangementArea::detachPallet()
{
    // The handle observes the pallet's area through the pallet: it lets go first.
    if (QtPalletHandle* handle = m_handle) {
        m_handle = nullptr;
        handle->retire();
    }
    QtPallet::detachPallet();
}

void QtPalletWithArrangementArea::refresh()
{
    QtPallet::refresh();
    if (QtPalletHandle* handle = m_handle)
        if (m_pallet)
            handle->refreshTheme();
}

QtPalletHandle* QtPalletWithArrangementArea::handle() const
{
    return m_handle.data();
}

void QtPalletWithArrangementArea::refreshHandle()
{
    if (QtPalletHandle* handle = m_handle)
        if (m_pallet)
            handle->refreshAll();
}

bool QtPalletWithArrangementArea::event(QEvent* event)
{
    if (event->type() == QEvent::ParentChange) {
        if (surfaceMismatch()) {
            // Not at once: the move may come from input that the old surface is delivering.
            // Until then nothing is drawn onto a surface that cannot take it.
            setUpdatesEnabled(false);
            QMetaObject::invokeMethod(
                this, [this] { matchWindowSurface(); }, Qt::QueuedConnection);
        }
        refreshHandle();
    } else if (event->type() == QEvent::KeyPress
        && HotkeyManager::get()->takeTypedKey(static_cast<QKeyEvent*>(event))) {
        // A letter that no widget of the pallet took, as on a slider, is a typed hotkey: no view
        // lies inside a pallet to have heard it already.
        event->accept();
        return true;
    } else if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape
        && static_cast<QKeyEvent*>(event)->modifiers() == Qt::NoModifier) {
        if (GraphicsCanvas* canvas = GraphicsCanvas::get())
            canvas->activateCanvas();
        event->accept();
        return true;
    }
    return QWidget::event(event);
}

bool QtPalletWithArrangementArea::surfaceMismatch() const
{
    // Once a neighbour has a native window, the shell has one too, and moving to another window
    // keeps the surface it was made with. Between the opaque desktop and a translucent floating
    // window that surface cannot take the window's pixels, and the pallet shows stale.
    const QWindow* own = internalWinId() ? windowHandle() : nullptr;
    const QWindow* top = isWindow() ? nullptr : window()->windowHandle();
    return own && top && own->requestedFormat().hasAlpha() != top->requestedFormat().hasAlpha();
}

void QtPalletWithArrangementArea::matchWindowSurface()
{
    if (surfaceMismatch()) {
        const bool shown = isVisible();
        hide();
        destroy(true, true);
        create();
        setVisible(shown);
    }
    setUpdatesEnabled(true);
}

void QtPalletWithArrangementArea::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    refreshHandle();
}

void QtPalletWithArrangementArea::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    paintFrame(*this);
}

QtPalletWithoutArrangementArea::QtPalletWithoutArrangementArea(Pallet* pallet)
    : QtWindow(nullptr, true, QtWindow::eNoLayout), QtPallet(pallet)
{
}

QtPalletWithoutArrangementArea::~QtPalletWithoutArrangementArea()
{
    handBackContent(*this);
}

void QtPalletWithoutArrangementArea::decorate()
{
    if (!m_pallet)
        return;
    initialize(kFreeShellMargin);
    if (m_pallet->resizable()) {
        m_grip = new QtResizeGrip(this);
        connect(m_grip, &QtResizeGrip::onDraggedAndMoved, this,
            [this](int dx, int dy) { QWidget::resize(width() + dx, height() + dy); });
    }
    m_pallet->setWantBorder(true);
    if (m_footer)
        connect(m_footer, &QtPalletFooter::onClose, this, &QWidget::close);
}

void QtPalletWithoutArrangementArea::show(bool modal)
{
    if (!m_pallet)
        return;
    if (m_pallet->sizeIsValid())
        QWidget::resize(m_pallet->width(), m_pallet->height());
    else
        adjustSize();
    if (m_pallet->positionIsValid())
        move(m_pallet->x(), m_pallet->y());
    else
        placeCentred();
    if (m_footer)
        m_footer->focusCurrentButton();
    if (modal)
        exec();
    else
        QWidget::show();
}

void QtPalletWithoutArrangementArea::placeCentred()
{
    // Placed by us rather than by the window manager, which would not tell where it put the
    // window: a header drag starts from where Qt believes the window is.
    QWidget* parent = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* screen = parent && parent->isVisible() ? parent->screen() : QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();
    const QRect anchor = parent && parent->isVisible() ? parent->frameGeometry() : available;
    QRect placed(QPoint(), size());
    placed.moveCenter(anchor.center());
    placed.moveLeft(std::max(available.left(), std::min(placed.left(), available.right() - placed.width() + 1)));
    placed.moveTop(std::max(available.top(), std::min(placed.top(), available.bottom() - placed.height() + 1)));
    move(placed.topLeft());
}

bool QtPalletWithoutArrangementArea::focusNextPrevChild(bool next)
{
    // Tab walks the footer's buttons, Shift+Tab walks them back, wherever the focus is in the
    // window, and the focus stays on the current one.
    if (!m_footer || m_footer->buttons().empty())
        return QtWindow::focusNextPrevChild(next);
    if (next)
        m_footer->selectNextButton();
    else
        m_footer->selectPreviousButton();
    m_footer->focusCurrentButton();
    return true;
}

void QtPalletWithoutArrangementArea::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->modifiers() == Qt::NoModifier && m_footer && m_footer->currentButton()) {
        // Return presses the footer's current button, the one Tab highlights, as a dialog's
        // default button; the buttons themselves take no Return.
        event->accept();
        m_footer->currentButton()->click();
        return;
    }
    if (event->key() != Qt::Key_Escape) {
        QtWindow::keyPressEvent(event);
        return;
    }
    event->accept();
    Pallet* pallet = m_pallet;
    if (!pallet) {
        close();
        return;
    }
    QPointer<QtPalletWithoutArrangementArea> alive(this);
    if (IPalletEventHandler* handler = pallet->eventHandler())
        handler->onKeyEvent(pallet, IPalletEventHandler::EKey::Escape);
    // The handler may have destroyed the pallet, which detaches this shell.
    if (alive && m_pallet)
        m_pallet->hide(false);
    else if (alive)
        close();
}

void QtPalletWithoutArrangementArea::paintEvent(QPaintEvent* event)
{
    QtWindow::paintEvent(event);
    paintFrame(*this);
}

void QtPalletWithoutArrangementArea::moveEvent(QMoveEvent* event)
{
    QtWindow::moveEvent(event);
    if (m_pallet) {
        m_pallet->setX(pos().x());
        m_pallet->setY(pos().y());
    }
}

void QtPalletWithoutArrangementArea::resizeEvent(QResizeEvent* event)
{
    QtWindow::resizeEvent(event);
    if (m_pallet) {
        m_pallet->setWidth(width());
        m_pallet->setHeight(height());
    }
}

}  // namespace tovi
