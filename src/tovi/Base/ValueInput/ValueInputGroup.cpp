/*
 * Keeps inputs in an owning list and hands them out as raw pointers in the order they were added.
 */
#include <tovi/Base/ValueInput/ValueInputGroup.h>

#include <tovi/Base/BaseUtil/Info.h>

namespace tovi {

TOVI_CLASS_TYPE_DEFINE(tovi::ValueInputGroup, ValueInputBase)
TOVI_CLASS_TYPE_DEFINE(tovi::ValueInputSet, ValueInputGroup)

ValueInputGroup::ValueInputGroup(std::uint16_t id, plix::OwnerPtr<Info>& info)
    : ValueInputBase(id), m_info(std::move(info))
{
}

ValueInputGroup::~ValueInputGroup()
{
    // The standard leaves open in which order a list destroys its elements; popping from the front
    // fixes it.
    while (!m_contents.empty())
        m_contents.pop_front();
}

void ValueInputGroup::add(plix::OwnerPtr<ValueInputBase>& input)
{
    m_contents.push_back(std::move(input));
}

std::vector<ValueInputBase*> ValueInputGroup::rawContents()
{
    std::vector<ValueInputBase*> inputs;
    inputs.reserve(m_contents.size());
    // An empty pointer that was added comes out as a null entry, so callers must test each one.
    for (const plix::OwnerPtr<ValueInputBase>& input : m_contents)
        inputs.push_back(input.get());
    return inputs;
}

ValueInputSet::ValueInputSet() : ValueInputGroup(0, plix::makeOwner<Info>()) { }

ValueInputSet::~ValueInputSet() = default;

}  // namespace tovi
