#pragma once

#include <plix/Export.h>

#include <qwindowdefs.h>

#include <string>

namespace plix {

/// The host's start-up picture, which shows progress messages.
class IAppSplashScreen {
public:
    virtual ~IAppSplashScreen() = default;
    virtual int GetProgressValue() const = 0;
    virtual void SetProgressValue(int value) = 0;
    virtual void SetMessage(const std::wstring& message) = 0;
};

/// The host's main window, as the platform knows it.
class IAppWindow {
public:
    virtual ~IAppWindow() = default;
    virtual WId GetWindowId() const = 0;
};

/// The host application as the platform sees it. The host installs its own; without one the
/// library has no splash screen or main window to talk to.
class PLIX_EXPORT IApplication {
public:
    virtual ~IApplication() = default;

    virtual IAppSplashScreen* GetSplashScreen() const = 0;
    virtual IAppWindow* GetMainWindow() const = 0;

    /// The installed application, or null.
    static IApplication* Get();
    /// Installs `application` (not owned; null removes it) and answers the one before.
    static IApplication* Set(IApplication* application);
};

}  // namespace plix
