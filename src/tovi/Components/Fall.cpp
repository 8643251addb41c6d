/*
 * Holds the notice cards in a deque, newest at the back, and lends raw pointers to the animator,
 * which supplies the next card's place. A card enters through push; pop and the close listener
 * first have the animator release it, then end in destroy. The setters only check and store
 * values.
 */
#include "Fall.h"

#include <tovi/Base/Check.h>
#include <tovi/Components/Qt/QtFall.h>

#include <algorithm>

namespace tovi {

Fall::Fall() : m_animator(plix::makeOwner<QtFall>(this)) { }

Fall::~Fall()
{
    // The animator goes before the cards, as it was handed raw pointers to them.
    m_animator.reset();
    m_bulletins.clear();
}

void Fall::prepare(Bulletin& bulletin) const
{
    TOVI_CHECK(m_animator, "m_qtItem is null", return );
    bulletin.openNextCardAt(m_animator->nextPlace(), m_directionFrom == eFadeIn);
}

void Fall::push(plix::OwnerPtr<Bulletin>&& bulletin, int)
{
    TOVI_CHECK(bulletin, "bulletin is null", return );
    TOVI_CHECK(m_animator, "m_qtItem is null", return );
    // Taken before the move below, which leaves `bulletin` empty.
    Bulletin* card = bulletin.get();
    card->setCloseListener([this](Bulletin* closed) { remove(closed); });
    m_bulletins.push_back(std::move(bulletin));
    m_animator->push(card);
}

void Fall::pop()
{
    if (m_bulletins.empty())
        return;
    const Bulletin* oldest = m_bulletins.front().get();
    if (m_animator)
        m_animator->release(oldest, false);
    destroy(oldest);
}

void Fall::popImmediately()
{
    TOVI_CHECK(m_animator, "m_qtItem is null", return );
    m_animator->popImmediately();
}

void Fall::remove(const Bulletin* bulletin)
{
    if (m_animator)
        m_animator->release(bulletin, true);
    destroy(bulletin);
}

void Fall::destroy(const Bulletin* bulletin)
{
    // Matching is by address, without dereferencing `bulletin`, so a second removal of the same
    // card finds nothing and returns.
    const auto found = std::find_if(m_bulletins.begin(), m_bulletins.end(),
        [bulletin](const plix::OwnerPtr<Bulletin>& held) { return held.get() == bulletin; });
    if (found == m_bulletins.end())
        return;
    // Out of the list first: the bulletin's end hides windows, which may run handlers.
    plix::OwnerPtr<Bulletin> going = std::move(*found);
    m_bulletins.erase(found);
}

bool Fall::isExistSameBulletin(const std::wstring& text) const
{
    if (m_bulletins.empty())
        return false;
    // With "A" then "B" held, asking for "A" gives false.
    const Bulletin* newest = m_bulletins.back().get();
    TOVI_CHECK(newest, "bulletin is null", return false);
    return newest->text() == text;
}

void Fall::setSpeed(int milliseconds)
{
    // Zero passes and is kept; -1 is stored as 3000.
    TOVI_CHECK(milliseconds >= 0, "a negative quiet time: the default is used", milliseconds = kDefaultSpeed);
    m_speed = milliseconds;
}

void Fall::setDuration(int milliseconds)
{
    TOVI_CHECK(milliseconds >= 0, "a negative fade time: the default is used", milliseconds = kDefaultDuration);
    m_duration = milliseconds;
}

void Fall::setDirectionFrom(DirectionFrom direction)
{
    TOVI_CHECK(
        direction == eNone || direction == eFadeIn || direction == eNoAnimation, "not support animation!", return );
    m_directionFrom = direction;
}

}  // namespace tovi
