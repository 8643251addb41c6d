#include <tovi/Base/TrashBin/QtDeferredDelete.h>
#include <tovi/Components/Qt/Canvas/QtGraphicsCanvas.h>

#include <tovi/Base/AppearanceSettings/AppearanceSetting.h>
#include <tovi/Base/Items/Qt/QtText.h>
#include <tovi/Components/GraphicsCanvas.h>
#include <tovi/Components/HotKeys/HotkeyGroup.h>
#include <tovi/Components/HotKeys/HotkeyManager.h>
#include <tovi/Components/Qt/Canvas/QtOkCancelButtons.h>
#include <tovi/Components/Qt/QtPallet.h>
#include <tovi/NotificationCenter/EventArgs/KeyEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <utility>
#include <vector>

#include <plix/Diagnostics.h>

namespace tovi {
namespace {
// A strip on the right stays free of the view.
constexpr int kRightMargin = 3;

plix::DebugMode g_recordCanvasKeyRelease("RecordQtCanvasKeyReleaseEvent", "RecordQtCanvasKeyReleaseEvent", 0, "tovi",
    "", "录制Canvas键盘按下事件以支持快捷键录制");

bool inPallet(const QWidget& widget, const QWidget& top)
{
    for (const QWidget* one = &widget; one && one != &top; one = one->parentWidget())
        if (dynamic_cast<const QtPallet*>(one))
            return true;
    return false;
}

/// A field of a pallet keeps no keyboard across a switch of views: its rows show the plan shown
/// next, and typed hotkeys would write into them. What was typed there and not handed in is taken
/// back first, as it belongs to no plan now. The window holds the keyboard for the next view, or,
/// with none, keeps it out of every field. True when the field had it.
bool takeKeyboardFromPallet(QWidget& focus, QWidget& top)
{
    if (!inPallet(focus, top))
        return false;
    if (auto* text = qobject_cast<QtText*>(focus.parentWidget()); text && text->lineEditCell() == &focus)
        text->takeBackEdit();
    top.setFocus(Qt::OtherFocusReason);
    return true;
}
}  // namespace

QtGraphicsCanvas::QtGraphicsCanvas(GraphicsCanvas* owner) : QWidget(nullptr), m_owner(owner)
{
    m_overlay.reset(new QtOkCancelButtons(this, true));
    m_overlay->hide();
    setObjectName("QtGraphicsCanvas");
    registerShotcuts();
    m_shortcutsListener = HotkeyManager::get()->addShortcutsListener([this] { registerShotcuts(); });
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, kRightMargin, 0);
}

QtGraphicsCanvas::~QtGraphicsCanvas()
{
    HotkeyManager::get()->removeShortcutsListener(m_shortcutsListener);
    // The host's view widget outlives this one.
    if (m_viewWidget) {
        m_viewWidget->removeEventFilter(this);
        m_viewWidget->hide();
        m_viewWidget->setParent(nullptr);
    }
    m_overlay.reset();
}

void QtGraphicsCanvas::setViewWidget(QWidget* widget)
{
    // Null again, as when the host goes from a project without views to another, still takes the
    // keyboard from a pallet's field.
    if (widget && widget == m_viewWidget)
        return;
    // A view that had the keyboard hands it to the next one, also across a moment without a
    // view while the host switches projects. Hidden, it would pass the keyboard to whatever
    // widget of the window comes next, such as a text field of a pallet.
    // The window's own focus widget: the window may not be the active one at this moment, such
    // as while a drop-down board has the pointer.
    QWidget* top = m_viewWidget ? m_viewWidget->window() : window();
    if (QWidget* focus = top->focusWidget()) {
        const bool inView = m_viewWidget && (focus == m_viewWidget || m_viewWidget->isAncestorOf(focus));
        m_keyboardWithView |= inView || takeKeyboardFromPallet(*focus, *top);
    }
    if (QWidget* old = m_viewWidget) {
        old->hide();
        layout()->removeWidget(old);
        old->setParent(nullptr);
        old->removeEventFilter(this);
    }
    m_viewWidget = widget;
    if (!widget) {
        repaint();
        return;
    }
    widget->installEventFilter(this);
    widget->setParent(this);
    layout()->addWidget(widget);
    widget->show();
    widget->lower();
    widget->setAcceptDrops(false);
    m_overlay->takeNativeWindow();
    if (m_keyboardWithView)
        widget->setFocus(Qt::OtherFocusReason);
    m_keyboardWithView = false;
}

bool QtGraphicsCanvas::event(QEvent* event)
{
    // The overlay's own window hangs from the native window the canvas was in.
    if (event->type() == QEvent::ParentChange && m_overlay)
        m_overlay->renewNativeWindow();
    return QWidget::event(event);
}

void QtGraphicsCanvas::registerShotcuts()
{
    // The shortcuts of before go first. One of them may be the one whose command changed the
    // hotkeys, still on its way out of its trigger: it goes once that has ended.
    for (QAction* old : std::exchange(m_shortcuts, {})) {
        removeAction(old);
        deleteQtObjectLater(old);
    }
    for (const std::wstring& key : HotkeyManager::get()->systemShortcuts()) {
        auto* action = new QAction(this);
        action->setShortcut(QKeySequence(QString::fromStdWString(key)));
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, &QtGraphicsCanvas::onShortcut);
        addAction(action);
        m_shortcuts.push_back(action);
    }
}

void QtGraphicsCanvas::onShortcut()
{
    if (auto* action = qobject_cast<QAction*>(sender()))
        HotkeyManager::get()->onKeySequenceEvent(action->shortcut());
}

bool QtGraphicsCanvas::eventFilter(QObject* watched, QEvent* event)
{
    QWidget* view = m_viewWidget;
    if (!view || watched != view)
        return QObject::eventFilter(watched, event);
    // Each case may reach the host, which may delete its view inside its answer, or in a board it
    // runs there: Qt would then hand the event on to a widget that is gone. It ends here instead.
    const QPointer<QObject> alive(watched);

    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        // Where the press is, not where the pointer is: a replayed or sent press leaves it alone.
        QWidget* under = QApplication::widgetAt(static_cast<QMouseEvent*>(event)->globalPos());
        if (under == view) {
            if (m_owner)
                m_owner->onMouseButtonClickedOn(this);
        } else if (under) {
            auto* canvas = qobject_cast<QtGraphicsCanvas*>(under->parentWidget());
            if (canvas && canvas->owner())
                canvas->owner()->onMouseButtonClickedOn(canvas);
        }
        break;
    }
    case QEvent::MouseButtonDblClick:
        HotkeyManager::get()->onMouseButtonEvent(static_cast<QMouseEvent*>(event));
        break;
    case QEvent::MouseMove:
        if (!view->hasFocus())
            view->setFocus(Qt::OtherFocusReason);
        break;
    case QEvent::KeyPress:
        // Every key that reaches the view: the pointer may rest on the ribbon button the user
        // just clicked, and the keyboard is the view's all the same.
        HotkeyManager::get()->onKeyEvent(static_cast<QKeyEvent*>(event));
        break;
    case QEvent::ShortcutOverride: {
        HotkeysEventArgs args;
        NotificationCenter::get()->send(ENotificationChannel::eOutput, &args);
        if (args.systemHotkeyEnabled())
            event->ignore();
        else
            event->accept();
        break;
    }
    default:
        break;
    }
    return !alive;
}

void QtGraphicsCanvas::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_viewWidget && m_overlay->isVisible()) {
        m_overlay->adjustPosition();
        update();
    }
}

}  // namespace tovi
