#pragma once

#include <tovi/Export.h>

#include <string>

namespace tovi {

/// The library's front end to the host's splash screen: names the picture it should show and
/// forwards the progress of the work bench's start, closing the splash screen onto the main window
/// with the last step.
class TOVI_EXPORT SplashScreen {
public:
    /// The picture set with `setStaticBackgroundImage`, else the compiled-in one.
    SplashScreen();

    const std::wstring& backgroundImage() const { return m_backgroundImage; }
    void setBackgroundImage(const std::wstring& image) { m_backgroundImage = image; }
    /// The picture of front ends made from now on; empty keeps the compiled-in one.
    static void setStaticBackgroundImage(const std::wstring& image);

    /// Shows the message and the progress; with `finish` also 100 and closes the splash screen
    /// onto the main window. False, with a warning, when the host has no splash screen or window.
    /// The splash screen is asked for again after each call into it: a host may let it go in its
    /// answer, and the rest is then left out.
    bool setProgressMsg(const std::wstring& message, const int& progress, bool finish);

private:
    std::wstring m_backgroundImage;
};

}  // namespace tovi
