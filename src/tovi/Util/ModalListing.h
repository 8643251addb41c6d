#pragma once

#include <tovi/Export.h>

#include <functional>

class QWidget;

namespace tovi {

/// Keeps Qt's list of modal windows true to one window as it hides. Qt takes a window into that
/// list as it shows modal, and out again only as it hides modal. `QDialog::exec` makes its dialog
/// non-modal when the loop ends, and the loop may end while the dialog is still up: when the
/// application quits, which ends every loop, or when the dialog was shown again from inside its
/// own loop. Hidden after that, the dialog stayed in the list, where it blocked every window shown
/// later and kept `QApplication::closeAllWindows`, which a quit runs, from ever ending.
class TOVI_EXPORT ModalListing {
public:
    /// Runs `setVisible`, the window's base class's, with `visible`: a window shown modal hides
    /// as modal, whatever its modality has become meanwhile.
    void setVisible(QWidget& window, bool visible, const std::function<void(bool)>& setVisible);

private:
    bool m_shownModal = false;
};

}  // namespace tovi
