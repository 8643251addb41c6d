/*
 * Hands an object to the trash bin once, then notifies it.
 */
#include <tovi/Base/TrashBin/Trash.h>

#include <tovi/Base/TrashBin/TrashBin.h>

namespace tovi {

Trash::Trash(const Trash& other) : plix::WeakReferenceable(other), m_discarded(other.m_discarded) { }

Trash::~Trash() = default;

void Trash::discard()
{
    TOVI_CHECK(!m_discarded, "Discarded, already!", return );
    if (!TrashBin::get().discard(this))
        return;
    // Set only after the bin has accepted the object, because the bin refuses one already flagged.
    m_discarded = true;
    onDiscarded();
}

}  // namespace tovi
