#pragma once

#include <tovi/Export.h>

class QWidget;

namespace tovi {

class ArrangementArea;
class Preferences;
class WindowTitleBar;

/// What a `QtWindow` asks of its title bar. The components' title bar implements it and
/// installs its maker with `QtWindow::setHosting`; a window works without one, with no title bar.
class TOVI_EXPORT IQtWindowTitleBar {
public:
    virtual ~IQtWindowTitleBar() = default;

    /// The component itself, for callers of `QtWindow::addWindowTitleBar`.
    virtual WindowTitleBar* windowTitleBar() = 0;
    /// The bar's widget, which the window lays out on top; null while it has none.
    virtual QWidget* qtWidget() const = 0;
    virtual void coupleWith(ArrangementArea* area) = 0;
    virtual void uncoupleFrom(ArrangementArea* area) = 0;
    /// Whether the bar shows nothing clickable at a global point; false outside the bar.
    virtual bool hasNothingAt(int x, int y) const = 0;
    /// A press on the window's non-client area.
    virtual void mouseClickOnBlank() = 0;
    /// Shows the restore button when maximised, else the maximise button.
    virtual void updateIconBy(bool maximized) = 0;
    /// Follows a saved change of the preferences.
    virtual void respondTo(const Preferences* preferences) = 0;
};

}  // namespace tovi
