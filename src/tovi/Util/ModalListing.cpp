/*
 * Wraps a window's show and hide so that one shown modal is made modal again for the moment it
 * hides.
 */
#include <tovi/Util/ModalListing.h>

#include <QPointer>
#include <QWidget>
#include <QWindow>

namespace tovi {

void ModalListing::setVisible(QWidget& window, bool visible, const std::function<void(bool)>& setVisible)
{
    const QPointer<QWidget> alive(&window);
    const bool wasVisible = window.isVisible();
    const QPointer<QWindow> handle = window.windowHandle();
    const bool hidesAsModal = !visible && wasVisible && m_shownModal && handle && !handle->isModal();
    if (hidesAsModal)
        handle->setModality(Qt::ApplicationModal);
    setVisible(visible);
    // Gives the handle back the widget's present modality; a destroyed widget can no longer be
    // asked.
    if (hidesAsModal && handle)
        handle->setModality(alive ? window.windowModality() : Qt::NonModal);
    // The window, and this with it, may have gone inside.
    if (!alive)
        return;
    // Recorded only on the change from hidden to shown; showing a visible window again keeps the
    // earlier value.
    if (visible && !wasVisible)
        m_shownModal = window.isVisible() && window.windowHandle() && window.windowHandle()->isModal();
    else if (!window.isVisible())
        m_shownModal = false;
}

}  // namespace tovi
