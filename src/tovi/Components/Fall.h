#pragma once

#include <tovi/Components/Bulletin.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <cstdint>
#include <deque>
#include <string>

namespace tovi {

class QtFall;

/// The stack of notice cards. Each pushed card is placed under the newest and faded in; a quiet
/// time (`speed`) after the newest fade-in ends, the oldest fades out while the others slide up
/// into its place, one card at a time until none is left. A push restarts the quiet time.
///
/// The fall owns its bulletins. It keeps one list of them, oldest first, and removes each by
/// identity, so a card removed at once while another fades out never takes the wrong one along.
/// A card's close mark removes it and the cards under it close the gap.
class TOVI_EXPORT Fall {
public:
    enum DirectionFrom {
        /// No push animation; the quiet time never starts.
        eNone = 0,
        eFadeIn = 1,
        eNoAnimation = 2,
    };

    Fall();
    ~Fall();
    Fall(const Fall&) = delete;
    Fall& operator=(const Fall&) = delete;

    /// Readies a bulletin that is about to be shown and pushed: its card opens in the slot under
    /// the newest card, transparent when the fall fades it in.
    void prepare(Bulletin& bulletin) const;
    /// Takes over a bulletin that is already shown and stacks its card. The integer is not used.
    void push(plix::OwnerPtr<Bulletin>&& bulletin, int unused = 0);
    /// Destroys the oldest card.
    void pop();
    /// Removes the oldest card at once; the others move up without animation.
    void popImmediately();
    /// Removes this card (the cards under it slide up); nothing when the fall does not hold it.
    void remove(const Bulletin* bulletin);
    /// Whether the newest card shows this text. Only the newest counts.
    bool isExistSameBulletin(const std::wstring& text) const;
    /// Cards held, a card still fading out included.
    std::uint64_t size() const { return m_bulletins.size(); }
    const std::deque<plix::OwnerPtr<Bulletin>>& bulletins() const { return m_bulletins; }

    static constexpr int kDefaultSpeed = 3000;
    static constexpr int kDefaultDuration = 500;

    int speed() const { return m_speed; }
    /// A negative quiet time, which would keep the cards for good, warns and gives the default.
    void setSpeed(int milliseconds);
    int duration() const { return m_duration; }
    /// A negative fade and slide time warns and gives the default.
    void setDuration(int milliseconds);
    int spacing() const { return m_spacing; }
    void setSpacing(int spacing) { m_spacing = spacing; }
    /// Kept for the host; the stack does not use them.
    void setPos(int x, int y)
    {
        m_posX = x;
        m_posY = y;
    }
    int posX() const { return m_posX; }
    int posY() const { return m_posY; }
    DirectionFrom directionFrom() const { return m_directionFrom; }
    /// Values other than those of `DirectionFrom` warn and change nothing.
    void setDirectionFrom(DirectionFrom direction);

private:
    friend class QtFall;
    /// Destroys the bulletin; the animator has already let it go.
    void destroy(const Bulletin* bulletin);

    int m_speed = kDefaultSpeed;
    int m_duration = kDefaultDuration;
    plix::OwnerPtr<QtFall> m_animator;
    std::deque<plix::OwnerPtr<Bulletin>> m_bulletins;
    int m_posX = 0;
    int m_posY = 0;
    int m_spacing = 6;
    DirectionFrom m_directionFrom = eFadeIn;
};

}  // namespace tovi
