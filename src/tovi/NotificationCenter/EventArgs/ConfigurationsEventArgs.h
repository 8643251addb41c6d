#pragma once

#include <tovi/Base/BaseUtil/ClassType.h>
#include <tovi/NotificationCenter/INotificationCenterEvent.h>

#include <cstdint>
#include <string>
#include <vector>

namespace tovi {

/// Asked on `eOutput` the first time the configuration folder is needed. A handler that names a
/// folder replaces the default one for the rest of the process.
class TOVI_EXPORT ConfigurationsEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    const std::wstring& configurationsDirectory() const { return m_configurationsDirectory; }
    void setConfigurationsDirectory(const std::wstring& directory) { m_configurationsDirectory = directory; }

private:
    std::wstring m_configurationsDirectory;
};

/// Asked on `eOutput` while a title bar, a toolbar or the hotkeys are read: each path that the
/// handlers list, in order, is read as a further file of that kind.
class TOVI_EXPORT MinorConfigurationsEventArgs : public INotificationCenterEventArgs {
public:
    TOVI_CLASS_TYPE_DECLARE()

    enum EConfigurationType : std::int32_t {
        TitleBar = 0,
        Toolbar = 1,
        Hotkey = 2,
    };

    explicit MinorConfigurationsEventArgs(EConfigurationType configurationType) : m_configurationType(configurationType)
    {
    }

    EConfigurationType configurationType() { return m_configurationType; }
    const std::vector<std::wstring>& filePathes() const { return m_filePathes; }
    /// Replaces every path listed so far.
    void setFilePathes(const std::vector<std::wstring>& filePathes) { m_filePathes = filePathes; }
    /// Appends a path as it is given.
    void addFilePath(const std::wstring& filePath) { m_filePathes.push_back(filePath); }

private:
    const EConfigurationType m_configurationType;
    std::vector<std::wstring> m_filePathes;
};

}  // namespace tovi
