#pragma once

#include <tovi/Base/ColorPushButton/ColorDialogWindow.h>
#include <tovi/Export.h>

#include <QPointer>

#include <memory>

namespace tovi {

class Pallet;

/// The window a colour button's dialog opens in once the components are loaded: a free,
/// modal, not resizable pallet with the caption in its header. The pallet never owns the
/// dialog: whenever its modal run ends, by `close`, Escape or the window manager, the dialog is
/// handed back and the window goes, so the next edit builds a fresh one.
class TOVI_EXPORT PalletColorDialogWindow : public IColorDialogWindow {
public:
    PalletColorDialogWindow();
    ~PalletColorDialogWindow() override;

    void setCaption(const QString& caption) override;
    void showModally(QWidget* content) override;
    QWidget* content() const override { return m_content; }
    void close() override;
    QString styleSheet() const override;

    Pallet* pallet() const { return m_pallet.get(); }

private:
    std::unique_ptr<Pallet> m_pallet;
    QPointer<QWidget> m_content;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

}  // namespace tovi
