/*
 * Gives the root of the value inputs its type test and the single route by which a change reaches
 * the notification centre.
 */
#include <tovi/Base/ValueInput/ValueInputBase.h>

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/NotificationCenter/EventArgs/ValueInputChangeEventArgs.h>
#include <tovi/NotificationCenter/NotificationCenter.h>

namespace tovi {

ValueInputBase::~ValueInputBase() = default;

const char* ValueInputBase::ClassType()
{
    static const char* const type = internClassType("tovi::ValueInputBase");
    return type;
}

const char* ValueInputBase::ObjectKind() const
{
    return ClassType();
}

void* ValueInputBase::QueryObject(const char* classType) const
{
    // Compares addresses, not characters, so a caller must pass the interned pointer that
    // `ClassType` returns.
    if (classType && classType == ClassType())
        return const_cast<ValueInputBase*>(this);
    return nullptr;
}

void ValueInputBase::sendChangeEvent()
{
    ValueInputChangeEventArgs args(this);
    NotificationCenter::get()->send(ENotificationChannel::eOutput, &args);
}

}  // namespace tovi
