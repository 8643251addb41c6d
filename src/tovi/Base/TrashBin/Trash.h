#pragma once

#include <tovi/Base/Check.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>
#include <plix/WeakPtr.h>

namespace tovi {

/// Base of objects that may still be in use when their owner wants them gone. `discard` hands the
/// object to the process-wide trash bin, which owns it from then on and deletes it once it allows
/// it (`onAllowToDelete`), checking about once a second and never while a command is executing.
class TOVI_EXPORT Trash : public plix::WeakReferenceable {
public:
    /// Copies the discarded flag; the copy is a new identity for weak references.
    Trash(const Trash& other);
    ~Trash() override;

    /// Gives this object to the trash bin. The owner must have let go of it: the bin owns it now.
    /// A second call warns "Discarded, already!" and changes nothing.
    void discard();
    bool isDiscarded() const { return m_discarded; }

    /// The way an owner retires an object that may be in use: takes it out of `owner`, which is
    /// left empty, and discards it. An empty owner or a discarded object warns "An invalid trash!"
    /// and leaves the owner as it was.
    template<class T> static void deleteLater(plix::OwnerPtr<T>& owner);

protected:
    Trash() = default;

    /// Called once, right after the object went into the bin.
    virtual void onDiscarded() = 0;
    /// Asked by the bin before each attempt to delete the object.
    virtual bool onAllowToDelete() const = 0;

private:
    friend class TrashBin;

    bool m_discarded = false;
};

template<class T> void Trash::deleteLater(plix::OwnerPtr<T>& owner)
{
    TOVI_CHECK(owner && !owner->isDiscarded(), "An invalid trash!", return );
    T* object = owner.release();
    object->discard();
}

}  // namespace tovi
