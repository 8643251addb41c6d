/*
 * Shows the desktop's area tree in a Qt widget and turns application input into layout work. While
 * shown, the widget filters the whole application's events: mouse moves lay the stick over the
 * boundary under the pointer, a release applies the dragged distance to it, and key presses go to
 * the notification center, the view cycler or the letter handler. The widget's own moves and
 * resizes are written into its area, which then submits them. Drops go to DragMove, and a recorder
 * and replayer carry them through the journal. The widget must be ended with discard(), which
 * detaches it from its content before deletion.
 */
#include <tovi/Base/Layout/Qt/QtDesktop.h>

#include <tovi/Base/BaseUtil/BaseUtil.h>
#include <tovi/Base/Check.h>
#include <tovi/Base/DragMove/DragMove.h>
#include <tovi/Base/Layout/Adjoinment.h>
#include <tovi/Base/Layout/ArrangementArea.h>
#include <tovi/Base/Layout/ArrangementAreaContent.h>
#include <tovi/Base/Layout/DesktopArrangementArea.h>
#include <tovi/Base/Layout/ResizeSticker.h>
#include <tovi/Base/TrashBin/QtDeferredDelete.h>
#include <tovi/NotificationCenter/EventArgs/KeyEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>
#include <tovi/Util/OwnNativeWindow.h>
#include <tovi/Util/Utility/Utility.h>

#include <plix/Journal.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

#include <array>

namespace tovi {

namespace {

const std::wstring kContentParameter = L"ArrangementAreaContent";
const std::wstring kDropEventName = L"QEvent::Drop";
const std::wstring kCreatorKey = L"tovi::QtDesktop";
const QString kStickStyleSheet
    = QStringLiteral("QLabel {") + QStringLiteral("border: 3px solid #BDC7D5") + QStringLiteral("}");

QtDesktop::LetterHandler& installedLetterHandler()
{
    static QtDesktop::LetterHandler handler;
    return handler;
}

QtDesktop::ViewCycler& installedViewCycler()
{
    static QtDesktop::ViewCycler cycler;
    return cycler;
}

/// Hands Ctrl+Tab or Ctrl+Shift+Tab to the installed cycler, as a copy, like the letters.
void cycleViews(CombineKeyEventArgs::ModifierState combination)
{
    const QtDesktop::ViewCycler cycler = installedViewCycler();
    // The cycler gets true for Ctrl+Tab and false for Ctrl+Shift+Tab; other combinations cycle
    // nothing.
    if (cycler && (combination == CombineKeyEventArgs::Control || combination == CombineKeyEventArgs::ShiftControl))
        cycler(combination == CombineKeyEventArgs::Control);
}

/// Offers a typed key to the installed handler. A copy runs: the handler may install another as
/// it runs.
bool offerToLetterHandler(QKeyEvent* event)
{
    const QtDesktop::LetterHandler handler = installedLetterHandler();
    return handler && handler(event);
}

bool inLineEdit()
{
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->inherits("QLineEdit");
}

bool isProcessKey(int key)
{
    return key == Qt::Key_Escape || key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

CombineKeyEventArgs::ModifierState tabCombination(Qt::KeyboardModifiers modifiers)
{
    if (modifiers == Qt::ShiftModifier)
        return CombineKeyEventArgs::Shift;
    if (modifiers == Qt::ControlModifier)
        return CombineKeyEventArgs::Control;
    if (modifiers == Qt::AltModifier)
        return CombineKeyEventArgs::Alt;
    if (modifiers == Qt::KeyboardModifierMask)
        return CombineKeyEventArgs::AllModifiers;
    return CombineKeyEventArgs::OtherModifiers;
}

// Only drops are recorded. The running drag-move's callback supplies the content's key and the
// parameters; the key is stored among them so that the replayer can find the content again.
class JournalUiRecorderToQtDesktop : public plix::IJournalUiRecorder {
public:
    bool Record(const plix::Any& object, const plix::Any& event, std::wstring& name,
        plix::JournalParameters& parameters) override
    {
        const auto* watched = object.tryCast<QObject*>();
        const auto* qtEvent = event.tryCast<QEvent*>();
        TOVI_CHECK(
            watched && qobject_cast<QtDesktop*>(*watched) && qtEvent && *qtEvent, "Failed to record!", return false);
        if ((*qtEvent)->type() != QEvent::Drop)
            return false;
        DragMove* drag = DragMove::current();
        // A copy runs: the callback may replace itself or end the drag-move as it runs.
        const DragMove::JournalCallback record = drag ? drag->onRecordJournal() : nullptr;
        if (!record)
            return false;
        name = kDropEventName;
        std::wstring contentKey;
        record(contentKey, parameters);
        parameters.emplace(kContentParameter, contentKey);
        return true;
    }
};

class JournalUiReplayerToQtDesktop : public plix::IJournalUiReplayer {
public:
    bool Replay(const plix::Any& object, const std::wstring& name, const plix::JournalParameters& parameters) override
    {
        const auto* watched = object.tryCast<QObject*>();
        TOVI_CHECK(watched && qobject_cast<QtDesktop*>(*watched), "Failed to replay!", return false);
        if (name != kDropEventName)
            return false;
        // The key that the recorder stored selects the content, which replays the drop itself; a
        // missing key or an unknown content fails the replay.
        auto found = parameters.find(kContentParameter);
        ArrangementAreaContent* content
            = found == parameters.end() ? nullptr : ArrangementAreaContentManager::get()->contentBy(found->second);
        TOVI_CHECK(content, "Failed to get the arrangement area content!", return false);
        return content->onReplayJournal(parameters);
    }
};

class JournalUiRecorderAndReplayerCreatorToQtDesktop : public plix::IJournalUiRecorderAndReplayerCreator {
public:
    std::wstring Key() const override { return kCreatorKey; }
    bool IsExclusive() const override { return false; }
    plix::OwnerPtr<plix::IJournalUiRecorder> MakeRecorder() const override
    {
        return plix::OwnerPtr<plix::IJournalUiRecorder>(new JournalUiRecorderToQtDesktop);
    }
    plix::OwnerPtr<plix::IJournalUiReplayer> MakeReplayer() const override
    {
        return plix::OwnerPtr<plix::IJournalUiReplayer>(new JournalUiReplayerToQtDesktop);
    }
};

// Each desktop's constructor comes through here, so the key is looked up first to register the
// creator once.
void registerJournalCreator()
{
    if (plix::JournalUtils::IsJournalUiRecorderAndReplayerCreatorRegistered(kCreatorKey))
        return;
    plix::JournalUtils::RegisterJournalUiRecorderAndReplayerCreator(
        plix::OwnerPtr<plix::IJournalUiRecorderAndReplayerCreator>(new JournalUiRecorderAndReplayerCreatorToQtDesktop));
}

}  // namespace

const QtDesktop::LetterHandler& QtDesktop::letterHandler()
{
    return installedLetterHandler();
}

void QtDesktop::setLetterHandler(LetterHandler handler)
{
    installedLetterHandler() = std::move(handler);
}

void QtDesktop::setViewCycler(ViewCycler cycler)
{
    installedViewCycler() = std::move(cycler);
}

QtDesktop::QtDesktop(ArrangementAreaContent* desktop) : QWidget(nullptr), m_desktop(desktop)
{
    registerJournalCreator();
    setObjectName(QStringLiteral("tovi::QtDesktop"));
    setAcceptDrops(true);
    m_stick = new QtResizingStick(this);
    m_stick->hide();
    refreshBackground(BaseUtil::currentTheme());
}

// discard() must have run before. Hiding normally removed the filter already, and Qt ignores a
// second removal. The end of the desktop also ends the application's event loop.
QtDesktop::~QtDesktop()
{
    TOVI_CHECK(m_discarded, "Forgot to call discard()!");
    qApp->removeEventFilter(this);
    QCoreApplication::quit();
}

// m_desktop is cleared before hiding, so events that still arrive until the deferred deletion find
// no content and leave the area alone. Hiding a shown desktop also takes its filter off the
// application. A second call does nothing.
void QtDesktop::discard()
{
    if (m_discarded)
        return;
    m_discarded = true;
    m_desktop = nullptr;
    hide();
    deleteQtObjectLater(this);
}

void QtDesktop::refreshBackground(ETheme theme)
{
    const Color* color = BaseUtil::backgroundColorOf(theme);
    TOVI_CHECK(color, "Failed to get the color to refresh the background!", return );
    Utility::setBackground(this, *color);
}

DesktopArrangementArea* QtDesktop::desktopArea() const
{
    ArrangementArea* area = m_desktop ? m_desktop->arrangementArea() : nullptr;
    return area ? area->desktop() : nullptr;
}

// Installed on the application, so it sees input before the receiver does, and sees one event
// again at each widget it is passed on to. isSameEvent keeps such repeats from being handled
// twice. Answering true ends the event's way.
bool QtDesktop::eventFilter(QObject* watched, QEvent* event)
{
    // What this filter runs may reach the host, which may delete the event's receiver: the event
    // then ends here, for the filters after this one and the receiver would be handed a freed object.
    const QPointer<QObject> receiver(watched);
    switch (event->type()) {
    case QEvent::MouseMove:
        // Widgets hear moves without a pressed button only when they track the mouse; their
        // window hears every one, so the stick also follows the pointer over plain widgets.
        if (watched && (watched->isWidgetType() || watched->isWindowType()) && !isSameEvent(watched, event))
            onMouseMove(static_cast<QMouseEvent*>(event));
        if (!receiver)
            return true;
        break;
    case QEvent::MouseButtonRelease:
    case QEvent::NonClientAreaMouseButtonRelease:
        if (!isSameEvent(watched, event))
            onMouseRelease(static_cast<QMouseEvent*>(event));
        if (!receiver)
            return true;
        break;
    case QEvent::KeyPress: {
        if (isSameEvent(watched, event)) {
            // A repeat of a key gets the answer given at its first sighting, without asking the
            // host again.
            if (m_lastAnswer)
                return true;
            break;
        }
        // The host's answer may close the stage that this desktop shows, or run a loop of its own
        // whose events replace the latest sighting: the key stays the latest for its way on.
        const QPointer<QtDesktop> alive(this);
        const Sighting key = m_last;
        const bool swallowed = decideKeyPress(static_cast<QKeyEvent*>(event));
        if (alive) {
            m_last = key;
            m_lastAnswer = swallowed;
        }
        if (swallowed || !receiver)
            return true;
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

namespace {
/// What an input event says, which stays the same while it travels.
std::array<int, 4> contentOf(const QEvent* event)
{
    // Mouse events are compared by global position because local ones change from widget to
    // widget. Anything but a key press is read as a mouse event, so callers must pass no further
    // types.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<const QKeyEvent*>(event);
        return {key->key(), static_cast<int>(key->modifiers()), 0, 0};
    }
    const auto* mouse = static_cast<const QMouseEvent*>(event);
    return {mouse->globalPos().x(), mouse->globalPos().y(), static_cast<int>(mouse->button()),
        static_cast<int>(mouse->buttons())};
}
}  // namespace

// The address alone proves nothing, since a later event may reuse it; type, timestamp and content
// must match too, and the receiver must be the next stop. For an event passing window W, line edit
// E and E's parent P, the answers are false, true, true. Each sighting is stored, even a repeat,
// so that the next stop is compared with the latest receiver.
bool QtDesktop::isSameEvent(QObject* watched, const QEvent* event)
{
    const auto* input = static_cast<const QInputEvent*>(event);
    QObject* last = m_last.watched.data();
    bool travelling = false;
    // A window hands its input to a widget, which may lie in an open popup or in the window that
    // grabs the keyboard; a widget that lets it pass hands it to its parent.
    if (last && watched && watched->isWidgetType()) {
        travelling
            = last->isWindowType() || (last->isWidgetType() && watched == static_cast<QWidget*>(last)->parentWidget());
    }
    const std::array<int, 4> content = contentOf(event);
    const bool same = travelling && event == m_last.event && event->type() == m_last.type
        && input->timestamp() == m_last.timestamp && content == m_last.content;
    m_last = {event, event->type(), input->timestamp(), content, watched};
    return same;
}

void QtDesktop::onMouseMove(QMouseEvent* event)
{
    // During a drag the stick keeps its boundary, whatever lies under the pointer.
    if (!m_desktop || m_stick->isDragging())
        return;
    DesktopArrangementArea* area = desktopArea();
    if (!area)
        return;
    const QPoint local = mapFromGlobal(event->globalPos());
    Adjoinment* boundary = area->findAdjoinment(local.x(), local.y());
    if (!boundary) {
        m_stick->hide();
        return;
    }
    if (!ResizeSticker::get()->m_enabled)
        return;
    m_stick->stickTo(boundary);
}

// The adjustment must precede hide(), whose event handler forgets the boundary and the drag.
// Running in the filter, it also comes before the stick's own mouseReleaseEvent, which clears
// m_dragging. A drag-move that nobody owns ends with the release.
void QtDesktop::onMouseRelease(QMouseEvent* event)
{
    m_stick->adjustAdjoinment(event);
    m_stick->hide();
    if (DragMove* drag = DragMove::current(); drag && drag->ownerless())
        delete drag;
}

// True swallows the key. Listeners on the output channel hear process keys and modified Tabs
// before the installed handlers do, and a process key goes no further once the arguments come back
// not accepted.
bool QtDesktop::decideKeyPress(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    if (isProcessKey(key)) {
        ProcessKeyEventArgs args(key);
        NotificationCenter::get()->send(ENotificationChannel::eOutput, &args);
        if (!args.keyEventAccept())
            return true;
        // While the views are tiled the letters are typed hotkeys, and the key that completes
        // or cancels them is theirs too: it would reach no view.
        return DesktopArrangementArea::isTileWindowMode() && !inLineEdit() && offerToLetterHandler(event);
    } else if (key == Qt::Key_Tab && modifiers != Qt::NoModifier) {
        // A Tab with a modifier is swallowed even when nothing cycles, as with Ctrl+Alt+Tab.
        CombineKeyEventArgs args(key, tabCombination(modifiers));
        NotificationCenter::get()->send(ENotificationChannel::eOutput, &args);
        cycleViews(tabCombination(modifiers));
        return true;
    } else if (key == Qt::Key_Backtab && modifiers == (Qt::ShiftModifier | Qt::ControlModifier)) {
        // Qt delivers Shift+Tab as Key_Backtab, hence the separate branch for Ctrl+Shift+Tab.
        // Backtab with Shift alone is not swallowed and travels on.
        CombineKeyEventArgs args(key, CombineKeyEventArgs::ShiftControl);
        NotificationCenter::get()->send(ENotificationChannel::eOutput, &args);
        cycleViews(CombineKeyEventArgs::ShiftControl);
        return true;
    }
    // Qt's key codes for letters do not depend on case. Unlike a process key, a letter is
    // swallowed whatever the handler answers; in a line edit it stays text.
    if (!DesktopArrangementArea::isTileWindowMode() || key < Qt::Key_A || key > Qt::Key_Z || inLineEdit())
        return false;
    offerToLetterHandler(event);
    return true;
}

bool QtDesktop::event(QEvent* event)
{
    // The stick's own window hangs from the native window the desktop was in, and a desktop
    // moved into another window would leave it there, to go with that window. The next hover
    // makes it anew.
    if (event->type() == QEvent::ParentChange)
        m_stick->dropNativeWindow();
    return QWidget::event(event);
}

void QtDesktop::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // After discard() there is no content and the event is ignored quietly; content without an
    // area raises a warning. Both coordinates are set before the one submit.
    ArrangementArea* area = m_desktop ? m_desktop->arrangementArea() : nullptr;
    TOVI_CHECK(area || !m_desktop, "area为空", return );
    if (!area)
        return;
    area->setX(event->pos().x());
    area->setY(event->pos().y());
    area->submit(false);
}

void QtDesktop::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    ArrangementArea* area = m_desktop ? m_desktop->arrangementArea() : nullptr;
    TOVI_CHECK(area || !m_desktop, "area为空", return );
    if (!area)
        return;
    area->setWidth(event->size().width());
    area->setHeight(event->size().height());
    area->submit(false);
}

void QtDesktop::dragEnterEvent(QDragEnterEvent* event)
{
    DragMove::onQtDragEnterEvent(this, event);
}

void QtDesktop::dragMoveEvent(QDragMoveEvent* event)
{
    DragMove::onQtDragMoveEvent(this, event);
}

void QtDesktop::dropEvent(QDropEvent* event)
{
    DragMove::onQtDropEvent(this, event);
}

void QtDesktop::showEvent(QShowEvent* event)
{
    // Only a shown desktop listens to the application. Qt moves an already installed filter to the
    // front instead of adding it twice, so repeated shows do not double the handling.
    qApp->installEventFilter(this);
    QWidget::showEvent(event);
}

void QtDesktop::hideEvent(QHideEvent* event)
{
    qApp->removeEventFilter(this);
    QWidget::hideEvent(event);
}

QtResizingStick::QtResizingStick(QtDesktop* desktop) : QLabel(desktop), m_qtDesktop(desktop)
{
    setStyleSheet(kStickStyleSheet);
}

// The boundary is stored before show(), since showEvent picks the cursor from it. Its rectangle is
// applied unconverted, as coordinates inside the desktop, whose child the stick is.
void QtResizingStick::stickTo(Adjoinment* adjoinment)
{
    if (!adjoinment)
        return;
    m_adjoinment = adjoinment;
    // A native window keeps the stick above native windows of the host's views.
    giveOwnNativeWindow(this);
    const ArrangementArea::Rect& rect = adjoinment->stickRect();
    setGeometry(rect.x, rect.y, rect.width, rect.height);
    raise();
    show();
}

// internalWinId() only looks, whereas winId() would create the very window that is to go. Hiding
// first makes a visible stick forget its boundary and drag.
void QtResizingStick::dropNativeWindow()
{
    if (!internalWinId())
        return;
    hide();
    destroy();
}

// Positions are taken in the desktop's coordinates because the stick moves with the pointer during
// a drag, which would shift its own.
QPoint QtResizingStick::toDesktop(const QPoint& global) const
{
    return m_qtDesktop->mapFromGlobal(global);
}

// Runs for each release the desktop's filter handles, so without a drag it does nothing. The
// offset spans the whole drag along the boundary's axis: pressed at y 200 and released at y 230, a
// vertical one is asked to move by 30.
void QtResizingStick::adjustAdjoinment(QMouseEvent* event)
{
    TOVI_CHECK(event, "qtEvt为空!", return );
    TOVI_CHECK(m_qtDesktop, "m_qtDesktop为空!", return );
    Adjoinment* adjoinment = m_adjoinment.get();
    if (!m_dragging || !adjoinment)
        return;
    const QPoint release = toDesktop(event->globalPos());
    const int offset = adjoinment->vertical() ? release.y() - m_pressPos.y() : release.x() - m_pressPos.x();
    m_dragging = false;
    // `canAdjust` may lay the tree out again, which ends this boundary's life.
    const plix::WeakPtr<Adjoinment> alive(adjoinment);
    if (adjoinment->canAdjust(offset) && alive)
        adjoinment->adjustByOffset(offset);
}

void QtResizingStick::mousePressEvent(QMouseEvent* event)
{
    TOVI_CHECK(event, "qtEvt为空!", return );
    TOVI_CHECK(m_qtDesktop, "m_qtDesktop为空!", return );
    m_dragging = true;
    // m_pressPos stays put for the total offset on release; m_lastPos advances with each move.
    m_pressPos = toDesktop(event->globalPos());
    m_lastPos = m_pressPos;
    QLabel::mousePressEvent(event);
}

void QtResizingStick::mouseReleaseEvent(QMouseEvent* event)
{
    m_dragging = false;
    QLabel::mouseReleaseEvent(event);
}

void QtResizingStick::mouseMoveEvent(QMouseEvent* event)
{
    TOVI_CHECK(event, "qtEvt为空!", return );
    TOVI_CHECK(m_qtDesktop, "m_qtDesktop为空!", return );
    Adjoinment* adjoinment = m_adjoinment.get();
    // Only the stick follows the pointer here; the boundary is adjusted on release. Moves from y
    // 200 to 210 and on to 230 shift the stick by 10 and then 20.
    if (m_dragging && adjoinment) {
        const QPoint now = toDesktop(event->globalPos());
        if (adjoinment->vertical())
            move(x(), y() + now.y() - m_lastPos.y());
        else
            move(x() + now.x() - m_lastPos.x(), y());
        m_lastPos = now;
    }
    QLabel::mouseMoveEvent(event);
}

void QtResizingStick::showEvent(QShowEvent* event)
{
    if (Adjoinment* adjoinment = m_adjoinment.get())
        setCursor(adjoinment->vertical() ? Qt::SizeVerCursor : Qt::SizeHorCursor);
    else
        TOVI_WARN("The adjoinment doesn't exist!");
    QLabel::showEvent(event);
}

// A hidden stick holds no boundary and no drag, so a later show without stickTo warns, and a later
// release adjusts nothing.
void QtResizingStick::hideEvent(QHideEvent* event)
{
    m_adjoinment = nullptr;
    m_dragging = false;
    unsetCursor();
    QLabel::hideEvent(event);
}

}  // namespace tovi
