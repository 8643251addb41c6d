#pragma once

#include <tovi/Base/Items/IItemEventHandler.h>
#include <tovi/Components/IPalletEventHandler.h>
#include <tovi/Export.h>

#include <plix/OwnerPtr.h>

#include <QPointer>
#include <QRect>

#include <functional>
#include <vector>

class QCoreApplication;

namespace tovi {

class ButtonAppearanceSetting;
class Color;
class FamilyTypeButton;
class QtColorPicker;
class QtOriginColorPicker;
class Toolbar;

/// The process-wide colour chooser that a host offers its user, made on the first `getInstance`
/// and kept until unload. It has two faces that share one current colour:
/// - a standard colour dialog in a tool window (`show`), modal or modeless, which keeps its last
///   colour between uses;
/// - a compact popup (`popup`) of preset shades and the user's commonly used colours, which
///   reports every colour picked on it and closes on a click outside it or on Escape.
/// Beside them it keeps a toolbar of two picture buttons, the add and delete buttons of the
/// commonly used colours, and their look.
///
/// The dialog and the popup are windows: they are made once an application object exists, even for
/// a picker first asked for before it, and they go with that object; at unload without one they are
/// left alone.
class TOVI_EXPORT ColorPicker : public IPalletEventHandler, public IItemEventHandler {
public:
    /// What a host hears of a colour picked on the popup.
    using PickHandler = std::function<void(const Color&)>;

    static ColorPicker* getInstance();

    /// The dialog's current colour, all four bytes; opaque black without a dialog.
    Color color() const;
    /// Makes rgba the dialog's current colour; nothing without a dialog.
    void setColor(unsigned char red, unsigned char green, unsigned char blue, unsigned char alpha);

    /// Offers or withdraws the dialog's alpha controls; nothing without a dialog.
    void enableAlphaChannel(bool enabled);
    /// On at first; false without a dialog.
    bool isAlphaChannelEnabled() const;

    /// Shows the dialog; `modal` runs its event loop and returns once it is closed.
    void show(bool modal);
    /// Hides the dialog and the popup; the dialog keeps its colour.
    void close();

    /// Pops the compact picker up under `anchor` (global coordinates), or above it where the
    /// screen ends below, and keeps it inside the screen. Each colour picked on it becomes the
    /// current colour and then goes to `picked`, which may do anything, closing the picker too.
    /// A second call while it is up moves it and replaces the handler.
    void popup(const QRect& anchor, PickHandler picked);
    /// The popup while it is up, else null.
    QtColorPicker* shownPopup() const;

    Toolbar* getToolBar() const { return m_toolbar.get(); }
    ButtonAppearanceSetting* getButtonAppearanceSetting() const { return m_buttonAppearance.get(); }
    /// The toolbar's buttons: add, then delete.
    std::vector<FamilyTypeButton*> buttons() const;

    void onHeaderTabChanged(Pallet*) override { }

private:
    ColorPicker();
    ~ColorPicker();

    /// The dialog, made at the first call that finds a `QApplication`; null before.
    QtOriginColorPicker* dialog() const;
    /// Has the windows deleted when the current application object goes, once for each object.
    void retireWithApplication() const;
    void applyTheme();
    void retireWindows();
    void onPicked(const QColor& color);

    // Made by the const `dialog()`: reading a colour may be the first call that can make it.
    mutable QPointer<QtOriginColorPicker> m_dialog;
    mutable QPointer<QCoreApplication> m_retiringWith;
    bool m_alphaChannelEnabled = true;
    plix::OwnerPtr<Toolbar> m_toolbar;
    std::vector<plix::OwnerPtr<FamilyTypeButton>> m_buttons;
    plix::OwnerPtr<ButtonAppearanceSetting> m_buttonAppearance;
    QPointer<QtColorPicker> m_popup;
    PickHandler m_picked;
};

}  // namespace tovi
