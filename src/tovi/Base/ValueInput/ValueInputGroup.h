#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/Base/ValueInput/ValueInputBase.h>

#include <plix/OwnerPtr.h>

#include <list>
#include <vector>

namespace tovi {

class Info;

/// A titled, ordered list of value inputs; a panel shows it as a collapsible block of rows. It
/// owns its inputs and destroys them in order, before its title. A group has no value and sends
/// no change event of its own.
class TOVI_EXPORT ValueInputGroup : public ValueInputBase {
public:
    TOVI_CLASS_TYPE_DECLARE()

    using Contents = std::list<plix::OwnerPtr<ValueInputBase>>;

    /// Takes the title.
    ValueInputGroup(std::uint16_t id, plix::OwnerPtr<Info>& info);
    ~ValueInputGroup() override;

    /// Appends `input` and takes it over; `input` is empty afterwards. Anything is accepted, an
    /// empty pointer or a group too: a panel skips what it cannot show.
    void add(plix::OwnerPtr<ValueInputBase>& input);
    const Contents& contents() const { return m_contents; }
    /// The inputs in order, still owned by the group.
    std::vector<ValueInputBase*> rawContents();

    const Info* info() const { return m_info.get(); }

protected:
    ValueInputGroup(std::uint16_t id, plix::OwnerPtr<Info>&& info) : ValueInputGroup(id, info) { }

private:
    plix::OwnerPtr<Info> m_info;
    Contents m_contents;
};

/// What a dynamic panel shows: value inputs and groups of them, in order. A group with id 0 and
/// an empty title; it also answers as a `ValueInputGroup`.
class TOVI_EXPORT ValueInputSet : public ValueInputGroup {
public:
    TOVI_CLASS_TYPE_DECLARE()

    ValueInputSet();
    ~ValueInputSet() override;
};

}  // namespace tovi
