#pragma once

#include <plix/Export.h>

#include <string>

namespace plix {

/// Runs the product's commands by id. The host installs its own; without one nothing runs.
class PLIX_EXPORT ICommandManager {
public:
    virtual ~ICommandManager() = default;

    /// The installed manager, or null.
    static ICommandManager* Get();
    /// Installs `manager` (not owned), or none with null.
    static void Set(ICommandManager* manager);

    /// Runs the command of that id at once; answers whether it ran.
    virtual bool RunCommand(const std::wstring& id) = 0;
};

}  // namespace plix
