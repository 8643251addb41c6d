#pragma once

namespace tovi {

/// The look of a progress bar and of the label beside it. `auxInt` has no reader in the library.
class ProgressBarAppearanceSetting {
public:
    /// Fixed height of the bar.
    int barFixedHeight = 0;
    int auxInt = 0;
    /// Least width of the label that shows the value.
    int labelMinimumWidth = 0;
};

}  // namespace tovi
