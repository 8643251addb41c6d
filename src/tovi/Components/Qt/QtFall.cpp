/*
 * Keeps a stack of notice cards: new ones join at the bottom, and the oldest leaves first while
 * the rest move up. push places a card and fades it in; the end of that fade starts a wait, and
 * each timeout fades the oldest card out and has the Fall destroy it. m_staying and m_places run
 * in step, one place per card, so each insertion or removal must change both. A card fading out
 * has left both, though the Fall still holds it.
 */
#include "QtFall.h"

#include <tovi/Base/Check.h>
#include <tovi/Components/Bulletin.h>
#include <tovi/Components/Fall.h>
#include <tovi/Components/Pallet.h>

#include <QPointer>
#include <QPropertyAnimation>
#include <QTimerEvent>
#include <QWidget>

#include <algorithm>

namespace tovi {

namespace {

QWidget* windowOf(const Bulletin* bulletin)
{
    // Null for a missing bulletin, pallet or window, so callers need a single check.
    return bulletin && bulletin->pallet() ? bulletin->pallet()->qtWidget() : nullptr;
}

/// Stops the slides of a window, so that a new one starts from where it is; answers whether one
/// was running.
bool stopSlides(QWidget* window)
{
    // Opacity animations on the same window are left running, as only "pos" counts as a slide.
    bool stopped = false;
    for (QPropertyAnimation* animation :
        window->findChildren<QPropertyAnimation*>(QString(), Qt::FindDirectChildrenOnly))
        if (animation->propertyName() == "pos") {
            stopped = stopped || animation->state() == QAbstractAnimation::Running;
            animation->stop();
            animation->deleteLater();
        }
    return stopped;
}

}  // namespace

QtFall::QtFall(Fall* fall) : m_fall(fall) { }

QtFall::~QtFall()
{
    stopPopTimer();
}

QPoint QtFall::targetOf(std::size_t index) const
{
    QPoint target = m_top;
    // With the top at y = 100, windows 48 high and a spacing of 10, index 2 lies at 100 + 58 + 58
    // = 216. A card without a window takes no room.
    for (std::size_t i = 0; i < index && i < m_staying.size(); ++i)
        if (QWidget* window = windowOf(m_staying[i]))
            target.ry() += window->height() + m_fall->spacing();
    return target;
}

std::optional<QPoint> QtFall::nextPlace() const
{
    // m_top is set by the first card of a stack, so an empty stack has no place to offer yet.
    if (m_staying.empty())
        return std::nullopt;
    return targetOf(m_staying.size());
}

void QtFall::push(Bulletin* bulletin)
{
    QWidget* window = windowOf(bulletin);
    TOVI_CHECK(window, "wgt is nullptr!", return );
    // No card should leave while the new one fades in; the end of that fade starts the wait anew.
    stopPopTimer();
    if (m_staying.empty())
        m_top = bulletin->openedAt();
    m_staying.push_back(bulletin);
    const QPoint target = targetOf(m_staying.size() - 1);
    m_places.push_back(target);
    window->move(target);
    startPushAnimation(window);
}

void QtFall::startPushAnimation(QWidget* window)
{
    switch (m_fall->directionFrom()) {
    case Fall::eFadeIn: {
        // The window is the parent, so the animation goes with it if the card is removed during
        // the fade.
        auto* animation = new QPropertyAnimation(window, "windowOpacity", window);
        animation->setDuration(m_fall->duration());
        animation->setStartValue(0.0);
        animation->setEndValue(1.0);
        connect(animation, &QPropertyAnimation::finished, this, &QtFall::startPopTimer);
        animation->start(QAbstractAnimation::DeleteWhenStopped);
        return;
    }
    case Fall::eNone:
    case Fall::eNoAnimation:
        // No fade means no finished signal and so no wait: these cards stay until they are removed
        // by a call.
        return;
    }
    TOVI_WARN("not support animation!");
}

void QtFall::startPopTimer()
{
    // Any running wait is dropped, so the full interval counts from now and there is never a
    // second timer.
    stopPopTimer();
    if (!m_staying.empty())
        m_popTimer = startTimer(m_fall->speed(), Qt::CoarseTimer);
}

void QtFall::stopPopTimer()
{
    if (m_popTimer < 0)
        return;
    killTimer(m_popTimer);
    // A negative id means that no wait is running; release() relies on this.
    m_popTimer = -1;
}

void QtFall::timerEvent(QTimerEvent* event)
{
    if (event->timerId() == m_popTimer && !m_staying.empty()) {
        startPopAnimation();
        // Qt timers repeat, but startPopAnimation has stopped this one. The next wait starts here
        // while the fade still runs, or not at all if the stack is now empty.
        startPopTimer();
    }
    QObject::timerEvent(event);
}

void QtFall::startPopAnimation()
{
    stopPopTimer();
    // The stack must not be empty here; timerEvent checks that first.
    Bulletin* oldest = m_staying.front();
    m_staying.pop_front();
    m_places.pop_front();
    QWidget* window = windowOf(oldest);
    TOVI_CHECK(window, "Fall just support widget", return );
    auto* animation = new QPropertyAnimation(window, "windowOpacity", window);
    animation->setDuration(m_fall->duration());
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    Fall* fall = m_fall;
    // The card leaves by identity: by the fade's end other cards may have gone first.
    connect(animation, &QPropertyAnimation::finished, this, [fall, oldest] { fall->destroy(oldest); });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
    // The others slide up at once, while the oldest still fades where it was.
    placeAll(true);
}

void QtFall::placeAll(bool animated)
{
    for (std::size_t i = 0; i < m_staying.size(); ++i) {
        TOVI_CHECK(m_staying[i], "Fall just support widget", continue);
        // A card's window goes with the windows when the application quits, before the cards do.
        QWidget* window = windowOf(m_staying[i]);
        if (!window)
            continue;
        // A card halfway through a slide is where the slide put it; one at rest is where it was
        // put, whatever its window last reported.
        const QPoint from = stopSlides(window) ? window->pos() : m_places[i];
        const QPoint target = targetOf(i);
        // The place is recorded before the slide has reached it, so a later slide of a card at
        // rest starts from the right point.
        m_places[i] = target;
        if (!animated) {
            window->move(target);
            continue;
        }
        auto* slide = new QPropertyAnimation(window, "pos", window);
        slide->setStartValue(from);
        slide->setEndValue(target);
        slide->setEasingCurve(QEasingCurve::OutQuart);
        slide->setDuration(m_fall->duration());
        slide->setLoopCount(1);
        slide->start(QAbstractAnimation::DeleteWhenStopped);
    }
}

bool QtFall::isStaying(const Bulletin* bulletin) const
{
    return std::find(m_staying.begin(), m_staying.end(), bulletin) != m_staying.end();
}

bool QtFall::release(const Bulletin* bulletin, bool animated)
{
    const auto found = std::find(m_staying.begin(), m_staying.end(), bulletin);
    if (found == m_staying.end())
        return false;
    const bool wasOldest = found == m_staying.begin();
    // The index is worked out before the card leaves m_staying, because that erase invalidates
    // `found`.
    m_places.erase(m_places.begin() + (found - m_staying.begin()));
    m_staying.erase(found);
    if (QWidget* window = windowOf(bulletin)) {
        stopSlides(window);
        window->hide();
    }
    placeAll(animated);
    if (m_staying.empty())
        stopPopTimer();
    else if (wasOldest && m_popTimer >= 0)
        startPopTimer();
    return true;
}

void QtFall::popImmediately()
{
    const std::deque<plix::OwnerPtr<Bulletin>>& held = m_fall->bulletins();
    if (held.empty())
        return;
    // With the wait stopped, release() does not start one itself; that is left to the end, after
    // the card is destroyed.
    stopPopTimer();
    const Bulletin* oldest = held.front().get();
    // The oldest card held may already be fading out and so no longer in the stack. release() then
    // returns false and changes nothing, and destroy still takes the card.
    release(oldest, false);
    m_fall->destroy(oldest);
    // The wait starts again for the cards that stay; a stack without fade-in has no wait, its
    // cards go only when the caller removes them.
    if (!m_staying.empty() && m_fall->directionFrom() == Fall::eFadeIn)
        startPopTimer();
}

}  // namespace tovi
