/*
 * Lends a dialog to a modal pallet and takes it back when the run ends. The show blocks until the
 * window closes, then close retires the window, detaches the dialog and forgets it; a null dialog,
 * or a second one while one is open, is ignored.
 */
#include "PalletColorDialogWindow.h"

#include <tovi/Base/StyleSheet/StyleSheetComposer.h>
#include <tovi/Components/Pallet.h>
#include <tovi/Components/WorkBench.h>

namespace tovi {

PalletColorDialogWindow::PalletColorDialogWindow() : m_pallet(std::make_unique<Pallet>(false)) { }

PalletColorDialogWindow::~PalletColorDialogWindow()
{
    *m_alive = false;
    PalletColorDialogWindow::close();
}

void PalletColorDialogWindow::setCaption(const QString& caption)
{
    m_pallet->rHeader().caption = caption.toStdWString();
}

void PalletColorDialogWindow::showModally(QWidget* content)
{
    if (!content || m_content)
        return;
    m_content = content;
    m_pallet->setQtContent(content, false);
    // This copy of the flag outlives the object: a destructor that runs during the modal show sets
    // it false, and the code after the show then touches no member.
    const std::shared_ptr<bool> alive = m_alive;
    m_pallet->show(true);
    if (!*alive)
        return;
    close();
}

void PalletColorDialogWindow::close()
{
    // Retiring the window hands the dialog back, hidden and parentless, and ends a modal run.
    m_pallet->hide(true);
    if (QWidget* content = m_content) {
        content->hide();
        content->setParent(nullptr);
    }
    m_content = nullptr;
    m_pallet->setQtContent(nullptr, false);
}

QString PalletColorDialogWindow::styleSheet() const
{
    if (!WorkBench::exists())
        return QString();
    const StyleSheetComposer* composer = WorkBench::get()->styleSheetComposer();
    return composer ? QString::fromStdString(composer->toString()) : QString();
}

}  // namespace tovi
