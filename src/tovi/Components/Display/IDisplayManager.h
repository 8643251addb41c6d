#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/Export.h>

#include <plix/WeakPtr.h>

#include <list>

namespace tovi {

class IProjectDisplay;

/// The host's manager of its open projects. The host implements it and announces a change of the
/// show-all mode with `DisplayManagerEventArgs` on `eInput`.
class TOVI_EXPORT IDisplayManager : public plix::WeakReferenceable {
public:
    IDisplayManager(const IDisplayManager&) = default;
    IDisplayManager& operator=(const IDisplayManager&) = default;

    static const char* ClassType()
    {
        static const char* const type = internClassType("IDisplayManager");
        return type;
    }
    virtual const char* ObjectKind() const { return ClassType(); }
    virtual void* QueryObject(const char* classType) const
    {
        return classType == ClassType() ? const_cast<IDisplayManager*>(this) : nullptr;
    }

    /// Switches the mode in which the views of every open project are shown together; otherwise
    /// only the active project's views are.
    virtual void setShowingAllProjects(bool showAll) = 0;
    virtual bool isShowingAllProjects() = 0;
    virtual std::list<IProjectDisplay*> projectDisplayList() = 0;

protected:
    IDisplayManager() = default;
    ~IDisplayManager() override = default;
};

}  // namespace tovi
