#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/Export.h>

#include <plix/WeakPtr.h>

#include <cstddef>
#include <list>
#include <string>
#include <vector>

namespace tovi {

class IAssetDisplay;
class IDisplayManager;

/// One project of the host with its views. The host implements it, owns it and announces its
/// changes with `ProjectDisplayEventArgs` on `eInput`; the library only calls back.
class TOVI_EXPORT IProjectDisplay : public plix::WeakReferenceable {
public:
    IProjectDisplay(const IProjectDisplay&) = default;
    IProjectDisplay& operator=(const IProjectDisplay&) = default;

    static const char* ClassType()
    {
        static const char* const type = internClassType("IProjectDisplay");
        return type;
    }
    virtual const char* ObjectKind() const { return ClassType(); }
    virtual void* QueryObject(const char* classType) const
    {
        return classType == ClassType() ? const_cast<IProjectDisplay*>(this) : nullptr;
    }

    /// The manager of the open projects.
    virtual IDisplayManager* displayManager() = 0;
    /// Whether the project is being closed.
    virtual bool isClosing() = 0;
    /// Asks the host to make this the active project (true) or not.
    virtual void setActive(bool active) = 0;
    virtual bool isActive() = 0;
    /// The ids of the project's views in the order of the view tabs.
    virtual void setAssetDisplayOrder(const std::vector<std::string>& ids) = 0;
    virtual const std::vector<std::string>& assetDisplayOrder() = 0;
    virtual std::size_t assetDisplayCount() = 0;
    /// The project's view of that id, or null.
    virtual IAssetDisplay* assetDisplayById(const std::string& id) = 0;
    virtual std::list<IAssetDisplay*> assetDisplayList() = 0;
    /// The project's name.
    virtual const std::wstring& caption() = 0;

protected:
    IProjectDisplay() = default;
    ~IProjectDisplay() override = default;
};

}  // namespace tovi
