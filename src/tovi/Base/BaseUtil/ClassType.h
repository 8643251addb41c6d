#pragma once

#include <tovi/Export.h>

/// The type test of the families whose receivers must learn an object's concrete class
/// (notification arguments, announcements, contents, components). Each class has an interned name,
/// `ClassType`, compared by address, never by text:
///
///     if (auto* args = static_cast<AnnouncementEventArgs*>(base->QueryObject(AnnouncementEventArgs::ClassType())))
///
/// `QueryObject` answers the object, as the asked class, for its own type and for each base's.

namespace tovi {

/// The one address of `name` in the whole process, host included.
TOVI_EXPORT const char* internClassType(const char* name);

}  // namespace tovi

/// In the class body of a class whose base declares the trio, under `public:`: the trio takes the
/// access that stands before it, and the lines after it keep that access too.
#define TOVI_CLASS_TYPE_DECLARE()                                                                                      \
    static const char* ClassType();                                                                                    \
    const char* ObjectKind() const override;                                                                           \
    void* QueryObject(const char* classType) const override;

/// In the source, inside the namespace: `Class` answers for itself, and `Base` for the rest.
#define TOVI_CLASS_TYPE_DEFINE(Class, Base)                                                                            \
    const char* Class::ClassType()                                                                                     \
    {                                                                                                                  \
        static const char* const type = ::tovi::internClassType(#Class);                                               \
        return type;                                                                                                   \
    }                                                                                                                  \
    const char* Class::ObjectKind() const                                                                              \
    {                                                                                                                  \
        return ClassType();                                                                                            \
    }                                                                                                                  \
    void* Class::QueryObject(const char* classType) const                                                              \
    {                                                                                                                  \
        if (classType && classType == ClassType())                                                                     \
            return const_cast<Class*>(this);                                                                           \
        return Base::QueryObject(classType);                                                                           \
    }
